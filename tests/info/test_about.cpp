// The about window as the user meets it: opened by "à propos", its orange
// panel and the panel's children, its focus and keys, and "OK".

#include "support.h"

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

using namespace info;

namespace {

QFrame *panelOf(const Informa &window)
{
    return window.findChild<QFrame *>(QStringLiteral("Picture1"));
}

constexpr QRgb orange = 0xFFFFC080;

// A child of the panel as the layout gives it, places and sizes in twips from
// the panel's inner corner. A null caption is one the program chooses.
struct Child
{
    const char *name;
    const char *caption;
    int left, top, width, height;
    const char *family; // null: the default control font
    double points;
    bool bold, italic;
    Qt::Alignment align;
};

constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment left = Qt::AlignLeft;

// Front to back.
const Child panelLayout[] = {
    {"Command1", "OK", 2040, 3480, 1215, 495, nullptr, 8.25, false, false, {}},
    {"Label1", "BRIVANE  ", 90, 120, 4935, 375, "Times New Roman", 18, true, false, centre},
    {"Label2", "_____________________________", 360, 510, 4335, 255, nullptr, 8.25, false, false, centre},
    {"Label3", "", 360, 1440, 4335, 255, nullptr, 8.25, false, false, left},
    {"Label4", nullptr, 360, 960, 4335, 495, "Times New Roman", 12, true, true, centre},
    {"Label5", "par Palorin", 360, 1680, 4335, 495, "Times New Roman", 12, true, false, centre},
    {"Label6", "", 360, 2760, 4335, 255, nullptr, 8.25, false, false, centre},
    {"Label7", "Quorel", 360, 2160, 4335, 615, "Times New Roman", 18, true, false, centre},
    {"Label8", "", 360, 720, 4335, 255, nullptr, 8.25, false, false, left},
    {"Label9", nullptr, 360, 3000, 4335, 375, "MS Sans Serif", 9.75, true, true, centre},
};

QRect placeOf(const Child &c, const QFrame *panel)
{
    return QRect(px(c.left), px(c.top), px(c.width), px(c.height))
        .translated(panel->contentsRect().topLeft());
}

// The panel's child widgets, front to back.
QStringList frontToBack(const QFrame *panel)
{
    QStringList names;
    for (const QObject *o : panel->children())
        if (o->isWidgetType())
            names.prepend(o->objectName());
    return names;
}

// The span of columns holding dark pixels; {-1, -1} if there are none.
std::pair<int, int> inkColumns(const QImage &image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

enum class Press { Click, Space, Return, Enter };

} // namespace

class TestAbout : public InfoTest
{
    Q_OBJECT

private slots:
    void aProposOpensTheWindow();
    void panelChildren_data();
    void panelChildren();
    void frontToBackOrder();
    void chosenCaptions();
    void titleCentredWithItsBlanks();
    void focusAndKeys_data();
    void focusAndKeys();
    void okOnlyHides();
    void reopensWhereLeft();
    void resizingMovesNothing();
};

void TestAbout::aProposOpensTheWindow()
{
    Informa *a = aPropos();
    QVERIFY(a);
    QVERIFY(a->isVisible());
    // The window keeps the default background; it shows below the panel.
    QCOMPARE(a->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));

    const QFrame *p = panelOf(*a);
    QVERIFY(p);
    QCOMPARE(a->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly),
             QList<QWidget *>{const_cast<QFrame *>(p)});
    QCOMPARE(p->geometry(), QRect(0, 0, 345, 273));
    QCOMPARE(p->frameShape(), QFrame::Panel);
    QCOMPARE(p->frameShadow(), QFrame::Sunken);
    QCOMPARE(p->frameWidth(), 2);
    QCOMPARE(p->contentsRect(), QRect(2, 2, 341, 269));
    QVERIFY(p->autoFillBackground());
    QCOMPARE(p->palette().color(QPalette::Window), QColor(orange));
    // The panel is first in the tab order.
    QCOMPARE(QApplication::focusWidget(), p);

    // What the screen shows: orange inside the border, the window's own
    // colour in the strip below the panel.
    const QImage shot = a->grab().toImage();
    QCOMPARE(shot.pixelColor(100, 20), QColor(orange));
    QCOMPARE(shot.pixelColor(100, 273), QApplication::palette().color(QPalette::Window));
}

