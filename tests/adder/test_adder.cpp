// The adder seen through its window: input squares clicked as a user would,
// lamps and digits read back from the panel.

#include "support.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

using namespace support;

namespace {

// What the panel shows of the result: every lamp and every result digit.
QStringList resultView(const Brivane &w)
{
    QStringList view;
    for (const NamedSignal &s : stageSignals)
        view << QStringLiteral("%1=%2").arg(QLatin1String(s.name)).arg(lampValue(w, s.name));
    for (const char *d : resultDigits)
        view << QStringLiteral("%1=%2").arg(QLatin1String(d), label(w, d)->text());
    return view;
}

// Records the order in which the panel's images are shown and hidden.
class VisibilityLog : public QObject
{
public:
    explicit VisibilityLog(const Brivane &w)
    {
        for (Image *i : panelOf(w)->findChildren<Image *>())
            i->installEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            events << (e->type() == QEvent::Show ? "show " : "hide ") + o->objectName();
        return false;
    }
};

} // namespace

class TestAdder : public MainWindowTest
{
    Q_OBJECT

private slots:
    void opensWithEverythingWhite();
    void workedCases_data();
    void workedCases();
    void firstClickOfA0();
    void secondClickFlipsBack();
    void doubleClickCountsAsTwoClicks();
    void everyPairAddsUp();
    void resultDependsOnlyOnTheBits();
    void everyRunRewritesEveryLampAndDigit();
    void calculLeavesInputsAndCarryInputAlone();
    void displayIsWrittenInStageOrderWhiteFirst();
    void clicksElsewhereChangeNothing_data();
    void clicksElsewhereChangeNothing();
    void onlyTheLeftButtonFlipsABit();
};

void TestAdder::opensWithEverythingWhite()
{
    // Both images of every pair are visible; the white one, in front, shows.
    const DiagramPanel *p = panelOf(*w);
    for (Image *i : p->findChildren<Image *>())
        QVERIFY2(i->isVisible(), qPrintable(i->objectName()));
    for (const NamedSignal &s : stageSignals) {
        const Image *white = image(*w, std::string(s.name) + 'w');
        QCOMPARE(p->childAt(white->geometry().center()), white);
    }
    for (const NamedSignal &s : inputBits) {
        const Image *white = image(*w, "entr_" + std::string(s.name) + 'w');
        QCOMPARE(p->childAt(white->geometry().center()), white);
    }
    for (const char *d : resultDigits)
        QVERIFY2(label(*w, d)->text().isEmpty(), d);
    for (const char *d : inputDigits)
        QVERIFY2(label(*w, d)->text().isEmpty(), d);
    QCOMPARE(label(*w, "lab_rn0_1")->text(), QStringLiteral("0"));

    const AdderState &st = w->state();
    for (const NamedSignal &s : stageSignals)
        QCOMPARE(value(st.*s.member), 0);
    for (const NamedSignal &s : inputBits)
        QCOMPARE(value(st.*s.member), 0);
    QCOMPARE(value(st.rn0_1), 0);
}

void TestAdder::workedCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    // Per stage 0..3, the signals C Ra Rb S Rn.
    QTest::addColumn<QStringList>("gates");
    QTest::addColumn<QString>("result"); // Rn S3 S2 S1 S0

    QTest::newRow("11 + 9 (the help's example)")
        << QStringList{"a0", "a1", "a3", "b0", "b3"}
        << QStringList{"01001", "10101", "00010", "01001"} << "10100";
    QTest::newRow("15 + 15")
        << QStringList{"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3"}
        << QStringList{"01001", "01011", "01011", "01011"} << "11110";
    QTest::newRow("15 + 1, the carry ripples through")
        << QStringList{"a0", "a1", "a2", "a3", "b0"}
        << QStringList{"01001", "10101", "10101", "10101"} << "10000";
    QTest::newRow("0 + 0 by clicking a square twice")
        << QStringList{"b2", "b2"} << QStringList{"00000", "00000", "00000", "00000"}
        << "00000";
    QTest::newRow("a single click on A0")
        << QStringList{"a0"} << QStringList{"10010", "00000", "00000", "00000"} << "00001";
}

void TestAdder::workedCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, gates);
    QFETCH(QString, result);

    for (const QString &c : clicks)
        clickSquare(*w, c.toStdString());

    const AdderState &st = w->state();
    for (std::size_t i = 0; i < stageSignals.size(); ++i) {
        const NamedSignal &s = stageSignals[i];
        const int expected = gates[qsizetype(i / 5)][qsizetype(i % 5)].digitValue();
        QCOMPARE(value(st.*s.member), expected);
        QCOMPARE(lampValue(*w, s.name), expected);
    }
    const QString shown = label(*w, "lab_rn3")->text() + label(*w, "Lab_s3")->text()
                          + label(*w, "Lab_s2")->text() + label(*w, "Lab_s1")->text()
                          + label(*w, "Lab_s0")->text();
    QCOMPARE(shown, result);
    // The carry digits show the carries of every stage.
    for (int n = 0; n < 3; ++n)
        QCOMPARE(label(*w, resultDigits[std::size_t(4 + n)])->text(), gates[n].right(1));
}

