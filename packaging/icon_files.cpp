// Writes, from the program icon's XPM drawings, the files the platforms want:
//   brivane.ico                     every drawing, in the order given
//   icon_<id>.bin                   one raw icon image per drawing (ids 30001, 30002, ...)
//   icon_group.bin                  the icon group directory naming those ids
//   brivane_<size>.png              one PNG per drawing, for the hicolor theme
// Icon images are 4-bit with the standard 16-colour palette and an AND mask,
// so every colour of a drawing must be one of those 16 or "None".
//
// Usage: brivane_icon_files OUTPUT_DIR DRAWING.xpm...
//
// Standard C++ only: the tool runs during the build, where the Qt libraries
// may not be on the loader's path.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A default Pixel is transparent black, which is what parseColour returns for "None"; png then
// writes it as four zero bytes.
struct Pixel
{
    std::uint8_t r = 0, g = 0, b = 0;
    bool transparent = true;
};

// readXpm fills this and guarantees both sides lie in 1 to 255 and that pixels holds exactly width
// * height entries.
struct Drawing
{
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; // row by row, top row first

    // There is no range check, so callers keep x and y inside the drawing. With width 32, at(3, 2)
    // reads entry 2 * 32 + 3 = 67.
    const Pixel &at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Drawing number i gets the id firstImageId + i, which must fit the 16-bit field written into the
// group directory.
constexpr int firstImageId = 30001;

// The 16 colours of the VGA palette, in the order of their indices.
constexpr std::array<std::array<std::uint8_t, 3>, 16> vgaPalette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// The exception ends up in main, which prints the message and exits with 1. Being noreturn, it can
// also end a function that has to return a value.
[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path &path, const Bytes &data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
    // A failed open is caught here too: the stream stays in its failed state and the write does
    // nothing.
    if (!out)
        fail("cannot write " + path.string());
}

// The string literals of an XPM file, in order (comments skipped).
std::vector<std::string> xpmStrings(const std::string &text)
{
    std::vector<std::string> strings;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string::npos)
                fail("unterminated comment");
            i = end + 2;
        } else if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                fail("unterminated string");
            std::string s = text.substr(i + 1, end - i - 1);
            // The closing quote is found by a plain search, which an escaped quote would stop too
            // early. Such a string is cut just after its backslash, so this test refuses it.
            if (s.find('\\') != std::string::npos)
                fail("escapes are not supported");
            strings.push_back(std::move(s));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return strings;
}

// Expects a colour line without its leading pixel characters and looks for the key "c", passing
// over other words. "#FF8000" gives r = 0xFF, g = 0x80, b = 0x00. Colour names other than "None",
// and hex values without exactly six digits, give nullopt, which readXpm reports as an error.
std::optional<Pixel> parseColour(const std::string &line)
{
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        if (word != "c")
            continue;
        std::string value;
        in >> value;
        if (value == "None" || value == "none")
            return Pixel{};
        if (value.size() == 7 && value[0] == '#') {
            const unsigned long rgb = std::stoul(value.substr(1), nullptr, 16);
            return Pixel{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb), false};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

Drawing readXpm(const std::filesystem::path &path)
{
    const std::vector<std::string> strings = xpmStrings(readFile(path));
    if (strings.empty())
        fail(path.string() + ": no XPM data");

    Drawing d;
    int colours = 0;
    int charsPerPixel = 0;
    std::istringstream header(strings[0]);
    // The limit of 255 lets putEntryHead store each side in a single byte.
    if (!(header >> d.width >> d.height >> colours >> charsPerPixel) || d.width <= 0 || d.height <= 0
        || d.width > 255 || d.height > 255 || colours <= 0 || charsPerPixel <= 0)
        fail(path.string() + ": bad header");
    const auto cpp = static_cast<std::size_t>(charsPerPixel);
    // One header, the colour lines, then the rows: 16 colours and 32 rows make 49 strings. The
    // exact count keeps the indexing below within the vector.
    if (strings.size() != static_cast<std::size_t>(1 + colours + d.height))
        fail(path.string() + ": wrong number of lines");

    std::map<std::string, Pixel> key;
    for (int c = 0; c < colours; ++c) {
        const std::string &line = strings[static_cast<std::size_t>(1 + c)];
        // The min keeps substr from throwing on a line shorter than its key; the next test then
        // rejects that line with a proper message.
        const std::optional<Pixel> colour = parseColour(line.substr(std::min(cpp, line.size())));
        if (line.size() < cpp || !colour)
            fail(path.string() + ": unsupported colour line \"" + line + '"');
        // If a key is defined twice, the later colour wins.
        key[line.substr(0, cpp)] = *colour;
    }

    for (int y = 0; y < d.height; ++y) {
        const std::string &row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (row.size() != static_cast<std::size_t>(d.width) * cpp)
            fail(path.string() + ": row " + std::to_string(y) + " has the wrong width");
        for (int x = 0; x < d.width; ++x) {
            // With 2 characters per pixel, x = 3 takes characters 6 and 7. The width check above
            // ensures that each key is complete.
            const auto found = key.find(row.substr(static_cast<std::size_t>(x) * cpp, cpp));
            if (found == key.end())
                fail(path.string() + ": unknown pixel in row " + std::to_string(y));
            d.pixels.push_back(found->second);
        }
    }
    return d;
}

void put8(Bytes &out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v));
}

