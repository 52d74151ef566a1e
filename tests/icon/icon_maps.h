#pragma once
// The program icon as drawn, one letter per pixel:
// . white FFFFFF, R red FF0000, B blue 0000FF, G grey 808080,
// L light grey C0C0C0, - transparent.

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

namespace icon_maps {

inline const QStringList icon32 = {
    "---------------LLL--------------",
    "--------------L...LG------------",
    "--------------L.....L-----------",
    "-------------L.......R----------",
    "-----------BB........RRG--------",
    "------B----BB........RRRRR------",
    "------BBBBBBB........RRRRRRRRR--",
    "-BB---BBBBBBB........RRRRRRRRRGG",
    "BBBGBBBBBBBBB........RRRRRRRRGGG",
    "BBBBBBBBBBBBB........RRRRRRRRGG-",
    "BBBBBBBBBBBBB........RRRRRRRRGG-",
    "-GBBBBBBBBBBB........RRRRRRRRGG-",
    "----BBBBBBBBB........RRRRRRGGGG-",
    "------BBBBBBB........RRRRRRGG---",
    "-----BBBBBBBB........RRRRRRGG---",
    "-----BBBBBBBB........RRRRRGGG---",
    "------BBBBBBB........RRRRRGR----",
    "-------BBBBBB........RRRRRRR-G--",
    "-------BBBBBB........RRRRRRRGG--",
    "-------BBBBBB........RRRRRRRGG--",
    "-------BBBBBB........RRRRRRRGG--",
    "-------BBBBBB........RRRRRRRGG--",
    "-------BBBBBB........RRRRRRRRG--",
    "-------BBBBBB........RRRRRRRGGG-",
    "------BBBBBBB........RRRRRRRRR--",
    "------BBBBBBB........RRRRRRRRRGG",
    "------BBBBBBB........RRRRRRRRGGG",
    "------BBBBBBB........GRGRRRRGGG-",
    "------BBBBBBB......GGG--G-RGGG--",
    "--------BBBBB.....GGG-------G---",
    "----------GGGGL..GGG------------",
    "---------------LGGGG------------",
};

inline const QStringList icon16 = {
    "-------L.L------",
    "-------....-----",
    "---B--B....RR---",
    "-B-BBBB....RRRRG",
    "BBBBBBB....RRRRG",
    "-BBBBBB....RRRRG",
    "---BBBB....RRRG-",
    "---BBBB....RRGG-",
    "----BBB....RRR--",
    "----BBB....RRRG-",
    "----BBB....RRRG-",
    "----BBB....RRRGG",
    "---BBBB....RRRRG",
    "---BBBB....RRRGG",
    "----BBB..GGGGGG-",
    "-----GGGGG------",
};

inline const QStringList &map(int size)
{
    return size == 16 ? icon16 : icon32;
}

// The colour a letter stands for, fully opaque; 0 (transparent) for '-'.
inline QRgb colour(QChar c)
{
    switch (c.toLatin1()) {
    case '.': return 0xFFFFFFFF;
    case 'R': return 0xFFFF0000;
    case 'B': return 0xFF0000FF;
    case 'G': return 0xFF808080;
    case 'L': return 0xFFC0C0C0;
    }
    return 0;
}

// The letter of an image pixel: '-' for any fully transparent pixel, '?' for
// anything the icon does not use (partial alpha, a foreign colour).
inline QChar letter(QRgb pixel)
{
    if (qAlpha(pixel) == 0)
        return u'-';
    for (const char c : {'.', 'R', 'B', 'G', 'L'})
        if (colour(QLatin1Char(c)) == pixel)
            return QLatin1Char(c);
    return u'?';
}

// Empty when the image shows exactly the map, else the first difference.
inline QString difference(const QImage &image, const QStringList &rows)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    if (img.height() != rows.size() || img.width() != rows.first().size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(img.width()).arg(img.height()).arg(rows.first().size()).arg(rows.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (letter(p) != rows[y][x])
                return QStringLiteral("pixel (%1, %2) is %3 (ARGB %4), expected '%5'")
                    .arg(x).arg(y).arg(letter(p)).arg(p, 8, 16, QLatin1Char('0')).arg(rows[y][x]);
        }
    return {};
}

// How many pixels of each letter an image has.
inline QMap<QChar, int> letterCounts(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    QMap<QChar, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[letter(img.pixel(x, y))];
    return counts;
}

} // namespace icon_maps