void TestAdder::firstClickOfA0()
{
    clickSquare(*w, "a0");
    QVERIFY(!image(*w, "entr_a0w")->isVisible());
    QVERIFY(image(*w, "entr_a0r")->isVisible());
    QCOMPARE(value(w->state().a0), 1);
    QCOMPARE(label(*w, "Lab_a0")->text(), QStringLiteral("1"));
    // The seven other inputs were never clicked: their digits stay empty and
    // their squares keep both images.
    for (const char *d : inputDigits)
        if (QLatin1String(d) != QLatin1String("Lab_a0"))
            QVERIFY2(label(*w, d)->text().isEmpty(), d);
    QVERIFY(image(*w, "entr_b0w")->isVisible() && image(*w, "entr_b0r")->isVisible());
}

void TestAdder::secondClickFlipsBack()
{
    clickSquare(*w, "b1");
    clickSquare(*w, "b1");
    QVERIFY(image(*w, "entr_b1w")->isVisible());
    QVERIFY(!image(*w, "entr_b1r")->isVisible());
    QCOMPARE(value(w->state().b1), 0);
    QCOMPARE(label(*w, "Lab_b1")->text(), QStringLiteral("0"));
    for (const char *d : resultDigits)
        QCOMPARE(label(*w, d)->text(), QStringLiteral("0"));
}

void TestAdder::doubleClickCountsAsTwoClicks()
{
    // The toolkit reports a fast double click as two presses: the first lands
    // on the white image, the second on the red one now shown in its place.
    const Image *white = image(*w, "entr_a2w");
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                       white->mapTo(w.get(), white->rect().center()));
    QCOMPARE(value(w->state().a2), 0);
    QCOMPARE(label(*w, "Lab_a2")->text(), QStringLiteral("0"));
    QVERIFY(image(*w, "entr_a2w")->isVisible());
    QVERIFY(!image(*w, "entr_a2r")->isVisible());
}

void TestAdder::everyPairAddsUp()
{
    // 0 + 0 is reached by a click back and forth; the others by flipping bits.
    clickSquare(*w, "a0");
    clickSquare(*w, "a0");
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            enter(*w, a, b);
            const AdderState &st = w->state();
            const int sum = 16 * value(st.rn3) + 8 * value(st.s3) + 4 * value(st.s2)
                            + 2 * value(st.s1) + value(st.s0);
            QCOMPARE(sum, a + b);

            // Each gate output is its gate's function of its operands.
            Bit carry = st.rn0_1;
            const std::array<std::array<Bit, 7>, 4> stages = {{
                {st.a0, st.b0, st.c0, st.ra0, st.rb0, st.s0, st.rn0},
                {st.a1, st.b1, st.c1, st.ra1, st.rb1, st.s1, st.rn1},
                {st.a2, st.b2, st.c2, st.ra2, st.rb2, st.s2, st.rn2},
                {st.a3, st.b3, st.c3, st.ra3, st.rb3, st.s3, st.rn3},
            }};
            for (const auto &g : stages) {
                const int x = value(g[0]), y = value(g[1]), cin = value(carry);
                QCOMPARE(value(g[2]), x ^ y);
                QCOMPARE(value(g[3]), x & y);
                QCOMPARE(value(g[4]), value(g[2]) & cin);
                QCOMPARE(value(g[5]), value(g[2]) ^ cin);
                QCOMPARE(value(g[6]), value(g[4]) | value(g[3]));
                carry = g[6];
            }
            for (const NamedSignal &s : stageSignals)
                QCOMPARE(lampValue(*w, s.name), value(st.*s.member));
            const std::array<Bit, 8> digits = {st.s0, st.s1, st.s2, st.s3,
                                               st.rn0, st.rn1, st.rn2, st.rn3};
            for (std::size_t i = 0; i < digits.size(); ++i)
                QCOMPARE(label(*w, resultDigits[i])->text(), QString::number(value(digits[i])));
        }
    }
}

void TestAdder::resultDependsOnlyOnTheBits()
{
    // The same two words reached along different roads look the same.
    QRandomGenerator rng(20011);
    for (int round = 0; round < 20; ++round) {
        const int a = int(rng.bounded(16)), b = int(rng.bounded(16));
        enter(*w, a, b);
        const QStringList direct = resultView(*w);

        // Wander off through other values and come back in a shuffled order.
        std::vector<std::string> squares;
        for (const NamedSignal &s : inputBits)
            squares.push_back(s.name);
        for (int step = 0; step < 12; ++step)
            clickSquare(*w, squares[rng.bounded(quint32(squares.size()))]);
        enter(*w, int(rng.bounded(16)), int(rng.bounded(16)));
        std::shuffle(squares.begin(), squares.end(), *QRandomGenerator::global());
        for (const std::string &s : squares) {
            clickSquare(*w, s);
            clickSquare(*w, s);
        }
        enter(*w, a, b);
        QCOMPARE(resultView(*w), direct);
    }
}