// Low byte first, as the icon formats need: 30001 is 0x7531 and becomes 31 75.
void put16(Bytes &out, unsigned v)
{
    put8(out, v & 0xFF);
    put8(out, (v >> 8) & 0xFF);
}

void put32(Bytes &out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// High byte first, as PNG needs: 32 becomes 00 00 00 20.
void put32be(Bytes &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        put8(out, (v >> shift) & 0xFF);
}

unsigned paletteIndex(const Pixel &p)
{
    if (p.transparent)
        return 0; // black under a set mask bit
    // Only an exact match counts; no nearest colour is chosen, so a drawing with one foreign shade
    // stops the whole run.
    for (unsigned i = 0; i < vgaPalette.size(); ++i)
        if (vgaPalette[i] == std::array<std::uint8_t, 3>{p.r, p.g, p.b})
            return i;
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", p.r, p.g, p.b);
    fail(std::string("colour ") + rgb + " is not in the 16-colour palette");
}

// One icon image as Windows stores it: BITMAPINFOHEADER (height doubled for
// the two masks), palette, 4-bit XOR mask and 1-bit AND mask, rows bottom up.
Bytes iconImage(const Drawing &d)
{
    // Rows of both masks are padded to a multiple of 4 bytes. A width of 17 needs 68 bits, so 12
    // bytes in the XOR mask, and 17 bits, so 4 bytes in the AND mask.
    const auto xorStride = static_cast<std::uint32_t>((d.width * 4 + 31) / 32 * 4);
    const auto andStride = static_cast<std::uint32_t>((d.width + 31) / 32 * 4);
    const auto h = static_cast<std::uint32_t>(d.height);

    Bytes out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(d.width));
    put32(out, 2 * h);
    put16(out, 1);                            // planes
    put16(out, 4);                            // bits per pixel
    put32(out, 0);                            // BI_RGB
    put32(out, (xorStride + andStride) * h);  // image size
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // all 16 colours used
    put32(out, 0);
    // Palette entries are stored blue, green, red, then a zero byte.
    for (const auto &c : vgaPalette) {
        put8(out, c[2]);
        put8(out, c[1]);
        put8(out, c[0]);
        put8(out, 0);
    }
    for (int y = d.height - 1; y >= 0; --y) {
        Bytes row(xorStride, 0);
        // Two pixels share a byte, the left one in the high half: indexes 9 and 12 give 0x9C. The
        // OR relies on the row starting as zeros.
        for (int x = 0; x < d.width; ++x)
            row[static_cast<std::size_t>(x / 2)] |=
                static_cast<std::uint8_t>(paletteIndex(d.at(x, y)) << (x % 2 == 0 ? 4 : 0));
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = d.height - 1; y >= 0; --y) {
        Bytes row(andStride, 0);
        // A set bit means transparent, with the leftmost pixel in the highest bit: x = 10 sets
        // 0x20 in byte 1.
        for (int x = 0; x < d.width; ++x)
            if (d.at(x, y).transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The fields an .ico entry and a group-directory entry share.
void putEntryHead(Bytes &out, const Drawing &d, const Bytes &image)
{
    // These fields take 12 bytes. The caller must add the last one: a 32-bit file offset for the
    // .ico (16 bytes in all) or a 16-bit id for the group (14 bytes).
    put8(out, static_cast<unsigned>(d.width));
    put8(out, static_cast<unsigned>(d.height));
    put8(out, 16); // colours
    put8(out, 0);
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, static_cast<std::uint32_t>(image.size()));
}

// Writes 6 bytes, which main counts on through ico.size() when it works out the first image
// offset.
void putDirectoryHead(Bytes &out, std::size_t count)
{
    put16(out, 0);
    put16(out, 1); // icons, not cursors
    put16(out, static_cast<unsigned>(count));
}

// Works bit by bit without a table. Because the value is inverted on entry and on exit, passing an
// earlier result as crc continues that checksum over further data.
std::uint32_t crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers type and data. type + 4 leaves out
// the literal's closing null.
void putChunk(Bytes &out, const char (&type)[5], const Bytes &data)
{
    put32be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32be(out, crc32(out.data() + start, out.size() - start));
}

// An 8-bit RGBA PNG; the pixel data goes into stored (uncompressed) deflate
// blocks, which every PNG reader accepts and which need no zlib.
Bytes png(const Drawing &d)
{
    Bytes raw;
    for (int y = 0; y < d.height; ++y) {
        put8(raw, 0); // filter: none
        for (int x = 0; x < d.width; ++x) {
            const Pixel &p = d.at(x, y);
            put8(raw, p.r);
            put8(raw, p.g);
            put8(raw, p.b);
            put8(raw, p.transparent ? 0 : 255);
        }
    }

    Bytes zlib = {0x78, 0x01};
    std::size_t done = 0;
    do {
        // A stored block has a 16-bit length, hence the cap. A 255 x 255 drawing has 260355 raw
        // bytes and takes three full blocks and one of 63750.
        const std::size_t n = std::min<std::size_t>(raw.size() - done, 65535);
        // The lowest bit marks the last block; the zero bits after it select the stored type.
        put8(zlib, done + n == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike the other numbers in a PNG.
        put16(zlib, static_cast<unsigned>(n));
        put16(zlib, static_cast<unsigned>(~n & 0xFFFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(done),
                    raw.begin() + static_cast<std::ptrdiff_t>(done + n));
        done += n;
    } while (done < raw.size());
    // Adler-32 over the uncompressed bytes, filter bytes included. Reducing at each step keeps
    // both sums below 65536, so they pack into one 32-bit value.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32be(zlib, (b << 16) | a);

    Bytes ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(d.width));
    put32be(ihdr, static_cast<std::uint32_t>(d.height));
    for (const unsigned v : {8u, 6u, 0u, 0u, 0u}) // depth, RGBA, deflate, no filter set, no interlace
        put8(ihdr, v);

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", zlib);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR DRAWING.xpm...\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path outDir = argv[1];
        std::filesystem::create_directories(outDir);

        std::vector<Drawing> drawings;
        std::vector<Bytes> images;
        // Every drawing is read and converted before the first file is written, so a bad one
        // leaves no partial set behind.
        for (int i = 2; i < argc; ++i) {
            drawings.push_back(readXpm(argv[i]));
            images.push_back(iconImage(drawings.back()));
        }

        Bytes ico;
        Bytes group;
        putDirectoryHead(ico, drawings.size());
        putDirectoryHead(group, drawings.size());
        // Images start after the 6-byte head and the 16-byte entries. With two drawings the first
        // sits at 38; a 32 x 32 image takes 744 bytes, which puts the second at 782.
        auto offset = static_cast<std::uint32_t>(ico.size() + 16 * drawings.size());
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            const unsigned id = firstImageId + static_cast<unsigned>(i);
            putEntryHead(ico, drawings[i], images[i]);
            put32(ico, offset);
            offset += static_cast<std::uint32_t>(images[i].size());
            putEntryHead(group, drawings[i], images[i]);
            put16(group, id);
            writeFile(outDir / ("icon_" + std::to_string(id) + ".bin"), images[i]);
            // The name depends on the width alone, so of two equally wide drawings the later one's
            // PNG remains.
            writeFile(outDir / ("brivane_" + std::to_string(drawings[i].width) + ".png"), png(drawings[i]));
        }
        // The order must match the loop above, which has already fixed the offsets.
        for (const Bytes &image : images)
            ico.insert(ico.end(), image.begin(), image.end());
        writeFile(outDir / "brivane.ico", ico);
        writeFile(outDir / "icon_group.bin", group);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
