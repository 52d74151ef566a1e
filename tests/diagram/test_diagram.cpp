// The circuit diagram: its gates, wires, dots and names checked against the
// tables of drawing_tables.h, once on the picture alone and once as the diagram
// panel shows it under its children; and where the panel's lamps, input
// squares, labels and gate names land on it.

#include "drawing_tables.h"

#include "application.h"
#include "brivane.h"
#include "forms.h"
#include "panel.h"
#include "panel_table.h"
#include "pictures.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Each value carries full alpha because the views are stored as RGB32, where reading a pixel gives
// FF in the top byte, so whole values can be compared directly.
constexpr QRgb white = 0xFFFFFFFF, yellow = 0xFFFFFF80, black = 0xFF000000, blue = 0xFF0080FF;
// Size of the picture in pixels. Every per-pixel mask below holds W * H entries, row after row.
constexpr int W = 587, H = 451;

using expected::Kind;

// Splits on spaces and skips empty parts, so the blanks left around a "|" by the caller's split do
// no harm: "101,57 164,57 " gives two points. Each part must contain a comma, since both halves
// are read unconditionally.
QList<QPoint> parsePoints(const QString &text)
{
    QList<QPoint> points;
    for (const QString &pair : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        points.append({xy[0].toInt(), xy[1].toInt()});
    }
    return points;
}

// The pixels from a to b, both included; a slanted pair gives a diagonal,
// which the picture will not match.
QList<QPoint> strokePixels(QPoint a, QPoint b)
{
    QList<QPoint> pixels;
    // The sign of the difference on each axis, so the step works in all directions. From 145,57 to
    // 145,87 it is (0, 1) and the length is 30, which gives 31 pixels; equal ends give one pixel.
    const QPoint step((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
    const int length = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= length; ++i)
        pixels.append(a + i * step);
    return pixels;
}

// The 21 pixels of a dot: a 5 x 5 square without its corners.
QList<QPoint> dotPixels(QPoint centre)
{
    QList<QPoint> pixels;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) != 2 || std::abs(dy) != 2)
                pixels.append(centre + QPoint(dx, dy));
    return pixels;
}

// One straight stretch of a signal's wire, from a to b in the direction given in the table, so b
// may lie left of or above a.
struct Stroke
{
    QString signal;
    QPoint a, b;
    bool horizontal() const { return a.y() == b.y(); }
};

// The expected drawing as pixel masks.
struct Tables
{
    QList<Stroke> strokes;
    // Taken from the first point of the signal's first line only. Rn0, listed under two stages,
    // therefore starts at the OR gate's output 402,107 and not at 230,142, where its second entry
    // picks it up.
    QHash<QString, QPoint> start; // where each signal's wire begins
    QList<QPoint> dots, crossings;
    std::vector<QString> owner; // per pixel: the signal whose wire is there, "*" for two
    std::vector<bool> dot;

    // Turns the text tables into strokes and masks in one pass. Both masks start empty and have to
    // be sized before the body runs, because index() is used on them straight away.
    Tables()
        : owner(std::size_t(W * H))
        , dot(std::size_t(W * H), false)
    {
        for (const expected::Wire &w : expected::wires) {
            const QString signal = QString::fromLatin1(w.signal);
            for (const QString &line : QString::fromLatin1(w.lines).split('|')) {
                const QList<QPoint> points = parsePoints(line);
                if (!start.contains(signal))
                    start[signal] = points.first();
                for (qsizetype i = 1; i < points.size(); ++i) {
                    strokes.append({signal, points[i - 1], points[i]});
                    for (QPoint p : strokePixels(points[i - 1], points[i])) {
                        // A pixel keeps its signal while only that signal's lines pass over it,
                        // and becomes "*" once another one does. At 130,57 A0 comes first and B0's
                        // vertical line then makes it "*", which no later signal can undo because
                        // "*" equals no signal name.
                        QString &o = owner[index(p)];
                        o = o.isEmpty() || o == signal ? signal : QStringLiteral("*");
                    }
                }
            }
        }
        dots = parsePoints(QString::fromLatin1(expected::junctions));
        crossings = parsePoints(QString::fromLatin1(expected::crossings));
        // Dots get a mask of their own because they reach two pixels to either side of the wire,
        // where no signal owns the pixel.
        for (QPoint d : dots)
            for (QPoint p : dotPixels(d))
                dot[index(p)] = true;
    }

    // The point must lie inside the picture: an x of W would silently mean the first pixel of the
    // next row.
    static std::size_t index(QPoint p) { return std::size_t(p.y() * W + p.x()); }
    QString ownerAt(QPoint p) const { return owner[index(p)]; }
    bool onWireOrDot(QPoint p) const { return !owner[index(p)].isEmpty() || dot[index(p)]; }
};

// Built on the first call and then shared, unchanged, by all tests and by View::ink().
const Tables &tables()
{
    static const Tables t;
    return t;
}

// A QRect made from two corner points includes both, as the tables do: columns 160 to 202 give a
// width of 43.
QRect boxOf(const expected::Gate &g)
{
    return QRect(QPoint(g.left, g.top), QPoint(g.right, g.bottom));
}

