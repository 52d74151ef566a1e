// The diagram panel as built: its 84 children, their places, stacking, looks
// and pictures. Run at scale factors 1 and 2.

#include "panel_table.h"
#include "picture_maps.h"
#include "support.h"

#include <QPainter>

#include <map>

using namespace support;

namespace {

// Converts the layout's units to pixels. The box counts from the panel's inner area, so
// DiagramPanel::origin() must be added before comparing it with a child widget's geometry.
QRect boxOf(const panel::Child &c)
{
    return {px(c.left), px(c.top), px(c.width), px(c.height)};
}

// A map holds one string per pixel row and one character per pixel. The result refers to the
// shared map, so nothing is copied.
const QStringList &mapOf(SmallPicture p)
{
    switch (p) {
    case SmallPicture::WhiteLamp: return maps::whiteLamp;
    case SmallPicture::RedLamp: return maps::redLamp;
    case SmallPicture::WhiteSquare: return maps::whiteSquare;
    case SmallPicture::RedSquare: return maps::redSquare;
    case SmallPicture::XorText: return maps::xorText;
    case SmallPicture::OuText: return maps::ouText;
    case SmallPicture::EtText: return maps::etText;
    }
    // Reaching this point is undefined behaviour, so a new SmallPicture value needs its own case
    // above.
    Q_UNREACHABLE();
}

// The length is passed explicitly, so the conversion does not look for a terminating zero.
QString nameOf(const panel::Child &c)
{
    return QString::fromLatin1(c.name.data(), qsizetype(c.name.size()));
}

// The panel's inner area as it is on screen, one logical pixel to
// devicePixelRatio x devicePixelRatio device pixels.
QImage grabInner(DiagramPanel *p)
{
    // The rectangle starts at origin(), past the frame, so pixel (0, 0) of the image is the
    // layout's (0, 0).
    return p->grab(QRect(p->origin(), p->contentsRect().size())).toImage();
}

} // namespace

// layoutIsConsistent examines the layout table alone. The tests of building, stacking and pictures
// then take that table as the expected value for the real widgets, so its errors are best looked
// at first.
class TestPanel : public MainWindowTest
{
    Q_OBJECT

private slots:
    void layoutIsConsistent();
    void panelIsBuiltFromTheLayout();
    void frontmostChildTakesThePoint();
    void labelsLook_data();
    void labelsLook();
    void picturesShowPixelForPixel();
};

void TestPanel::layoutIsConsistent()
{
    const auto &kids = panel::children;
    std::map<std::string_view, std::size_t> index;
    int images = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // emplace() reports false for a name already in the map, so a duplicate fails here with
        // that name as the message. Unique names matter because the other tests look children up
        // by name.
        QVERIFY2(index.emplace(kids[i].name, i).second, kids[i].name.data());
        images += kids[i].kind == panel::Kind::Image;
        // Whole pixels, and wholly on the drawn part of the diagram.
        for (int t : {kids[i].left, kids[i].top, kids[i].width, kids[i].height})
            QCOMPARE(t % twipsPerPixel, 0);
        const QRect box = boxOf(kids[i]);
        // QRect::right() and bottom() are inclusive: a box at left 480 with width 7 ends at 486
        // and still passes.
        QVERIFY2(box.left() >= 32 && box.top() >= 10 && box.right() <= 486 && box.bottom() <= 422,
                 kids[i].name.data());
        // An image is exactly as large as its picture.
        if (kids[i].kind == panel::Kind::Image) {
            const QStringList &map = mapOf(kids[i].picture);
            QCOMPARE(box.size(), QSize(int(map[0].size()), int(map.size())));
        }
    }
    QCOMPARE(images, 62);

    // Apart from the 28 white/red pairs, only two labels overlap anything.
    int pairs = 0;
    QStringList others;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Starting at i + 1 visits each pair once and keeps a as the earlier entry, which is the
        // one in front.
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const QRect overlap = boxOf(kids[i]) & boxOf(kids[j]);
            if (overlap.isEmpty())
                continue;
            const QString a = nameOf(kids[i]), b = nameOf(kids[j]);
            // A pair shares one box and a name that differs only in its last letter: "ra0w" and
            // "ra0r" both chop to "ra0".
            if (boxOf(kids[i]) == boxOf(kids[j]) && a.chopped(1) == b.chopped(1)) {
                ++pairs;
                // White must come first in the table, since the earlier entry covers the later
                // one.
                QVERIFY2(a.endsWith('w') && b.endsWith('r'), qPrintable(a + " before " + b));
                continue;
            }
            // Written as width x height + x + y, so "1x3+322+136" is one pixel wide and three
            // high, at (322, 136).
            others << QStringLiteral("%1/%2 %3x%4+%5+%6")
                          .arg(a, b)
                          .arg(overlap.width())
                          .arg(overlap.height())
                          .arg(overlap.x())
                          .arg(overlap.y());
        }
    }
    QCOMPARE(pairs, 28);
    // The top row of the Ra0 lamp; the left column of the Rn0 lamp's top rows.
    QCOMPARE(others, (QStringList{"Label4/rn0w 1x3+322+136", "Label4/rn0r 1x3+322+136",
                                  "Label2/ra0w 12x1+210+76", "Label2/ra0r 12x1+210+76"}));
}

