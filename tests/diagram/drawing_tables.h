#pragma once
// What the circuit diagram must show, written out from the drawing's own
// description of gates, wires, dots and names. Kept apart from the tables the
// picture is drawn from, so that a slip in either shows up as a difference.

#include <array>

namespace expected {

enum class Kind { And, Or, Xor };

struct Port
{
    const char *signal;
    int row;
};

struct Gate
{
    const char *name;
    Kind kind;
    int x0, y0;                // corner: left-hand end of the top edge
    int left, right, top, bottom;
    Port upper, lower, output; // the signal entering or leaving, and its row
};

using K = Kind;

inline constexpr std::array<Gate, 20> gates = {{
    {"stage 0 first XOR", K::Xor, 164, 32, 160, 202, 32, 62, {"B0", 37}, {"A0", 57}, {"C0", 47}},
    {"stage 0 first AND", K::And, 168, 82, 168, 202, 82, 112, {"A0", 87}, {"B0", 107}, {"Ra0", 97}},
    {"stage 0 second XOR", K::Xor, 264, 32, 260, 302, 32, 62, {"C0", 37}, {"carry input", 57}, {"S0", 47}},
    {"stage 0 second AND", K::And, 268, 77, 268, 302, 77, 107, {"carry input", 82}, {"C0", 102}, {"Rb0", 92}},
    {"stage 0 OR", K::Or, 364, 92, 364, 402, 92, 122, {"Rb0", 97}, {"Ra0", 117}, {"Rn0", 107}},
    {"stage 1 first XOR", K::Xor, 154, 142, 150, 192, 142, 172, {"B1", 147}, {"A1", 167}, {"C1", 157}},
    {"stage 1 first AND", K::And, 158, 182, 158, 192, 182, 212, {"A1", 187}, {"B1", 207}, {"Ra1", 197}},
    {"stage 1 second XOR", K::Xor, 249, 152, 245, 287, 152, 182, {"C1", 157}, {"Rn0", 177}, {"S1", 167}},
    {"stage 1 second AND", K::And, 248, 187, 248, 282, 187, 217, {"Rn0", 192}, {"C1", 212}, {"Rb1", 202}},
    {"stage 1 OR", K::Or, 359, 197, 359, 397, 197, 227, {"Rb1", 202}, {"Ra1", 222}, {"Rn1", 212}},
    {"stage 2 first XOR", K::Xor, 159, 232, 155, 197, 232, 262, {"B2", 237}, {"A2", 257}, {"C2", 247}},
    {"stage 2 first AND", K::And, 158, 272, 158, 192, 272, 302, {"A2", 277}, {"B2", 297}, {"Ra2", 287}},
    {"stage 2 second XOR", K::Xor, 254, 242, 250, 292, 242, 272, {"C2", 247}, {"Rn1", 267}, {"S2", 257}},
    {"stage 2 second AND", K::And, 253, 282, 253, 287, 282, 312, {"Rn1", 287}, {"C2", 307}, {"Rb2", 297}},
    {"stage 2 OR", K::Or, 359, 292, 359, 397, 292, 322, {"Rb2", 297}, {"Ra2", 317}, {"Rn2", 307}},
    {"stage 3 first XOR", K::Xor, 159, 327, 155, 197, 327, 357, {"B3", 332}, {"A3", 352}, {"C3", 342}},
    {"stage 3 first AND", K::And, 163, 372, 163, 197, 372, 402, {"A3", 377}, {"B3", 397}, {"Ra3", 387}},
    {"stage 3 second XOR", K::Xor, 249, 337, 245, 287, 337, 367, {"C3", 342}, {"Rn2", 362}, {"S3", 352}},
    {"stage 3 second AND", K::And, 253, 377, 253, 287, 377, 407, {"Rn2", 382}, {"C3", 402}, {"Rb3", 392}},
    {"stage 3 OR", K::Or, 354, 387, 354, 392, 387, 417, {"Rb3", 392}, {"Ra3", 412}, {"Rn3", 402}},
}};

// Each signal's lines as "x,y x,y ..." joined by straight strokes, lines
// separated by "|", in the direction the signal flows. A signal that runs on
// into the next stage (Rn0, Rn1, Rn2) has an entry in both.
struct Wire
{
    const char *signal;
    const char *lines;
};

inline constexpr std::array<Wire, 32> wires = {{
    // stage 0
    {"A0", "101,57 164,57 | 145,57 145,87 168,87"},
    {"B0", "103,77 130,77 | 130,37 130,107 | 130,37 163,37 | 130,107 168,107"},
    {"C0", "202,47 230,47 | 230,37 230,102 | 230,37 263,37 | 230,102 268,102 | 215,47 215,38"},
    {"carry input", "101,127 245,127 245,57 264,57 | 245,82 268,82"},
    {"Ra0", "202,97 215,97 | 215,85 215,117 | 215,117 368,117"},
    {"Rb0", "302,92 330,92 | 330,83 330,97 | 330,97 367,97"},
    {"S0", "302,47 458,47"},
    {"Rn0", "402,107 415,107 415,142 230,142"},
    // stage 1
    {"A1", "102,167 154,167 | 130,167 130,187 158,187"},
    {"B1", "102,187 115,187 | 115,147 115,207 | 115,147 153,147 | 115,207 158,207"},
    {"C1", "192,157 248,157 | 215,157 215,212 248,212"},
    {"Rn0", "230,142 230,177 | 225,177 249,177 | 225,177 225,192 248,192"},
    {"Ra1", "192,197 205,197 205,222 363,222"},
    {"Rb1", "282,202 363,202"},
    {"S1", "287,167 458,167"},
    {"Rn1", "397,212 410,212 410,237 230,237"},
    // stage 2
    {"A2", "102,257 159,257 | 135,257 135,277 158,277"},
    {"B2", "102,277 115,277 | 115,237 115,297 | 115,237 158,237 | 115,297 158,297"},
    {"C2", "197,247 253,247 | 220,247 220,307 253,307"},
    {"Rn1", "230,237 230,287 253,287 | 230,267 254,267"},
    {"Ra2", "192,287 205,287 205,317 363,317"},
    {"Rb2", "287,297 362,297"},
    {"S2", "292,257 458,257"},
    {"Rn2", "397,307 410,307 410,332 230,332"},
    // stage 3
    {"A3", "102,357 135,357 | 135,352 135,377 | 135,352 159,352 | 135,377 163,377"},
    {"B3", "102,377 115,377 | 115,332 115,397 | 115,332 159,332 | 115,397 163,397"},
    {"C3", "197,342 249,342 | 220,342 220,402 253,402"},
    {"Rn2", "230,332 230,382 253,382 | 230,362 249,362"},
    {"Ra3", "197,387 210,387 210,412 358,412"},
    {"Rb3", "287,392 358,392"},
    {"S3", "287,352 458,352"},
    {"Rn3", "392,402 405,402 405,417 458,417"},
}};

inline constexpr const char *junctions = "215,47 230,47 145,57 130,77 245,82 330,92 215,97 "
                                         "215,157 130,167 230,177 115,187 "
                                         "220,247 135,257 230,267 115,277 "
                                         "220,342 135,357 230,362 115,377";

inline constexpr const char *crossings = "130,57 245,102 245,117 "
                                         "115,167 230,157 "
                                         "115,257 230,247 "
                                         "115,357 230,342";

// The names, black; each one's ink fills exactly this box.
struct Name
{
    const char *text;
    int left, right, top, bottom;
};

inline constexpr std::array<Name, 14> names = {{
    {"A0", 62, 76, 52, 61},
    {"B0", 63, 76, 72, 81},
    {"A1", 62, 75, 157, 166},
    {"B1", 63, 75, 182, 191},
    {"A2", 62, 76, 247, 256},
    {"B2", 63, 76, 272, 281},
    {"A3", 62, 76, 347, 356},
    {"B3", 63, 76, 372, 381},
    {"S0", 498, 511, 42, 51},
    {"S1", 493, 505, 162, 171},
    {"S2", 493, 506, 252, 261},
    {"S3", 493, 506, 347, 356},
    {"Rn", 492, 506, 412, 421},
    {"R n-1", 100, 124, 111, 118},
}};

// The blue frame at the bottom left and the program's name in it.
inline constexpr int frameLeft = 13, frameRight = 148, frameTop = 423, frameBottom = 445;
inline constexpr int captionLeft = 17, captionTop = 428, captionBottom = 437;

// Everything drawn lies in these columns and rows.
inline constexpr int drawnLeft = 13, drawnRight = 511, drawnTop = 32, drawnBottom = 445;

} // namespace expected
