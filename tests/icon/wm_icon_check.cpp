// Reads `xprop -notype -f _NET_WM_ICON 32c _NET_WM_ICON` output on stdin and
// checks that the window hands the window manager both drawings of the
// program icon, 32 x 32 and 16 x 16, each pixel as drawn.

#include "icon_maps.h"

#include <QList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

// Turns everything after the equals sign into one flat list of numbers, then walks it icon by
// icon: width, height, then the pixels row by row. The 16 and 32 sizes are compared with their
// drawings as they are met. The first problem ends the run with status 1 and a message on stderr.
int main()
{
    QTextStream in(stdin);
    const QString text = in.readAll();
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) {
        std::fprintf(stderr, "no _NET_WM_ICON on the window: %s\n", qPrintable(text));
        return 1;
    }
    QList<quint32> values;
    for (const QString &item : text.mid(eq + 1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        values.append(item.trimmed().toUInt(&ok));
        if (!ok) {
            std::fprintf(stderr, "not a number: %s\n", qPrintable(item));
            return 1;
        }
    }

    QList<int> sizes;
    qsizetype at = 0;
    while (at + 2 <= values.size()) {
        const int w = int(values[at]);
        const int h = int(values[at + 1]);
        at += 2;
        // A width too large for an int turns negative and is refused here. The cap and the square
        // test come before the product, so it is at most 256 * 256. A 32 x 32 icon needs 1024 more
        // values, and the unchecked reads below rely on that.
        if (w <= 0 || w > 256 || h != w || at + qsizetype(w) * h > values.size()) {
            std::fprintf(stderr, "bad icon of %d x %d\n", w, h);
            return 1;
        }
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, values[at++]);
        if (w == 16 || w == 32) {
            const QString diff = icon_maps::difference(image, icon_maps::map(w));
            if (!diff.isEmpty()) {
                std::fprintf(stderr, "%d x %d: %s\n", w, w, qPrintable(diff));
                return 1;
            }
        }
        sizes.append(w);
    }
    // Sorting makes the order in which the window offers its icons irrelevant; a missing, extra or
    // repeated size still fails.
    std::sort(sizes.begin(), sizes.end());
    if (sizes != QList<int>{16, 32}) {
        std::fprintf(stderr, "the window offers %d icon(s), not exactly 16 x 16 and 32 x 32\n", int(sizes.size()));
        return 1;
    }
    return 0;
}