void TestPanel::panelIsBuiltFromTheLayout()
{
    const DiagramPanel *p = panelOf(*w);
    QCOMPARE(p->origin(), QPoint(2, 2));

    // Back to front, as the toolkit stacks them.
    QStringList stacked;
    // Qt keeps child widgets from back to front in children(). Prepending reverses that into the
    // table's front-to-back order, and objects that are not widgets are skipped.
    for (QObject *o : p->children())
        if (o->isWidgetType())
            stacked.prepend(o->objectName());
    QStringList table;
    for (const panel::Child &c : panel::children)
        table << nameOf(c);
    QCOMPARE(stacked, table);

    for (const panel::Child &c : panel::children) {
        const QWidget *child = p->findChild<QWidget *>(nameOf(c), Qt::FindDirectChildrenOnly);
        QVERIFY(child);
        // Widget geometry includes the frame offset: a box at (32, 10) in the layout is expected
        // at (34, 12).
        QCOMPARE(child->geometry(), boxOf(c).translated(p->origin()));
        // Together with the next check this makes the widget's type agree with the table in both
        // directions: a label must not be an Image, nor an image a QLabel.
        QCOMPARE(qobject_cast<const Image *>(child) != nullptr, c.kind == panel::Kind::Image);
        QCOMPARE(qobject_cast<const QLabel *>(child) != nullptr, c.kind == panel::Kind::Label);
        QVERIFY(child->isVisible() && child->isEnabled());
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
}

void TestPanel::frontmostChildTakesThePoint()
{
    const DiagramPanel *p = panelOf(*w);
    const auto &kids = panel::children;
    // Wherever two children overlap, the earlier one in the layout is in front.
    for (std::size_t i = 0; i < kids.size(); ++i) {
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            // The centre of the overlap is enough as a probe: a lamp pair's centre lies outside
            // the thin strip that a label covers, so no third child gets in the way.
            const QRect overlap = boxOf(kids[i]) & boxOf(kids[j]);
            if (!overlap.isEmpty())
                QCOMPARE(p->childAt(p->origin() + overlap.center())->objectName(),
                         nameOf(kids[i]));
        }
    }
    // The two labels that lie over lamps take those lamps' edge pixels.
    QCOMPARE(p->childAt(p->origin() + QPoint(215, 76))->objectName(), QStringLiteral("Label2"));
    // Label2 covers just row 76 of the lamp, so row 77 already belongs to the lamp.
    QCOMPARE(p->childAt(p->origin() + QPoint(215, 77))->objectName(), QStringLiteral("ra0w"));
    QCOMPARE(p->childAt(p->origin() + QPoint(322, 138))->objectName(), QStringLiteral("Label4"));
    // Label4 covers rows 136 to 138 in this column, which makes 139 the first row left to the
    // lamp.
    QCOMPARE(p->childAt(p->origin() + QPoint(322, 139))->objectName(), QStringLiteral("rn0w"));

    // A hidden image takes no point: its partner behind it does.
    image(*w, "c2w")->hide();
    // The image's geometry is already in panel coordinates, so origin() is not added here.
    QCOMPARE(p->childAt(image(*w, "c2w")->geometry().center())->objectName(),
             QStringLiteral("c2r"));
}

void TestPanel::labelsLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRgb>("background");

    constexpr QRgb grey = 0xFFC0C0C0, white = 0xFFFFFFFF;
    for (const char *d : {"Lab_a0", "Lab_b3", "Lab_s0", "Lab_rn0", "lab_rn1", "lab_rn3"})
        QTest::newRow(d) << d << "" << false << true << grey;
    // The one centred grey label in these rows that has a caption from the start.
    QTest::newRow("lab_rn0_1") << "lab_rn0_1" << "0" << false << true << grey;
    QTest::newRow("Label1") << "Label1" << "C0" << true << false << white;
    QTest::newRow("Label2") << "Label2" << "Ra0" << true << false << white;
    QTest::newRow("Label3") << "Label3" << "Rb0" << true << false << white;
    QTest::newRow("Label4") << "Label4" << "Rn0" << true << false << white;
    QTest::newRow("Label6") << "Label6" << "OU" << false << false << white;
}