QRect boxOf(const expected::Name &n)
{
    return QRect(QPoint(n.left, n.top), QPoint(n.right, n.bottom));
}

// Unlike the two overloads above, this one passes a position and a size, not two corners.
QRect boxOf(const panel::Child &c)
{
    return {px(c.left), px(c.top), px(c.width), px(c.height)};
}

// Looks a child up by its exact name and gives null if there is none. The tests dereference the
// result at once, so the names they pass must exist in panel::children.
const panel::Child *child(const QString &name)
{
    for (const panel::Child &c : panel::children)
        if (QLatin1StringView(c.name.data(), qsizetype(c.name.size())) == name)
            return &c;
    return nullptr;
}

QString nameOf(const panel::Child &c)
{
    return QString::fromLatin1(c.name.data(), qsizetype(c.name.size()));
}

// The signal a lamp shows: "ra2w" is Ra2; Image8 shows the carry input.
QString lampSignal(const QString &lamp)
{
    if (lamp == QLatin1StringView("Image8"))
        return QStringLiteral("carry input");
    // Drops the last letter and raises the first: "ra2w" becomes "ra2" and then "Ra2". The rest
    // keeps its case, which must agree with the spelling in the wire table.
    QString s = lamp.chopped(1);
    s[0] = s[0].toUpper();
    return s;
}

// The bit an input square sets: "entr_b2w" is B2.
QString squareSignal(const QString &square)
{
    // Takes the two characters after the five of "entr_": "entr_b2w" gives "b2", then "B2".
    return square.mid(5, 2).toUpper();
}

QString at(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// A picture of the diagram with the pixels that something in front hides.
struct View
{
    QImage image;
    // One entry per pixel, indexed like the masks in Tables; true where a child covers the
    // picture.
    std::vector<bool> hidden;

    bool seen(QPoint p) const { return !hidden[Tables::index(p)]; }
    QRgb colour(QPoint p) const { return image.pixel(p); }
    // Looks at the image alone, so on a hidden pixel it reports the colour of whatever lies in
    // front. Callers must ask seen() as well, or use shows(), which lets hidden pixels pass.
    bool is(QPoint p, QRgb c) const { return colour(p) == c; }
    // Shows c there, or hides the pixel.
    bool shows(QPoint p, QRgb c) const { return !seen(p) || is(p, c); }
    // Black and not a wire: the pixel belongs to a gate's outline or a name.
    bool ink(QPoint p) const { return seen(p) && is(p, black) && !tables().onWireOrDot(p); }
};

// These index both viewNames and TestDiagram::views, and ViewCount sizes them, so a further view
// goes before ViewCount and needs a name and a filled entry too.
enum { Alone, OnPanel, ViewCount };
const char *const viewNames[ViewCount] = {"picture", "panel"};

} // namespace

// Qt Test runs initTestCase() first, and it fills the two views that the checks read. Before each
// test it calls the slot of the same name ending in _data, whose rows the test then fetches; most
// rows pair a view with an index into one of the expected tables.
class TestDiagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictureIsBuiltIn();
    void panelShowsThePictureUnscaled();

    void colours_data() { viewRows(); }
    void colours();
    void gateOutline_data() { gateRows(); }
    void gateOutline();
    void gateMeetsItsWires_data() { gateRows(); }
    void gateMeetsItsWires();
    void symbolsOfAKindAlike_data();
    void symbolsOfAKindAlike();
    void wire_data();
    void wire();
    void junctionsAndCrossings_data() { viewRows(); }
    void junctionsAndCrossings();
    void name_data();
    void name();
    void captionBox_data() { viewRows(); }
    void captionBox();
    void nothingElseDrawn_data() { viewRows(); }
    void nothingElseDrawn();

    void lampOnItsWire_data();
    void lampOnItsWire();
    void inputSquareAtItsWire_data();
    void inputSquareAtItsWire();
    void labelOnBlankGround_data();
    void labelOnBlankGround();
    void xorNamePicture_data();
    void xorNamePicture();

private:
    // These helpers stay outside the private slots, because Qt Test would run them as tests of
    // their own there.
    void viewRows();
    void gateRows();
    // Pixels of the picture alone under a box, in a colour.
    QList<QPoint> pixelsIn(const QRect &box, QRgb colour) const;

    // Indexed by Alone and OnPanel. Filled once by initTestCase() and only read afterwards.
    View views[ViewCount];
};

