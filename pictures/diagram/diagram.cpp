/*
 * Unpacks the circuit diagram's palette indexes into a 32-bit image on the first call and returns
 * that image each time.
 */
#include "diagram_pixels.h"
#include "pictures.h"

QImage circuitDiagram()
{
    // Unpacked once; copies of a QImage share its pixels.
    static const QImage picture = [] {
        QImage image(diagram::width, diagram::height, QImage::Format_RGB32);
        for (int y = 0; y < diagram::height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            // The rgb entries have alpha 0xFF, as Format_RGB32 expects.
            for (int x = 0; x < diagram::width; ++x)
                row[x] = diagram::rgb[std::size_t(diagram::inkAt(diagram::packedPixels, x, y))];
        }
        return image;
    }();
    return picture;
}