void TestAdder::everyRunRewritesEveryLampAndDigit()
{
    enter(*w, 0b1011, 0b1001);
    const QStringList expected = resultView(*w);

    // Spoil every lamp and result digit, then flip a bit that changes no
    // result and flip it back: everything is written again, changed or not.
    for (const NamedSignal &s : stageSignals) {
        image(*w, std::string(s.name) + 'w')->setVisible(false);
        image(*w, std::string(s.name) + 'r')->setVisible(false);
    }
    for (const char *d : resultDigits)
        label(*w, d)->setText(QStringLiteral("?"));
    w->calcul();
    QCOMPARE(resultView(*w), expected);
}

void TestAdder::calculLeavesInputsAndCarryInputAlone()
{
    enter(*w, 0b0101, 0b0011);
    // Give what calcul must not touch a look no run of it would produce.
    image(*w, "Image8")->setVisible(false);
    label(*w, "lab_rn0_1")->setText(QStringLiteral("x"));
    label(*w, "Lab_a2")->setText(QStringLiteral("y"));
    image(*w, "entr_b3r")->setVisible(true);
    const AdderState before = w->state();

    w->calcul();

    QVERIFY(!image(*w, "Image8")->isVisible());
    QCOMPARE(label(*w, "lab_rn0_1")->text(), QStringLiteral("x"));
    QCOMPARE(label(*w, "Lab_a2")->text(), QStringLiteral("y"));
    QVERIFY(image(*w, "entr_b3w")->isVisible() && image(*w, "entr_b3r")->isVisible());
    const AdderState &after = w->state();
    for (const NamedSignal &s : inputBits)
        QCOMPARE(value(after.*s.member), value(before.*s.member));
    QCOMPARE(value(after.rn0_1), 0);
}

void TestAdder::displayIsWrittenInStageOrderWhiteFirst()
{
    // From the opening look (both images of every lamp visible) one run hides
    // one image per lamp, so the hide events give the order of the lamps.
    VisibilityLog log(*w);
    w->calcul();
    QStringList lamps;
    for (const QString &e : log.events) {
        QVERIFY2(e.startsWith("hide "), qPrintable(e));
        lamps << e.mid(5).chopped(1);
    }
    QStringList expected;
    for (const NamedSignal &s : stageSignals)
        expected << QLatin1String(s.name);
    // Per stage the lamps are written C, Ra, Rb, S, Rn.
    QCOMPARE(lamps, expected);

    // Turning lamps from 1 to 0 and back: the white image is set first.
    enter(*w, 0b1111, 0b1111);
    log.events.clear();
    enter(*w, 0b0000, 0b1111);
    for (qsizetype i = 0; i + 1 < log.events.size(); ++i) {
        const QString &e = log.events[i];
        if (e.endsWith('r') && e.startsWith("hide ") && !e.contains("entr_")) {
            const QString white = "show " + e.mid(5).chopped(1) + 'w';
            QVERIFY2(log.events.indexOf(white) >= 0 && log.events.indexOf(white) < i,
                     qPrintable(e));
        }
    }
}

void TestAdder::clicksElsewhereChangeNothing_data()
{
    QTest::addColumn<QString>("child");
    for (const char *name : {"c0w", "ra0w", "rb0w", "s0w", "rn0w", "c3w", "rn3w", "Image8",
                             "lab_rn0_1", "Lab_a0", "Lab_s2", "lab_rn3", "Label1", "Label4",
                             "Label6", "Image1", "Image3", "Image4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAdder::clicksElsewhereChangeNothing()
{
    QFETCH(QString, child);
    enter(*w, 0b0110, 0b0011);
    const QStringList before = resultView(*w);
    const AdderState st = w->state();

    const DiagramPanel *p = panelOf(*w);
    const QWidget *c = p->findChild<QWidget *>(child);
    QVERIFY(c);
    clickAt(*w, c->geometry().center() - p->origin());
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                       windowPoint(*w, c->geometry().center() - p->origin()));

    QCOMPARE(resultView(*w), before);
    for (const NamedSignal &s : inputBits)
        QCOMPARE(value(w->state().*s.member), value(st.*s.member));
}

void TestAdder::onlyTheLeftButtonFlipsABit()
{
    clickSquare(*w, "a1");
    const Image *red = image(*w, "entr_a1r");
    const QPoint centre = red->geometry().center() - panelOf(*w)->origin();
    clickAt(*w, centre, Qt::RightButton);
    clickAt(*w, centre, Qt::MiddleButton);
    QCOMPARE(value(w->state().a1), 1);
    QVERIFY(red->isVisible());
}

QTEST_MAIN(TestAdder)
#include "test_adder.moc"