void TestDiagram::initTestCase()
{
    prepareApplication();
    const QImage picture = circuitDiagram();
    QVERIFY(!picture.isNull());
    // Nothing lies in front of the picture alone, so its mask is false throughout and shows()
    // becomes a plain colour comparison.
    views[Alone] = {picture.convertToFormat(QImage::Format_RGB32), std::vector<bool>(W * H, false)};

    Brivane window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *panel = window.findChild<DiagramPanel *>(QStringLiteral("Picture1"));
    QVERIFY(panel);
    // With any other ratio the grabbed image would have more or fewer pixels than the logical size
    // asked for, and its coordinates would no longer be those of the tables.
    QCOMPARE(panel->devicePixelRatio(), 1.0);
    // The grab renders the panel with its children on top, starting at the panel's origin so that
    // pixel 0,0 is the picture's own corner. The image outlives the window, which goes away at the
    // end of this function.
    const QImage shown = panel->grab(QRect(panel->origin(), QSize(W, H))).toImage();
    QCOMPARE(shown.size(), QSize(W, H));
    // Every child is visible when the window opens and hides what lies under it.
    std::vector<bool> hidden(W * H, false);
    // Marks the whole rectangle of each child, even where the child might let the picture through.
    // The boxes must lie within the picture, as index() does not check.
    for (const panel::Child &c : panel::children) {
        const QRect box = boxOf(c);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                hidden[Tables::index({x, y})] = true;
    }
    views[OnPanel] = {shown.convertToFormat(QImage::Format_RGB32), std::move(hidden)};
}

void TestDiagram::viewRows()
{
    QTest::addColumn<int>("view");
    for (int v = 0; v < ViewCount; ++v)
        QTest::newRow(viewNames[v]) << v;
}

void TestDiagram::gateRows()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("gate");
    // Two views times twenty gates make 40 rows, so a failure names both the view and the gate.
    for (int v = 0; v < ViewCount; ++v)
        for (int g = 0; g < int(expected::gates.size()); ++g)
            QTest::addRow("%s: %s", viewNames[v], expected::gates[std::size_t(g)].name) << v << g;
}

QList<QPoint> TestDiagram::pixelsIn(const QRect &box, QRgb colour) const
{
    // Collected row by row from the top, and from left to right within a row. xorNamePicture()
    // compares the list as it stands and depends on this order.
    QList<QPoint> found;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (views[Alone].is({x, y}, colour))
                found.append({x, y});
    return found;
}

// The last check compares the addresses of the pixel data, not the pixels: two calls must hand out
// images that share one buffer. constBits() is used because it does not detach a shared image.
void TestDiagram::pictureIsBuiltIn()
{
    const QImage picture = circuitDiagram();
    QCOMPARE(picture.size(), QSize(W, H));
    QVERIFY(!picture.hasAlphaChannel());
    // The same picture every time, not drawn again.
    QCOMPARE(circuitDiagram().constBits(), picture.constBits());
}

void TestDiagram::panelShowsThePictureUnscaled()
{
    const View &alone = views[Alone], &shown = views[OnPanel];
    int compared = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!shown.seen({x, y}))
                continue;
            ++compared;
            if (shown.colour({x, y}) != alone.colour({x, y}))
                QFAIL(qPrintable(QStringLiteral("%1 shows %2, the picture has %3")
                                     .arg(at({x, y}))
                                     .arg(shown.colour({x, y}), 8, 16)
                                     .arg(alone.colour({x, y}), 8, 16)));
        }
    // Guards against passing by comparing next to nothing. Of 264737 pixels more than 238263 must
    // have been visible, so children that cover over a tenth of the picture make the test fail.
    QVERIFY(compared > W * H * 9 / 10);
}

void TestDiagram::colours()
{
    QFETCH(int, view);
    const View &v = views[view];
    // Both corners belong to the rectangle; outside it each visible pixel must be white.
    const QRect drawn(QPoint(expected::drawnLeft, expected::drawnTop),
                      QPoint(expected::drawnRight, expected::drawnBottom));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QPoint p(x, y);
            if (!v.seen(p))
                continue;
            const QRgb c = v.colour(p);
            QVERIFY2(c == white || c == yellow || c == black || c == blue,
                     qPrintable(at(p) + QStringLiteral(" is %1").arg(c, 8, 16)));
            QVERIFY2(drawn.contains(p) || c == white, qPrintable(at(p) + " is drawn"));
        }
}

namespace {

// On row y of an OR or XOR symbol, the column of the concave back; for XOR
// also of the second curve in front of it, which must be exactly 3 white
// pixels away. Nothing if a hidden pixel is in the way.
struct Backs
{
    // For an XOR whose 3-pixel gap is not found this is -1, which gateOutline() reports as a
    // failure.
    int back;
    int second;
};

// Walks right from the box's left edge to the first black pixel. For OR that is the back itself.
// For XOR it is the second curve, and the back must follow four columns on: in the first XOR, x0 =
// 164, row 47 has them at 166 and 170.
std::optional<Backs> backsOn(const View &v, const expected::Gate &g, int y)
{
    int x = g.left;
    for (; x <= g.right; ++x) {
        if (!v.seen({x, y}))
            return std::nullopt;
        if (v.is({x, y}, black))
            break;
    }
    if (g.kind != Kind::Xor)
        return Backs{x, -1};
    // All four pixels must be visible before the gap is judged. A covered one makes the row
    // undecidable, which is reported as nothing and not as a wrong gap.
    for (int gap = 1; gap <= 4; ++gap)
        if (!v.seen({x + gap, y}))
            return std::nullopt;
    if (!(v.is({x + 1, y}, white) && v.is({x + 2, y}, white) && v.is({x + 3, y}, white)
          && v.is({x + 4, y}, black)))
        return Backs{-1, x};
    return Backs{x + 4, x};
}

} // namespace