void TestAbout::panelChildren_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(panelLayout)); ++i)
        QTest::newRow(panelLayout[i].name) << i;
}

void TestAbout::panelChildren()
{
    QFETCH(int, row);
    const Child &c = panelLayout[row];
    Informa *a = aPropos();
    QVERIFY(a);
    const QFrame *p = panelOf(*a);
    QWidget *child = p->findChild<QWidget *>(QLatin1String(c.name), Qt::FindDirectChildrenOnly);
    QVERIFY(child);
    QCOMPARE(child->geometry(), placeOf(c, p));

    const QFont f = child->font();
    if (c.family) {
        QCOMPARE(f.family(), QLatin1String(c.family));
        QCOMPARE(f.pointSizeF(), c.points);
        QCOMPARE(f.weight(), c.bold ? QFont::Bold : QFont::Normal);
        QCOMPARE(f.italic(), c.italic);
    } else {
        QCOMPARE(f, controlFont());
    }
    QVERIFY(!f.underline() && !f.strikeOut());

    if (auto *ok = qobject_cast<QPushButton *>(child)) {
        QCOMPARE(ok->text(), QLatin1String(c.caption));
        return;
    }
    auto *label = qobject_cast<QLabel *>(child);
    QVERIFY(label);
    if (c.caption)
        QCOMPARE(label->text(), QString::fromUtf8(c.caption));
    QCOMPARE(label->alignment(), Qt::AlignTop | c.align);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QCOMPARE(label->margin(), 0);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // Opaque orange, text in the desktop's button-text colour.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(orange));
    QCOMPARE(label->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::ButtonText));
    // One line that fits its box.
    QVERIFY(!label->text().contains(u'\n'));
    QVERIFY2(QFontMetrics(f).horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->text()));
}

void TestAbout::frontToBackOrder()
{
    Informa *a = aPropos();
    QVERIFY(a);
    const QFrame *p = panelOf(*a);
    QStringList expected;
    for (const Child &c : panelLayout)
        expected << QLatin1String(c.name);
    QCOMPARE(frontToBack(p), expected);

    // Where two boxes overlap, the one listed first is on top.
    int overlaps = 0;
    for (std::size_t i = 0; i < std::size(panelLayout); ++i)
        for (std::size_t j = i + 1; j < std::size(panelLayout); ++j) {
            const QRect both = placeOf(panelLayout[i], p) & placeOf(panelLayout[j], p);
            if (both.isEmpty())
                continue;
            ++overlaps;
            QCOMPARE(p->childAt(both.center())->objectName(), QLatin1String(panelLayout[i].name));
        }
    QVERIFY(overlaps > 0);
}

void TestAbout::chosenCaptions()
{
    Informa *a = aPropos();
    QVERIFY(a);
    const QFrame *p = panelOf(*a);
    const QString tool = p->findChild<QLabel *>(QStringLiteral("Label4"))->text();
    QVERIFY2(tool.contains(QStringLiteral("Qt 6")), qPrintable(tool));
    QVERIFY2(tool.endsWith(QStringLiteral("2001")), qPrintable(tool));
    // An address of a domain reserved for examples: nobody's real one.
    const QString mail = p->findChild<QLabel *>(QStringLiteral("Label9"))->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9.]+@example\\.(org|com|net)$"))
                 .match(mail).hasMatch(),
             qPrintable(mail));
}

