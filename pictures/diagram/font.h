/*
 * Holds two bitmap faces as string pictures, with a lookup that finds a glyph by size and
 * character. A glyph stores no dimensions: they are derived from its rows, so a change to the
 * picture changes the measurements used to place it and the letters after it. The tables last as
 * long as the program, so a pointer from the lookup can be kept.
 */
#pragma once
// The bitmap face of the diagram's names: bold sans-serif, 2-pixel strokes, no
// smoothing. Only the letters the diagram uses are drawn.

#include "diagram_data.h"

#include <array>
#include <span>
#include <string_view>

namespace diagram {

// Every row in use must be as long as the first, because drawText reads each of them up to
// width().
struct Glyph
{
    // The lookup key, compared exactly: upper and lower case are different glyphs.
    char ch;
    // Top to bottom, '#' ink, '.' blank; unused rows empty. The last row
    // stands on the text's bottom row.
    std::array<std::string_view, 10> rows;

    // Counts rows up to the first empty one. A blank row inside or below a letter must therefore
    // be written with dots, like the gap under the dot of the "i". The two dotted rows of "-"
    // count too and lift the bar: with the text's bottom row at 20 it starts at 17 and inks 17 and
    // 18.
    constexpr int height() const
    {
        // The bound is tested before the row is read, so a glyph that fills all ten rows stops at
        // 10.
        int h = 0;
        while (h < int(rows.size()) && !rows[std::size_t(h)].empty())
            ++h;
        return h;
    }
    // Measured on the top row alone, so that row needs its dots on both sides: "...##..." makes
    // the "A" 8 wide, not 2.
    constexpr int width() const { return int(rows[0].size()); }
};

// Capitals and digits 10 pixels high, lower case 7 (the "i" with its dot 10).
inline constexpr std::array<Glyph, 14> largeFace = {{
    {'A', {"...##...",
           "..####..",
           "..####..",
           ".##..##.",
           ".##..##.",
           ".##..##.",
           ".######.",
           "########",
           "##....##",
           "##....##"}},
    {'B', {"######.",
           "##...##",
           "##...##",
           "##...##",
           "######.",
           "##...##",
           "##...##",
           "##...##",
           "##...##",
           "######."}},
    {'S', {".#####.",
           "##...##",
           "##.....",
           "####...",
           ".#####.",
           "...####",
           ".....##",
           "##...##",
           "##...##",
           ".#####."}},
    {'R', {"#######.",
           "##....##",
           "##....##",
           "##....##",
           "#######.",
           "##..##..",
           "##...##.",
           "##...##.",
           "##....##",
           "##....##"}},
    {'0', {".####.",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           ".####."}},
    {'1', {"...##",
           "..###",
           ".####",
           "##.##",
           "...##",
           "...##",
           "...##",
           "...##",
           "...##",
           "...##"}},
    {'2', {".####.",
           "##..##",
           "....##",
           "....##",
           "...##.",
           "..##..",
           ".##...",
           "##....",
           "######",
           "######"}},
    {'3', {".####.",
           "##..##",
           "....##",
           "....##",
           "..###.",
           "....##",
           "....##",
           "....##",
           "##..##",
           ".####."}},
    {'n', {"#####.",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##"}},
    {'r', {"##.##",
           "#####",
           "###..",
           "##...",
           "##...",
           "##...",
           "##..."}},
    {'i', {"##",
           "##",
           "..",
           "##",
           "##",
           "##",
           "##",
           "##",
           "##",
           "##"}},
    {'v', {"##...##",
           "##...##",
           ".##.##.",
           ".##.##.",
           ".##.##.",
           "..###..",
           "..###.."}},
    {'a', {".####.",
           "##..##",
           "...###",
           ".#####",
           "##..##",
           "##.###",
           ".##.##"}},
    {'e', {".####.",
           "##..##",
           "##..##",
           "######",
           "##....",
           "##..##",
           ".####."}},
}};

// Capitals and digits 8 pixels high, "n" 6. The blank is one column, so that
// with the spacing on both sides it leaves 3 pixels.
inline constexpr std::array<Glyph, 5> smallFace = {{
    {'R', {"#####.",
           "##..##",
           "##..##",
           "#####.",
           "##.##.",
           "##..##",
           "##..##",
           "##..##"}},
    {'n', {"####.",
           "##.##",
           "##.##",
           "##.##",
           "##.##",
           "##.##"}},
    {'-', {"####",
           "####",
           "....",
           "...."}},
    {'1', {"...##",
           "..###",
           ".####",
           "##.##",
           "...##",
           "...##",
           "...##",
           "...##"}},
    {' ', {"."}},
}};

// Blank columns that drawText adds after each glyph, the last one included.
inline constexpr int letterSpacing = 1;

// Returns the table's own entry, or null if that face lacks the character. The faces differ in
// content: "a" is found in the large one but not in the small one.
constexpr const Glyph *glyph(Size size, char ch)
{
    // The two arrays have different lengths and so different types; the spans give both branches
    // one type to loop over. The loop variable must stay a reference, or the address returned
    // would be that of a local copy.
    for (const Glyph &g : size == Size::Large ? std::span<const Glyph>(largeFace)
                                              : std::span<const Glyph>(smallFace))
        if (g.ch == ch)
            return &g;
    // drawText turns this into an exception that names the letter and its text.
    return nullptr;
}

} // namespace diagram