// Checks one symbol from the outside in: the size in the table, the reach of the outline, the
// surroundings, the fill, and then the exact shape for its kind. Shape checks go through shows()
// or backsOn(), so pixels under a child are passed over in the panel view.
void TestDiagram::gateOutline()
{
    QFETCH(int, view);
    QFETCH(int, gate);
    const View &v = views[view];
    const expected::Gate &g = expected::gates[std::size_t(gate)];
    const int x0 = g.x0, y0 = g.y0;

    // The table itself: a box of the kind's size at the corner.
    QCOMPARE(g.left, g.kind == Kind::Xor ? x0 - 4 : x0);
    // With both ends counted, AND is 35 columns wide, OR 39 and XOR 43, its extra four lying left
    // of x0. All are 31 rows high.
    QCOMPARE(g.right, g.kind == Kind::And ? x0 + 34 : x0 + 38);
    QCOMPARE(g.top, y0);
    QCOMPARE(g.bottom, y0 + 30);

    // Exactly its columns and rows: its outline reaches all four sides, and
    // just outside there is nothing but wires.
    const QRect box = boxOf(g);
    // Each flag needs one pixel of ink on that side. Ink leaves out wires and dots, so a wire that
    // runs into the box cannot stand in for a missing outline.
    bool left = false, right = false, top = false, bottom = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (v.ink({x, y})) {
                left |= x == box.left();
                right |= x == box.right();
                top |= y == box.top();
                bottom |= y == box.bottom();
            }
    QVERIFY(left && right && top && bottom);
    const QRect around = box.adjusted(-2, -2, 2, 2);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!box.contains(x, y) && v.seen({x, y}) && !v.is({x, y}, white))
                QVERIFY2(tables().onWireOrDot({x, y}), qPrintable(at({x, y}) + " is drawn"));

    // Yellow inside, closed all round by the outline. The fill starts away
    // from where a gate-name picture may lie over the body.
    QPoint inside(x0 + 15, y0 + 15);
    // Takes the first of three points inside the body that is visible. If all are covered, inside
    // keeps the centre point and the next check fails.
    for (QPoint p : {QPoint(x0 + 15, y0 + 15), QPoint(x0 + 12, y0 + 3), QPoint(x0 + 12, y0 + 27)})
        if (v.seen(p)) {
            inside = p;
            break;
        }
    QVERIFY(v.seen(inside) && v.is(inside, yellow));
    // Flood fill from the chosen point. A pixel is marked when it is queued, not when it is taken
    // out, so it enters the list only once.
    std::vector<bool> filled(W * H, false);
    QList<QPoint> todo{inside};
    filled[Tables::index(inside)] = true;
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        QVERIFY2(box.contains(p), qPrintable(at(p)));
        // Only the four direct neighbours are followed, so an outline whose pixels touch just at
        // their corners still counts as closed.
        for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            // Black and hidden pixels stop the fill. Any other neighbour has to be yellow, so a
            // gap in the outline shows up as a white pixel bordering the body.
            if (filled[Tables::index(n)] || !v.seen(n) || v.is(n, black))
                continue;
            QVERIFY2(v.is(n, yellow), qPrintable(at(n) + " borders the body"));
            filled[Tables::index(n)] = true;
            todo.append(n);
        }
    }

    if (g.kind == Kind::And) {
        for (int y = y0; y <= y0 + 30; ++y)
            QVERIFY2(v.shows({x0, y}, black), qPrintable(at({x0, y})));
        // The flat top and bottom edges are exactly 24 pixels long, x0 to x0 + 23; the white pixel
        // after them proves that the curve starts there.
        for (int y : {y0, y0 + 30}) {
            for (int x = x0; x <= x0 + 23; ++x)
                QVERIFY2(v.shows({x, y}, black), qPrintable(at({x, y})));
            QVERIFY(v.shows({x0 + 24, y}, white));
        }
        // The rounded front's right-most column.
        for (int y = y0; y <= y0 + 30; ++y)
            QVERIFY2(v.shows({x0 + 34, y}, y >= y0 + 12 && y <= y0 + 18 ? black : white),
                     qPrintable(at({x0 + 34, y})));
        return;
    }

    // OR, and the OR part of XOR.
    for (int x = x0; x <= x0 + 19; ++x)
        QVERIFY2(v.shows({x, y0}, black), qPrintable(at({x, y0})));
    QVERIFY(v.shows({x0 + 20, y0}, white));
    // The bottom edge is flat for 16 pixels, the top one for 20, so the OR shape is not
    // symmetrical about its middle row.
    for (int x = x0; x <= x0 + 15; ++x)
        QVERIFY2(v.shows({x, y0 + 30}, black), qPrintable(at({x, y0 + 30})));
    QVERIFY(v.shows({x0 + 16, y0 + 30}, white));
    // The front's point.
    for (int y = y0; y <= y0 + 30; ++y)
        QVERIFY2(v.shows({x0 + 38, y}, y == y0 + 14 || y == y0 + 15 ? black : white),
                 qPrintable(at({x0 + 38, y})));
    // The second curve has no pixel on the top row, so everything left of x0 must be white there.
    if (g.kind == Kind::Xor)
        for (int x = g.left; x < x0; ++x)
            QVERIFY2(v.shows({x, y0}, white), qPrintable(at({x, y0})));

    // XOR starts at row 1 because of that: on row 0 the first black pixel is the back itself, and
    // backsOn() would take it for the second curve.
    for (int r = g.kind == Kind::Xor ? 1 : 0; r <= 30; ++r) {
        const int y = y0 + r;
        if (y == g.upper.row || y == g.lower.row)
            continue; // the inputs run onto it there
        const std::optional<Backs> b = backsOn(v, g, y);
        if (!b)
            continue; // under a gate-name picture
        QVERIFY2(b->back >= 0, qPrintable("no 3-pixel gap on row " + QString::number(y)));
        const int back = b->back - x0;
        if (r == 0 || r == 30)
            QCOMPARE(back, 0);
        if (r == 1)
            QCOMPARE(back, 1);
        // The back is deepest, six columns in, on rows 11 to 19 and on no others; the comparison
        // of two conditions checks both directions at once.
        QVERIFY2((back == 6) == (r >= 11 && r <= 19), qPrintable("row " + QString::number(y)));
        if (g.kind == Kind::Xor) {
            QCOMPARE(b->second, b->back - 4);
            // These three rows pin the second curve to absolute columns. On row 15 the back is at
            // x0 + 6, so the curve is at x0 + 2; on row 30 it ends at x0 - 4, the left edge of the
            // box.
            if (r == 1)
                QCOMPARE(b->second, x0 - 3);
            if (r == 15)
                QCOMPARE(b->second, x0 + 2);
            if (r == 30)
                QCOMPARE(b->second, x0 - 4);
        }
    }
}