void TestAbout::titleCentredWithItsBlanks()
{
    Informa *a = aPropos();
    QVERIFY(a);
    QLabel *title = panelOf(*a)->findChild<QLabel *>(QStringLiteral("Label1"));
    const QImage shot = title->grab().toImage();
    const auto [first, last] = inkColumns(shot);
    QVERIFY(first >= 0);

    // The whole caption, blanks included, is centred: the name starts where a
    // centred "BRIVANE  " starts, half the two blanks left of a centred name.
    const QFontMetrics m(title->font());
    const int withBlanks = (title->width() - m.horizontalAdvance(title->text())) / 2;
    const int nameOnly = (title->width() - m.horizontalAdvance(QStringLiteral("BRIVANE"))) / 2;
    QVERIFY(nameOnly - withBlanks >= 4);
    QVERIFY2(qAbs(first - withBlanks) <= 2,
             qPrintable(QStringLiteral("ink from %1, expected about %2").arg(first).arg(withBlanks)));
}

void TestAbout::focusAndKeys_data()
{
    QTest::addColumn<Press>("how");
    QTest::newRow("clicked") << Press::Click;
    QTest::newRow("Tab, Space") << Press::Space;
    QTest::newRow("Tab, Return") << Press::Return;
    QTest::newRow("Tab, Enter") << Press::Enter;
}

void TestAbout::focusAndKeys()
{
    QFETCH(Press, how);
    Informa *a = aPropos();
    QVERIFY(a);
    const QFrame *p = panelOf(*a);
    QPushButton *ok = button(*a);
    QCOMPARE(QApplication::focusWidget(), p);
    // On the panel, Enter and Esc do not press "OK".
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space})
        press(k);
    QVERIFY(a->isVisible());
    QCOMPARE(QApplication::focusWidget(), p);

    if (how == Press::Click) {
        clickOn(ok);
    } else {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        press(how == Press::Space ? Qt::Key_Space
                                  : how == Press::Return ? Qt::Key_Return : Qt::Key_Enter);
    }
    QVERIFY(a->isHidden());
    QCOMPARE(windowsOf<Informa>(), QList<Informa *>{a});

    // Opened again, the focus is on "OK".
    QCOMPARE(aPropos(), a);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestAbout::okOnlyHides()
{
    Informa *a = aPropos();
    QVERIFY(a);
    const QString title = w->windowTitle();
    clickOn(button(*a));
    QVERIFY(a->isHidden());
    // The main window is not made active.
    QVERIFY(QApplication::activeWindow() != w.get());
    QCOMPARE(w->windowTitle(), title);
}

void TestAbout::reopensWhereLeft()
{
    Informa *a = aPropos();
    QVERIFY(a);
    // A second "à propos" while it is open: the same window, active.
    action(*w, "inf")->trigger();
    QCOMPARE(aPropos(), a);
    QCOMPARE(windowsOf<Informa>().size(), 1);
    QCOMPARE(QApplication::activeWindow(), a);

    // Moved and resized by the user, then hidden: it opens again as left.
    const QRect moved(300, 200, 420, 310);
    a->setGeometry(moved);
    QTRY_COMPARE(clientOnScreen(*a), moved);
    clickOn(button(*a));
    QVERIFY(a->isHidden());
    QCOMPARE(aPropos(), a);
    QCOMPARE(clientOnScreen(*a), moved);
    QCOMPARE(panelOf(*a)->geometry(), QRect(0, 0, 345, 273));
    QCOMPARE(windowsOf<Informa>().size(), 1);
}

void TestAbout::resizingMovesNothing()
{
    Informa *a = aPropos();
    QVERIFY(a);
    auto places = [a] {
        QList<QRect> r;
        for (const QWidget *c : a->findChildren<QWidget *>())
            r << c->geometry();
        return r;
    };
    const QList<QRect> before = places();
    for (QSize size : {QSize(150, 100), QSize(800, 600)}) {
        a->resize(size);
        QTRY_COMPARE(a->size(), size);
        QCOMPARE(places(), before);
    }
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
