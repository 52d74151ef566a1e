/*
 * Spells out the small pictures as rows of letters and translates a letter into its colour. Every
 * map uses the same alphabet, so a new letter needs a case in the translation as well as its place
 * in a map. The lists are inline, so several sources can include them and share one copy.
 */
#pragma once
// The small pictures as drawn, one letter per pixel:
// . white FFFFFF, # black 000000, r lamp red FF0F50, R red FF0000,
// y pale yellow FFFF80, B blue 0000FF.

#include <QRgb>
#include <QStringList>

namespace maps {

// Returns the colour as alpha, red, green, blue: "r" gives FF, FF, 0F, 50. Case matters, since "R"
// is a different red.
inline QRgb colour(QChar c)
{
    switch (c.toLatin1()) {
    case '.': return 0xFFFFFFFF;
    case '#': return 0xFF000000;
    case 'r': return 0xFFFF0F50;
    case 'R': return 0xFFFF0000;
    case 'y': return 0xFFFFFF80;
    case 'B': return 0xFF0000FF;
    }
    // An unknown letter gives a fully transparent value. The known colours all have alpha FF, so a
    // mistyped letter cannot pass for one of them.
    return 0;
}

inline const QStringList whiteLamp = {
    "............",
    "....####....",
    "...#....#...",
    "..#......#..",
    ".#........#.",
    ".#........#.",
    ".#........#.",
    ".#........#.",
    "..#......#..",
    "...#....#...",
    "....####....",
    "............",
};

// Same outline as the white lamp; only the inside of the ring changes.
inline const QStringList redLamp = {
    "............",
    "....####....",
    "...#rrrr#...",
    "..#rrrrrr#..",
    ".#rrrrrrrr#.",
    ".#rrrrrrrr#.",
    ".#rrrrrrrr#.",
    ".#rrrrrrrr#.",
    "..#rrrrrr#..",
    "...#rrrr#...",
    "....####....",
    "............",
};

// The frame is not centred vertically: two white rows lie above it and one below.
inline const QStringList whiteSquare = {
    ".............",
    ".............",
    ".###########.",
    ".#.........#.",
    ".#...###...#.",
    ".#..#...#..#.",
    ".#.#.....#.#.",
    ".#.#.....#.#.",
    ".#.#.....#.#.",
    ".#..#...#..#.",
    ".#...###...#.",
    ".#.........#.",
    ".###########.",
    ".............",
};

// Differs from the white square only inside the circle; the area between circle and frame stays
// white.
inline const QStringList redSquare = {
    ".............",
    ".............",
    ".###########.",
    ".#.........#.",
    ".#...###...#.",
    ".#..#RRR#..#.",
    ".#.#RRRRR#.#.",
    ".#.#RRRRR#.#.",
    ".#.#RRRRR#.#.",
    ".#..#RRR#..#.",
    ".#...###...#.",
    ".#.........#.",
    ".###########.",
    ".............",
};

// The upper bowl of the R is filled with white, not with the yellow of the background.
inline const QStringList xorText = {
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
    "yBByyyyBByyBBBBByyyBBBBBByyyy",
    "yBByyyyBByBByyyBByyBB...BByyy",
    "yyBByyBByyBByyyBByyBB...BByyy",
    "yyyBBBByyyBByyyBByyBB...BByyy",
    "yyyyBByyyyBByyyBByyBBBBBByyyy",
    "yyyBBBByyyBByyyBByyBByyyBByyy",
    "yyBByyBByyBByyyBByyBByyyBByyy",
    "yBByyyyBByBByyyBByyBByyyBByyy",
    "yBByyyyBByyBBBBByyyBByyyBByyy",
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
};

// Here the inside of the O is white, and so is a two-pixel strip running down the right side and
// along the bottom.
inline const QStringList ouText = {
    "yyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy..y",
    "yyyBBBBByyyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyBB...BByyBByyyBBy..y",
    "yyyBBBBByyyyBBBBByy..y",
    "yyyyyyyyyyyyyyyyyyy..y",
    "yyyyyyyyyyyyyyyyyyy..y",
    "yy...................y",
    "yy...................y",
    "yyyyyyyyyyyyyyyyyyyyyy",
};

// No white in this one; the letters sit low, with six plain rows above and three below.
inline const QStringList etText = {
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyBBBBBByyBBBBBBy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBBBBByyyyyBByyy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBByyyyyyyyBByyy",
    "yyyyBBBBBByyyyBByyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
    "yyyyyyyyyyyyyyyyyyy",
};

} // namespace maps