// Follows each input row from outside the gate into its yellow body, then checks the output at the
// front. Hidden pixels fail here along the inputs and at the tip, so these places must stay
// uncovered on the panel.
void TestDiagram::gateMeetsItsWires()
{
    QFETCH(int, view);
    QFETCH(int, gate);
    const View &v = views[view];
    const expected::Gate &g = expected::gates[std::size_t(gate)];
    // Inputs lie 5 and 25 rows below the top edge and the output 15: for y0 = 32 that is 37, 57
    // and 47.
    QCOMPARE(g.upper.row, g.y0 + 5);
    QCOMPARE(g.lower.row, g.y0 + 25);
    QCOMPARE(g.output.row, g.y0 + 15);

    for (const expected::Port &in : {g.upper, g.lower}) {
        const int y = in.row;
        // Coming in from the left on the input's own wire...
        int x = g.left - 6;
        // The owner has to be the signal alone; a pixel shared by two wires is "*" and fails.
        QCOMPARE(tables().ownerAt({x, y}), QString::fromLatin1(in.signal));
        // The length of the run of colour c from x on; -1 if it reaches a hidden pixel.
        auto run = [&](QRgb c) {
            // The lambda moves the outer x, so successive calls measure neighbouring runs along
            // the same row and their order matters.
            const int from = x;
            for (; x <= g.right && v.seen({x, y}) && v.is({x, y}, c); ++x) {
            }
            return v.seen({x, y}) ? x - from : -1;
        };
        // ...and unbroken up to the outline, which closes the body.
        QVERIFY(run(black) > 0);
        const int end = x - 1;
        if (g.kind == Kind::Xor) {
            // The wire merges with the second curve, so the first black run ends there. For x0 =
            // 164 it ends at 163 or 164, three white pixels follow, and the back is met at 167 or
            // 168, the same x0 + 3 or x0 + 4 that an OR has on these rows.
            QVERIFY2(end == g.x0 - 1 || end == g.x0, qPrintable(at({end, y})));
            QCOMPARE(run(white), 3);
            QVERIFY(run(black) > 0);
        } else if (g.kind == Kind::Or) {
            QVERIFY2(end == g.x0 + 3 || end == g.x0 + 4, qPrintable(at({end, y})));
        } else {
            // The back of an AND is one straight column, which leaves a single possible end.
            QCOMPARE(end, g.x0);
        }
        QVERIFY2(v.is({x, y}, yellow), qPrintable(at({x, y})));
    }

    // The output leaves from the right-most point.
    const int y = g.output.row;
    QVERIFY(v.seen({g.right, y}) && v.is({g.right, y}, black));
    QVERIFY(v.seen({g.right - 1, y}) && v.is({g.right - 1, y}, yellow));
    // The output wire begins on the outline's own right-most pixel: the stage 0 OR ends at column
    // 402 and Rn0 starts at 402,107.
    QCOMPARE(tables().start.value(QString::fromLatin1(g.output.signal)), QPoint(g.right, y));
    for (int x = g.right + 1; x <= g.right + 3; ++x)
        QVERIFY(v.shows({x, y}, black));
}

