#pragma once
// The circuit diagram under the diagram panel, as data: the canvas, the three
// gate symbols, the 20 gates, the wires of the four stages with their junction
// dots and crossings, the names of the inputs and outputs and the caption box.
// diagram_generator draws the picture from this and nothing else; the panel's
// lamps and input squares are placed to the pixel on what is listed here.

#include <array>
#include <cstdint>
#include <string_view>

namespace diagram {

inline constexpr int width = 587;
inline constexpr int height = 451;

// The only four colours of the picture, as palette indexes.
enum class Ink : std::uint8_t { White, PaleYellow, Black, Blue };

// 0xAARRGGBB of each Ink, in the order of the enum.
inline constexpr std::array<std::uint32_t, 4> rgb = {0xFFFFFFFF, 0xFFFFFF80, 0xFF000000,
                                                     0xFF0080FF};

// ---- Gate symbols -----------------------------------------------------------
// One pixel map per kind, 31 rows from the top edge down: '#' outline, 'y' the
// yellow body, '.' untouched background. Column 0 of the map is the symbol's
// left-most column, which is the corner x0 except for XOR (x0 - 4).
//
// AND: straight back; the front is a flattened half-ellipse so that the
// right-most column x0 + 34 spans only rows 12 to 18.
// OR: the concave back moves by at most one column per row, so that the XOR's
// parallel second curve always keeps exactly 3 white pixels from it; the front
// arcs are fuller than round ones so that the XOR name picture laid on stage 0
// covers a single pixel of the front.
// XOR: the OR symbol with the second back curve 4 columns to the left.

enum class Kind : std::uint8_t { And, Or, Xor };

inline constexpr int symbolHeight = 31;

inline constexpr std::array<std::string_view, symbolHeight> andSymbol = {
    "########################...........", //  0
    "#yyyyyyyyyyyyyyyyyyyyyyy###........", //  1
    "#yyyyyyyyyyyyyyyyyyyyyyyyyy##......", //  2
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", //  3
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", //  4
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  5
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  6
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", //  7
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", //  8
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", //  9
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 10
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 11
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 12
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 13
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 14
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 15
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 16
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 17
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 18
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 19
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 20
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 21
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 22
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 23
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 24
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 25
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", // 26
    "#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", // 27
    "#yyyyyyyyyyyyyyyyyyyyyyyyyy##......", // 28
    "#yyyyyyyyyyyyyyyyyyyyyyy###........", // 29
    "########################...........", // 30
};

inline constexpr std::array<std::string_view, symbolHeight> orSymbol = {
    "####################...................", //  0
    ".#yyyyyyyyyyyyyyyyyy#####..............", //  1
    "..#yyyyyyyyyyyyyyyyyyyyyy###...........", //  2
    "...#yyyyyyyyyyyyyyyyyyyyyyyy##.........", //  3
    "...#yyyyyyyyyyyyyyyyyyyyyyyyyy##.......", //  4
    "....#yyyyyyyyyyyyyyyyyyyyyyyyyyy#......", //  5
    "....#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", //  6
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", //  7
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  8
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  9
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 10
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 11
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 12
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 13
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 14
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 15
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 16
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 17
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 18
    "......#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 19
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 20
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 21
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", // 22
    ".....#yyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", // 23
    "....#yyyyyyyyyyyyyyyyyyyyyyyyyyy#......", // 24
    "....#yyyyyyyyyyyyyyyyyyyyyyyyyy#.......", // 25
    "...#yyyyyyyyyyyyyyyyyyyyyyyyy##........", // 26
    "...#yyyyyyyyyyyyyyyyyyyyyyy##..........", // 27
    "..#yyyyyyyyyyyyyyyyyyyyy###............", // 28
    ".#yyyyyyyyyyyyyy########...............", // 29
    "################.......................", // 30
};

inline constexpr std::array<std::string_view, symbolHeight> xorSymbol = {
    "....####################...................", //  0
    ".#...#yyyyyyyyyyyyyyyyyy#####..............", //  1
    "..#...#yyyyyyyyyyyyyyyyyyyyyy###...........", //  2
    "...#...#yyyyyyyyyyyyyyyyyyyyyyyy##.........", //  3
    "...#...#yyyyyyyyyyyyyyyyyyyyyyyyyy##.......", //  4
    "....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyy#......", //  5
    "....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", //  6
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", //  7
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  8
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", //  9
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 10
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 11
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 12
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 13
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 14
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#", // 15
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 16
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#.", // 17
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 18
    "......#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#..", // 19
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 20
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyyy#...", // 21
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyyy#....", // 22
    ".....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyy#.....", // 23
    "....#...#yyyyyyyyyyyyyyyyyyyyyyyyyyy#......", // 24
    "....#...#yyyyyyyyyyyyyyyyyyyyyyyyyy#.......", // 25
    "...#...#yyyyyyyyyyyyyyyyyyyyyyyyy##........", // 26
    "...#...#yyyyyyyyyyyyyyyyyyyyyyy##..........", // 27
    "..#...#yyyyyyyyyyyyyyyyyyyyy###............", // 28
    ".#...#yyyyyyyyyyyyyy########...............", // 29
    "#...################.......................", // 30
};

// How far left of the corner a symbol's map starts.
constexpr int mapLeft(Kind k)
{
    return k == Kind::Xor ? -4 : 0;
}

constexpr const std::array<std::string_view, symbolHeight> &symbol(Kind k)
{
    return k == Kind::And ? andSymbol : k == Kind::Or ? orSymbol : xorSymbol;
}

// ---- Gates --------------------------------------------------------------------
// Placed by the corner (x0, y0), the left-hand end of the top edge. Inputs enter
// at rows y0 + 5 and y0 + 25, the output leaves at y0 + 15.

struct Gate
{
    int stage;
    Kind kind;
    int x0, y0;
};

inline constexpr std::array<Gate, 20> gates = {{
    // first XOR, first AND, second XOR, second AND, OR
    {0, Kind::Xor, 164, 32}, {0, Kind::And, 168, 82}, {0, Kind::Xor, 264, 32},
    {0, Kind::And, 268, 77}, {0, Kind::Or, 364, 92},
    {1, Kind::Xor, 154, 142}, {1, Kind::And, 158, 182}, {1, Kind::Xor, 249, 152},
    {1, Kind::And, 248, 187}, {1, Kind::Or, 359, 197},
    {2, Kind::Xor, 159, 232}, {2, Kind::And, 158, 272}, {2, Kind::Xor, 254, 242},
    {2, Kind::And, 253, 282}, {2, Kind::Or, 359, 292},
    {3, Kind::Xor, 159, 327}, {3, Kind::And, 163, 372}, {3, Kind::Xor, 249, 337},
    {3, Kind::And, 253, 377}, {3, Kind::Or, 354, 387},
}};

// ---- Wires ----------------------------------------------------------------------
// Each line is a run of points joined by horizontal or vertical strokes, in the
// direction the signal flows; a branch is a line of its own starting on the
// point where it leaves. A line has at most four points.

struct Point
{
    int x, y;
};

struct Line
{
    std::string_view signal;
    std::array<Point, 4> points;
    int count;
};

constexpr Line line(std::string_view signal, Point a, Point b)
{
    return {signal, {a, b, {}, {}}, 2};
}
constexpr Line line(std::string_view signal, Point a, Point b, Point c)
{
    return {signal, {a, b, c, {}}, 3};
}
constexpr Line line(std::string_view signal, Point a, Point b, Point c, Point d)
{
    return {signal, {a, b, c, d}, 4};
}

inline constexpr std::array lines = {
    // Stage 0. The lamps of C0, Ra0 and Rb0 stand on short stalks above the
    // wires: the C0 stalk and the upper ends of the Ra0 and Rb0 verticals.
    line("A0", {101, 57}, {164, 57}),
    line("A0", {145, 57}, {145, 87}, {168, 87}),
    line("B0", {103, 77}, {130, 77}),
    line("B0", {130, 37}, {130, 107}),
    line("B0", {130, 37}, {163, 37}),
    line("B0", {130, 107}, {168, 107}),
    line("C0", {202, 47}, {230, 47}),
    line("C0", {230, 37}, {230, 102}),
    line("C0", {230, 37}, {263, 37}),
    line("C0", {230, 102}, {268, 102}),
    line("C0", {215, 47}, {215, 38}),
    line("carry input", {101, 127}, {245, 127}, {245, 57}, {264, 57}),
    line("carry input", {245, 82}, {268, 82}),
    line("Ra0", {202, 97}, {215, 97}),
    line("Ra0", {215, 85}, {215, 117}),
    line("Ra0", {215, 117}, {368, 117}),
    line("Rb0", {302, 92}, {330, 92}),
    line("Rb0", {330, 83}, {330, 97}),
    line("Rb0", {330, 97}, {367, 97}),
    line("S0", {302, 47}, {458, 47}),
    line("Rn0", {402, 107}, {415, 107}, {415, 142}, {230, 142}),

    // Stage 1.
    line("A1", {102, 167}, {154, 167}),
    line("A1", {130, 167}, {130, 187}, {158, 187}),
    line("B1", {102, 187}, {115, 187}),
    line("B1", {115, 147}, {115, 207}),
    line("B1", {115, 147}, {153, 147}),
    line("B1", {115, 207}, {158, 207}),
    line("C1", {192, 157}, {248, 157}),
    line("C1", {215, 157}, {215, 212}, {248, 212}),
    line("Rn0", {230, 142}, {230, 177}),
    line("Rn0", {225, 177}, {249, 177}),
    line("Rn0", {225, 177}, {225, 192}, {248, 192}),
    line("Ra1", {192, 197}, {205, 197}, {205, 222}, {363, 222}),
    line("Rb1", {282, 202}, {363, 202}),
    line("S1", {287, 167}, {458, 167}),
    line("Rn1", {397, 212}, {410, 212}, {410, 237}, {230, 237}),

    // Stage 2.
    line("A2", {102, 257}, {159, 257}),
    line("A2", {135, 257}, {135, 277}, {158, 277}),
    line("B2", {102, 277}, {115, 277}),
    line("B2", {115, 237}, {115, 297}),
    line("B2", {115, 237}, {158, 237}),
    line("B2", {115, 297}, {158, 297}),
    line("C2", {197, 247}, {253, 247}),
    line("C2", {220, 247}, {220, 307}, {253, 307}),
    line("Rn1", {230, 237}, {230, 287}, {253, 287}),
    line("Rn1", {230, 267}, {254, 267}),
    line("Ra2", {192, 287}, {205, 287}, {205, 317}, {363, 317}),
    line("Rb2", {287, 297}, {362, 297}),
    line("S2", {292, 257}, {458, 257}),
    line("Rn2", {397, 307}, {410, 307}, {410, 332}, {230, 332}),

    // Stage 3. A3 comes in 5 rows below the first XOR gate's lower input and
    // reaches it through the vertical at column 135.
    line("A3", {102, 357}, {135, 357}),
    line("A3", {135, 352}, {135, 377}),
    line("A3", {135, 352}, {159, 352}),
    line("A3", {135, 377}, {163, 377}),
    line("B3", {102, 377}, {115, 377}),
    line("B3", {115, 332}, {115, 397}),
    line("B3", {115, 332}, {159, 332}),
    line("B3", {115, 397}, {163, 397}),
    line("C3", {197, 342}, {249, 342}),
    line("C3", {220, 342}, {220, 402}, {253, 402}),
    line("Rn2", {230, 332}, {230, 382}, {253, 382}),
    line("Rn2", {230, 362}, {249, 362}),
    line("Ra3", {197, 387}, {210, 387}, {210, 412}, {358, 412}),
    line("Rb3", {287, 392}, {358, 392}),
    line("S3", {287, 352}, {458, 352}),
    line("Rn3", {392, 402}, {405, 402}, {405, 417}, {458, 417}),
};

// Where three wire ends meet: a dot, a 5 x 5 square without its corners.
inline constexpr std::array<Point, 19> junctions = {{
    {215, 47}, {230, 47}, {145, 57}, {130, 77}, {245, 82}, {330, 92}, {215, 97},
    {215, 157}, {130, 167}, {230, 177}, {115, 187},
    {220, 247}, {135, 257}, {230, 267}, {115, 277},
    {220, 342}, {135, 357}, {230, 362}, {115, 377},
}};

// Where two wires cross unconnected: nothing is drawn there but the wires.
inline constexpr std::array<Point, 9> crossings = {{
    {130, 57}, {245, 102}, {245, 117},
    {115, 167}, {230, 157},
    {115, 257}, {230, 247},
    {115, 357}, {230, 342},
}};

// ---- Texts ----------------------------------------------------------------------
// A bold sans-serif bitmap face with 2-pixel strokes, in two sizes. Each glyph
// stands on the last of its rows; letters are set 1 pixel apart.

enum class Size : std::uint8_t {
    Large, // capitals and digits 10 pixels high, "n" 7
    Small, // capitals and digits 8 pixels high, "n" 6: the carry input's name
};

struct Text
{
    std::string_view text;
    Size size;
    int left, bottom; // the first column and the row the glyphs stand on
    Ink ink;
};

inline constexpr std::array<Text, 15> texts = {{
    {"A0", Size::Large, 62, 61, Ink::Black},
    {"B0", Size::Large, 63, 81, Ink::Black},
    {"A1", Size::Large, 62, 166, Ink::Black},
    {"B1", Size::Large, 63, 191, Ink::Black},
    {"A2", Size::Large, 62, 256, Ink::Black},
    {"B2", Size::Large, 63, 281, Ink::Black},
    {"A3", Size::Large, 62, 356, Ink::Black},
    {"B3", Size::Large, 63, 381, Ink::Black},
    {"S0", Size::Large, 498, 51, Ink::Black},
    {"S1", Size::Large, 493, 171, Ink::Black},
    {"S2", Size::Large, 493, 261, Ink::Black},
    {"S3", Size::Large, 493, 356, Ink::Black},
    {"Rn", Size::Large, 492, 421, Ink::Black},
    {"R n-1", Size::Small, 100, 118, Ink::Black},
    {"Brivane", Size::Large, 17, 437, Ink::Blue}, // inside the caption box
}};

// The caption box at the bottom left, a 1-pixel frame round the program's name.
struct Frame
{
    int left, top, right, bottom;
    Ink ink;
};

inline constexpr Frame captionBox = {13, 423, 148, 445, Ink::Blue};

} // namespace diagram
