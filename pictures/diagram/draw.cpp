/*
 * Paints the diagram described by the data tables into one array of Inks. The wiring is checked
 * first, on a count of its own, so a missing or stray dot throws before a pixel is painted. The
 * painters then write through one Canvas, which refuses pixels outside the picture. Nothing is
 * blended, so the last painter to touch a pixel decides its ink, and the order of the steps is
 * part of the result.
 */
#include "draw.h"

#include "font.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace diagram {
namespace {

class Canvas
{
public:
    Canvas()
        : m_pixels(std::size_t(width) * height, Ink::White)
    {
    }

    void set(int x, int y, Ink ink)
    {
        // Without the test of x, a pixel just past the right edge would land on the next row:
        // (width, 0) has the same index as (0, 1).
        if (x < 0 || x >= width || y < 0 || y >= height)
            throw std::invalid_argument("pixel " + std::to_string(x) + ", " + std::to_string(y)
                                        + " is off the canvas");
        m_pixels[std::size_t(y) * width + std::size_t(x)] = ink;
    }

    // Hands the pixels over without a copy, so this must be the last use of the canvas.
    std::vector<Ink> take() { return std::move(m_pixels); }

private:
    std::vector<Ink> m_pixels;
};

std::string where(Point p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

void drawGate(Canvas &canvas, const Gate &gate)
{
    const auto &map = symbol(gate.kind);
    const int left = gate.x0 + mapLeft(gate.kind);
    for (int row = 0; row < symbolHeight; ++row) {
        const std::string_view pixels = map[std::size_t(row)];
        for (int col = 0; col < int(pixels.size()); ++col) {
            const char c = pixels[std::size_t(col)];
            // Other characters leave the canvas as it is, so whatever lies under a blank part of
            // the symbol stays.
            if (c == '#')
                canvas.set(left + col, gate.y0 + row, Ink::Black);
            else if (c == 'y')
                canvas.set(left + col, gate.y0 + row, Ink::PaleYellow);
        }
    }
}

// Calls f for every pixel of the stroke from a to b, both ends included.
template<typename F>
void forEachPixel(Point a, Point b, F f)
{
    // Stepping by dx and dy is sure to meet b only when one coordinate is fixed. From (0, 0) to
    // (5, 2) the walk would pass (2, 2) and (3, 3), miss b and not end by itself.
    if (a.x != b.x && a.y != b.y)
        throw std::invalid_argument("wire " + where(a) + " -> " + where(b) + " is slanted");
    const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    const int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
    // f runs before the end is tested, so b is included and a stroke with a equal to b gets
    // exactly one call.
    for (Point p = a;; p = {p.x + dx, p.y + dy}) {
        f(p);
        if (p.x == b.x && p.y == b.y)
            break;
    }
}

void drawLine(Canvas &canvas, const Line &line)
{
    // Joins each point to the one before it; a line with fewer than two points draws nothing.
    for (int i = 1; i < line.count; ++i)
        forEachPixel(line.points[std::size_t(i - 1)], line.points[std::size_t(i)],
                     [&](Point p) { canvas.set(p.x, p.y, Ink::Black); });
}

// How many wire ends meet at each pixel: a stroke's end counts one, a pixel
// along it two. Three make a branch point, four a crossing.
std::vector<int> wireEnds()
{
    std::vector<int> ends(std::size_t(width) * height, 0);
    for (const Line &line : lines)
        for (int i = 1; i < line.count; ++i) {
            const Point a = line.points[std::size_t(i - 1)], b = line.points[std::size_t(i)];
            forEachPixel(a, b, [&](Point p) {
                // A bend gets 1 + 1 = 2, the same as a pixel along a straight wire. A wire ending
                // on another gives 1 + 2 = 3, and two that cross give 2 + 2 = 4.
                const bool end = (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y);
                ends[std::size_t(p.y) * width + std::size_t(p.x)] += end ? 1 : 2;
            });
        }
    return ends;
}

// A dot belongs on every branch point and nowhere else, and the crossings list
// every other place where wires meet: a wire that touches another by mistake
// is caught here rather than on the screen.
void checkJunctions()
{
    const std::vector<int> ends = wireEnds();
    auto listed = [](const auto &points, int x, int y) {
        for (const Point &p : points)
            if (p.x == x && p.y == y)
                return true;
        return false;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = ends[std::size_t(y) * width + std::size_t(x)];
            const bool dot = listed(junctions, x, y), crossing = listed(crossings, x, y);
            // Each list must agree with the count both ways: an unlisted 3 fails, and so does a
            // dot listed where n is 2. More than four ends is refused even if listed.
            if (dot != (n == 3) || crossing != (n == 4) || n > 4)
                throw std::invalid_argument(where({x, y}) + ": " + std::to_string(n)
                                            + " wire ends meet there, listed as "
                                            + (dot ? "a dot" : crossing ? "a crossing" : "neither"));
        }
}

void drawDot(Canvas &canvas, Point centre)
{
    // A 5 x 5 square without its four corners, where dx and dy are both 2 or -2: 21 pixels.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx != 4 || dy * dy != 4)
                canvas.set(centre.x + dx, centre.y + dy, Ink::Black);
}

void drawText(Canvas &canvas, const Text &text)
{
    int pen = text.left;
    for (const char ch : text.text) {
        const Glyph *g = glyph(text.size, ch);
        if (!g)
            throw std::invalid_argument(std::string("no glyph for '") + ch + "' in \""
                                        + std::string(text.text) + '"');
        // Aligns glyphs of different heights on their last row: with bottom 20, a height of 10
        // starts at 11 and a height of 7 at 14.
        const int top = text.bottom - g->height() + 1;
        for (int row = 0; row < g->height(); ++row)
            for (int col = 0; col < g->width(); ++col)
                if (g->rows[std::size_t(row)][std::size_t(col)] == '#')
                    canvas.set(pen + col, top + row, text.ink);
        // An "A" 8 pixels wide drawn at 5 puts the next letter at 5 + 8 + 1 = 14.
        pen += g->width() + letterSpacing;
    }
}

void drawFrame(Canvas &canvas, const Frame &frame)
{
    const auto side = [&](Point a, Point b) {
        forEachPixel(a, b, [&](Point p) { canvas.set(p.x, p.y, frame.ink); });
    };
    side({frame.left, frame.top}, {frame.right, frame.top});
    side({frame.left, frame.bottom}, {frame.right, frame.bottom});
    side({frame.left, frame.top}, {frame.left, frame.bottom});
    side({frame.right, frame.top}, {frame.right, frame.bottom});
}

} // namespace

std::vector<Ink> draw()
{
    checkJunctions();
    Canvas canvas;
    // Gates first: the wires then run onto their outlines in black.
    for (const Gate &gate : gates)
        drawGate(canvas, gate);
    for (const Line &line : lines)
        drawLine(canvas, line);
    for (const Point &p : junctions)
        drawDot(canvas, p);
    for (const Text &text : texts)
        drawText(canvas, text);
    drawFrame(canvas, captionBox);
    return canvas.take();
}

} // namespace diagram