void TestDiagram::symbolsOfAKindAlike_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("kind");
    for (int v = 0; v < ViewCount; ++v) {
        QTest::addRow("%s: AND", viewNames[v]) << v << int(Kind::And);
        QTest::addRow("%s: OR", viewNames[v]) << v << int(Kind::Or);
        QTest::addRow("%s: XOR", viewNames[v]) << v << int(Kind::Xor);
    }
}

// Compares every symbol with the first of its kind in the table, pixel by pixel, so details that
// gateOutline() does not spell out must agree as well.
void TestDiagram::symbolsOfAKindAlike()
{
    QFETCH(int, view);
    QFETCH(int, kind);
    const View &v = views[view];
    const expected::Gate *first = nullptr;
    for (const expected::Gate &g : expected::gates) {
        if (int(g.kind) != kind)
            continue;
        if (!first) {
            first = &g;
            continue;
        }
        const QRect box = boxOf(*first);
        // Maps a pixel of the first symbol to its counterpart. From the XOR at 164,32 to the one
        // at 154,142 the shift is (-10, 110), so 160,32 is compared with 150,142.
        const QPoint shift(g.x0 - first->x0, g.y0 - first->y0);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint p(x, y), q = p + shift;
                // Wires and dots differ from gate to gate, so a pixel is left out if either of the
                // two symbols has one there or is covered there.
                if (!v.seen(p) || !v.seen(q) || tables().onWireOrDot(p) || tables().onWireOrDot(q))
                    continue;
                QVERIFY2(v.colour(p) == v.colour(q),
                         qPrintable(QStringLiteral("%1 at %2 differs from %3 at %4")
                                        .arg(g.name, at(q), first->name, at(p))));
            }
    }
}

void TestDiagram::wire_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("wire");
    for (int v = 0; v < ViewCount; ++v)
        for (int w = 0; w < int(expected::wires.size()); ++w)
            QTest::addRow("%s: %s %s", viewNames[v], expected::wires[std::size_t(w)].signal,
                          expected::wires[std::size_t(w)].lines)
                << v << w;
}

void TestDiagram::wire()
{
    QFETCH(int, view);
    QFETCH(int, wire);
    const View &v = views[view];
    for (const QString &line : QString::fromLatin1(expected::wires[std::size_t(wire)].lines).split('|')) {
        const QList<QPoint> points = parsePoints(line);
        // Each pair of neighbouring points is one stroke, so a corner is checked twice, as the end
        // of one and the start of the next.
        for (qsizetype i = 1; i < points.size(); ++i)
            for (QPoint p : strokePixels(points[i - 1], points[i]))
                QVERIFY2(v.shows(p, black), qPrintable(at(p) + " is not black"));
    }
}

// Searches the whole view for dots instead of looking only where they are expected, so an extra
// dot fails just like a missing one.
void TestDiagram::junctionsAndCrossings()
{
    QFETCH(int, view);
    const View &v = views[view];
    // All 21 pixels must be visible. A child that covers part of a dot makes it go missing from
    // the list, so on the panel no dot may be touched.
    auto isDot = [&](QPoint c) {
        const QList<QPoint> pixels = dotPixels(c);
        return std::all_of(pixels.begin(), pixels.end(),
                           [&](QPoint p) { return v.seen(p) && v.is(p, black); });
    };
    QList<QPoint> found;
    // The margin of two keeps the 5 x 5 square inside the picture.
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            if (isDot({x, y}))
                found.append({x, y});
    QList<QPoint> want = tables().dots;
    QCOMPARE(want.size(), 19);
    // By row, then by column. The table lists the dots stage by stage, so both lists are sorted
    // before they are compared.
    auto order = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::sort(found.begin(), found.end(), order);
    std::sort(want.begin(), want.end(), order);
    QCOMPARE(found, want);
    // Square without its corners.
    for (QPoint c : want)
        for (QPoint d : {QPoint(-2, -2), QPoint(2, -2), QPoint(-2, 2), QPoint(2, 2)})
            QVERIFY2(v.shows(c + d, white), qPrintable(at(c + d)));

    // At a crossing the two wires pass straight through, with no dot.
    QCOMPARE(tables().crossings.size(), 9);
    for (QPoint c : tables().crossings) {
        QCOMPARE(tables().ownerAt(c), QStringLiteral("*"));
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            QVERIFY2(v.shows(c + d, black), qPrintable(at(c + d)));
        // White diagonal neighbours are what tells a crossing from a dot, whose pixels include
        // them.
        for (QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
            QVERIFY2(v.shows(c + d, white), qPrintable(at(c + d)));
    }
}

void TestDiagram::name_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("name");
    for (int v = 0; v < ViewCount; ++v)
        for (int n = 0; n < int(expected::names.size()); ++n)
            QTest::addRow("%s: %s", viewNames[v], expected::names[std::size_t(n)].text) << v << n;
}

