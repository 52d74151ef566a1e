// diagram_generator OUTPUT.cpp
// Draws the circuit diagram and writes it as C++ source, so that the program
// carries the picture pixel for pixel and draws nothing while it runs.

#include "diagram_pixels.h"
#include "draw.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: diagram_generator OUTPUT.cpp\n";
        return 2;
    }
    std::vector<diagram::Ink> pixels;
    try {
        pixels = diagram::draw();
    } catch (const std::exception &e) {
        std::cerr << "diagram_generator: " << e.what() << '\n';
        return 1;
    }

    std::vector<unsigned> packed(diagram::packedSize, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        packed[i / 4] |= unsigned(pixels[i]) << (2 * (i % 4));

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by diagram_generator from diagram_data.h; do not edit.\n"
           "#include \"diagram_pixels.h\"\n\n"
           "const std::array<std::uint8_t, diagram::packedSize> diagram::packedPixels = {\n";
    char hex[8];
    for (std::size_t i = 0; i < packed.size(); ++i) {
        std::snprintf(hex, sizeof hex, "0x%02x,", packed[i]);
        out << (i % 16 == 0 ? "    " : " ") << hex << (i % 16 == 15 ? "\n" : "");
    }
    out << "\n};\n";
    out.close();
    if (!out) {
        std::cerr << "diagram_generator: cannot write " << argv[1] << '\n';
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