void TestPanel::labelsLook()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    QFETCH(QRgb, background);

    QLabel *l = label(*w, name.toStdString());
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(l->font().pointSizeF(), 8.25);
    QCOMPARE(l->font().weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!l->font().italic());
    QCOMPARE(l->alignment(), Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft));

    // Opaque: every pixel of the box is the background or the black text.
    const QImage shot = l->grab().toImage();
    // left and right start beyond opposite ends, so the first ink pixel sets both. On an empty
    // label they keep these values, and the position checks below are skipped because ink is 0.
    int ink = 0, left = shot.width(), right = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (c == background)
                continue;
            // Anti-aliased glyph edges lie between the background and black.
            QVERIFY2(qGray(c) < qGray(background), qPrintable(QString::number(c, 16)));
            ++ink;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Works both ways: a caption must leave visible ink, and an empty label must leave none.
    QCOMPARE(ink > 0, !caption.isEmpty());
    // left + right + 1 is twice the centre of the ink, so the tolerance lets the centre be off by
    // one logical pixel. With width 24 and ink in columns 10 to 14, 25 - 24 = 1 passes at scale 1.
    if (centred && ink > 0)
        QVERIFY(std::abs((left + right + 1) - shot.width()) <= 2 * int(shot.devicePixelRatio()));
    if (!centred && ink > 0)
        QVERIFY(left <= 2 * int(shot.devicePixelRatio()));
}

void TestPanel::picturesShowPixelForPixel()
{
    DiagramPanel *p = panelOf(*w);
    const auto &kids = panel::children;

    // Checks every image whose stacking puts it in front, skipping the pixels
    // that a child before it in the layout covers.
    auto check = [&](const QImage &shot) {
        // The pixel loops need a whole number of device pixels per logical pixel, which holds for
        // scale factors 1 and 2.
        const int dpr = int(shot.devicePixelRatio());
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (kids[i].kind != panel::Kind::Image || !image(*w, std::string(kids[i].name))->isVisible())
                continue;
            const QRect box = boxOf(kids[i]);
            const QStringList &map = mapOf(kids[i].picture);
            for (int y = 0; y < box.height(); ++y) {
                for (int x = 0; x < box.width(); ++x) {
                    const QPoint at = box.topLeft() + QPoint(x, y);
                    bool covered = false;
                    // Only earlier entries can be in front, so the search stops at i. A hidden
                    // child covers nothing, which is how the red images come to be checked once
                    // the white ones are hidden.
                    for (std::size_t j = 0; j < i && !covered; ++j)
                        covered = boxOf(kids[j]).contains(at)
                                  && p->findChild<QWidget *>(nameOf(kids[j]))->isVisible();
                    if (covered)
                        continue;
                    // The map is indexed by row and then column. At scale 2, logical pixel (10, 5)
                    // must show this colour in device columns 20 and 21 of rows 10 and 11.
                    const QRgb want = maps::colour(map[y][x]);
                    // Each picture pixel is a block of identical device pixels.
                    for (int dy = 0; dy < dpr; ++dy)
                        for (int dx = 0; dx < dpr; ++dx)
                            if (shot.pixel(at.x() * dpr + dx, at.y() * dpr + dy) != want)
                                QFAIL(qPrintable(QStringLiteral("%1 pixel %2,%3 (device %4,%5) is %6")
                                                     .arg(nameOf(kids[i]))
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(dx)
                                                     .arg(dy)
                                                     .arg(shot.pixel(at.x() * dpr + dx, at.y() * dpr + dy), 0, 16)));
                }
            }
        }
    };

    // Makes sure the grab has the window's real resolution; otherwise the run at scale 2 would not
    // examine the doubled pixels.
    QCOMPARE(grabInner(p).devicePixelRatio(), w->devicePixelRatio());
    check(grabInner(p)); // the white images and the gate names
    // Label entries have a picture field as well, so the kind is tested before an image is looked
    // up. Image8 stays because its name ends in neither w nor r: it belongs to no pair, and hiding
    // it would uncover no red image.
    for (const panel::Child &c : kids)
        if (c.picture == SmallPicture::WhiteLamp || c.picture == SmallPicture::WhiteSquare)
            if (c.kind == panel::Kind::Image && c.name != "Image8")
                image(*w, std::string(c.name))->hide();
    check(grabInner(p)); // the red images behind them
}

QTEST_MAIN(TestPanel)
#include "test_panel.moc"