// The black pixels must touch all four sides of the box and none may appear in the four pixels
// around it, so the box fits the name exactly.
void TestDiagram::name()
{
    QFETCH(int, view);
    QFETCH(int, name);
    const View &v = views[view];
    const QRect box = boxOf(expected::names[std::size_t(name)]);
    const QRect around = box.adjusted(-4, -4, 4, 4);
    bool left = false, right = false, top = false, bottom = false;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            // The name itself is in full view; the margin round it may not be.
            QVERIFY2(v.seen({x, y}) || !box.contains(x, y), qPrintable(at({x, y}) + " is hidden"));
            if (!v.seen({x, y}) || !v.is({x, y}, black))
                continue;
            QVERIFY2(box.contains(x, y), qPrintable(at({x, y}) + " is outside the name"));
            left |= x == box.left();
            right |= x == box.right();
            top |= y == box.top();
            bottom |= y == box.bottom();
        }
    QVERIFY(left && right && top && bottom);
}

void TestDiagram::captionBox()
{
    QFETCH(int, view);
    const View &v = views[view];
    const QRect frame(QPoint(expected::frameLeft, expected::frameTop),
                      QPoint(expected::frameRight, expected::frameBottom));
    QCOMPARE(frame.size(), QSize(136, 23));
    // Starting values beyond the far ends let min and max take over at the first blue pixel. If
    // there is none, they stay as they are and the comparisons below fail.
    int first = W, top = H, bottom = -1;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const QPoint p(x, y);
            QVERIFY2(v.seen(p), qPrintable(at(p) + " is hidden"));
            // The frame and the caption are both blue, so the edge is checked apart and kept out
            // of the caption's extent.
            const bool edge = x == frame.left() || x == frame.right() || y == frame.top()
                              || y == frame.bottom();
            if (edge) {
                QVERIFY2(v.is(p, blue), qPrintable(at(p)));
                continue;
            }
            QVERIFY2(v.is(p, blue) || v.is(p, white), qPrintable(at(p)));
            if (v.is(p, blue)) {
                first = std::min(first, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    QCOMPARE(first, expected::captionLeft);
    QCOMPARE(top, expected::captionTop);
    QCOMPARE(bottom, expected::captionBottom);
}

// The reverse of the other checks: each visible pixel that is not white must have a table entry to
// account for it. The last branch takes any remaining colour for blue, which holds because
// colours() admits only four.
void TestDiagram::nothingElseDrawn()
{
    QFETCH(int, view);
    const View &v = views[view];
    auto inGate = [](QPoint p) {
        return std::any_of(expected::gates.begin(), expected::gates.end(),
                           [&](const expected::Gate &g) { return boxOf(g).contains(p); });
    };
    auto inName = [](QPoint p) {
        return std::any_of(expected::names.begin(), expected::names.end(),
                           [&](const expected::Name &n) { return boxOf(n).contains(p); });
    };
    const QRect frame(QPoint(expected::frameLeft, expected::frameTop),
                      QPoint(expected::frameRight, expected::frameBottom));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QPoint p(x, y);
            if (!v.seen(p) || v.is(p, white))
                continue;
            if (v.is(p, black))
                QVERIFY2(tables().onWireOrDot(p) || inGate(p) || inName(p),
                         qPrintable(at(p) + " is black"));
            else if (v.is(p, yellow))
                QVERIFY2(inGate(p), qPrintable(at(p) + " is yellow"));
            else
                QVERIFY2(frame.contains(p), qPrintable(at(p) + " is blue"));
        }
}

void TestDiagram::lampOnItsWire_data()
{
    QTest::addColumn<QString>("lamp");
    // Rows come from the panel's own table, so a lamp added there is tested without a change here.
    // newRow() reads the name as a C string, so the names in that table must end in a zero byte.
    for (const panel::Child &c : panel::children)
        if (c.kind == panel::Kind::Image && c.picture == SmallPicture::WhiteLamp)
            QTest::newRow(c.name.data()) << nameOf(c);
}

void TestDiagram::lampOnItsWire()
{
    QFETCH(QString, lamp);
    const QRect box = boxOf(*child(lamp));
    QCOMPARE(box.size(), QSize(12, 12));
    const QPointF centre = QPointF(box.topLeft()) + QPointF(5.5, 5.5); // the ring fills 1 to 10
    const QString signal = lampSignal(lamp);

    if (signal == QLatin1StringView("C0")) {
        // On top of its stalk, whose upper end touches the lamp's lower edge.
        const auto stalk = std::find_if(tables().strokes.begin(), tables().strokes.end(),
                                        [&](const Stroke &s) {
                                            // The C0 wire has other vertical strokes, so the stalk
                                            // is picked by its upper end. It runs from 215,47 up
                                            // to 215,38, which puts the lamp's bottom row at 37.
                                            return s.signal == signal && !s.horizontal()
                                                   && s.b.y() == box.bottom() + 1
                                                   && s.b.x() >= box.left() && s.b.x() <= box.right();
                                        });
        QVERIFY(stalk != tables().strokes.end());
        QVERIFY(std::abs(centre.x() - stalk->b.x()) <= 2.5);
        QVERIFY(views[Alone].is(stalk->b, black));
    } else {
        // The large start value makes the test fail when no stroke of the signal passes under the
        // lamp.
        double nearest = 1e9;
        for (const Stroke &s : tables().strokes) {
            // Strokes may run leftwards or upwards, as Rn0's does from 415,142 to 230,142, so the
            // rectangle is normalized before it is compared with the box.
            if (s.signal != signal || !QRect(s.a, s.b).normalized().intersects(box))
                continue;
            // Measured across the stroke: by rows for a horizontal one, by columns for a vertical
            // one. The centre lies between two pixels, so the best possible distance is 0.5.
            nearest = std::min(nearest, s.horizontal() ? std::abs(centre.y() - s.a.y())
                                                       : std::abs(centre.x() - s.a.x()));
        }
        QVERIFY2(nearest <= 2.5, qPrintable(QStringLiteral("%1 px from its wire").arg(nearest)));
    }

    // It hides nothing of another signal: no dot, no gate, no other wire.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QString owner = tables().ownerAt({x, y});
            QVERIFY2(owner.isEmpty() || owner == signal, qPrintable(at({x, y}) + " " + owner));
            QVERIFY2(!tables().dot[Tables::index({x, y})], qPrintable(at({x, y})));
        }
    for (const expected::Gate &g : expected::gates)
        QVERIFY2(!boxOf(g).intersects(box), g.name);
    // Black that is not this signal's wire would be part of a name or an outline, which the lamp
    // would hide.
    for (QPoint p : pixelsIn(box, black))
        QVERIFY2(tables().ownerAt(p) == signal, qPrintable(at(p)));
    QVERIFY(pixelsIn(box, yellow).isEmpty());
}

void TestDiagram::inputSquareAtItsWire_data()
{
    QTest::addColumn<QString>("square");
    for (const panel::Child &c : panel::children)
        if (c.kind == panel::Kind::Image && c.picture == SmallPicture::WhiteSquare)
            QTest::newRow(c.name.data()) << nameOf(c);
}

void TestDiagram::inputSquareAtItsWire()
{
    QFETCH(QString, square);
    const QRect box = boxOf(*child(square));
    QCOMPARE(box.size(), QSize(13, 14));
    const QString signal = squareSignal(square);
    QVERIFY(tables().start.contains(signal));
    const QPoint start = tables().start.value(signal);
    if (signal == QLatin1StringView("B0")) {
        // The B0 wire starts just right of its square.
        QCOMPARE(start.x(), box.right() + 1);
        QVERIFY(start.y() >= box.top() && start.y() <= box.bottom());
    } else {
        // The wire begins under the square but not in its left-most column, so no end of it shows
        // on the left.
        QVERIFY2(box.contains(start), qPrintable(at(start)));
        QVERIFY(start.x() > box.left());
    }
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QString owner = tables().ownerAt({x, y});
            QVERIFY2(owner.isEmpty() || owner == signal, qPrintable(at({x, y}) + " " + owner));
        }
    for (QPoint p : pixelsIn(box, black))
        QVERIFY2(tables().ownerAt(p) == signal, qPrintable(at(p)));
    // White and black together must fill all 182 pixels, which rules out gate bodies and the blue
    // frame.
    QCOMPARE(pixelsIn(box, white).size() + pixelsIn(box, black).size(), qsizetype(13 * 14));
}

void TestDiagram::labelOnBlankGround_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("onGate");
    for (const panel::Child &c : panel::children)
        if (c.kind == panel::Kind::Label)
            QTest::newRow(c.name.data()) << nameOf(c) << false;
    // These three pictures lie on gate bodies, so they get the stricter check that everything
    // beneath them is yellow.
    for (const char *name : {"Image1", "Image2", "Image3"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TestDiagram::labelOnBlankGround()
{
    QFETCH(QString, child);
    QFETCH(bool, onGate);
    // The fetched variable child hides the function of that name; the leading :: reaches the
    // function.
    const QRect box = boxOf(*::child(child));
    // value(0) copes with an empty list, which is the passing case, where first() would not.
    QVERIFY2(pixelsIn(box, black).isEmpty(), qPrintable(at(pixelsIn(box, black).value(0))));
    if (onGate)
        QCOMPARE(pixelsIn(box, yellow).size(), qsizetype(box.width() * box.height()));
}

void TestDiagram::xorNamePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Image4") << QStringLiteral("Image4");
    QTest::newRow("Image5") << QStringLiteral("Image5");
}

void TestDiagram::xorNamePicture()
{
    QFETCH(QString, picture);
    const QRect box = boxOf(*child(picture));
    QCOMPARE(box.size(), QSize(29, 15));
    // Nine pixels of the back under its left column, rows 3 to 11, and one of
    // the front at its bottom-right corner; yellow everywhere else.
    QList<QPoint> outline;
    for (int y = 3; y <= 11; ++y)
        outline.append(box.topLeft() + QPoint(0, y));
    // Appended last because pixelsIn() lists the bottom row after rows 3 to 11. That makes ten
    // black pixels and leaves 425 of the 435 to be yellow.
    outline.append(box.bottomRight());
    QCOMPARE(pixelsIn(box, black), outline);
    QCOMPARE(pixelsIn(box, yellow).size(), qsizetype(box.width() * box.height() - 10));
}

// Supplies main(), which creates the application object and runs the slots. The include after it
// brings in the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(TestDiagram)
#include "test_diagram.moc"
