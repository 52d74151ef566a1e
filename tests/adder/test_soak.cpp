// Thousands of random clicks anywhere on the main window, seeded so that a
// failure can be replayed: the adder's invariants hold after every one.

#include "support.h"

#include <QApplication>
#include <QRandomGenerator>

using namespace support;

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void randomClicksKeepTheInvariants();
};

void TestSoak::randomClicksKeepTheInvariants()
{
    auto w = openMainWindow();
    QVERIFY(w);
    const quint32 seed = qEnvironmentVariableIsSet("BRIVANE_SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("BRIVANE_SOAK_SEED"))
                             : 4008u;
    QRandomGenerator rng(seed);
    bool evaluated = false;

    for (int i = 0; i < 10000; ++i) {
        const quint32 kind = rng.bounded(10u);
        // Half of the clicks fall around the column of input squares, where
        // they change something; the others anywhere on the window.
        const QPoint at = kind < 5 ? windowPoint(*w, QPoint(85 + int(rng.bounded(30)),
                                                            45 + int(rng.bounded(345))))
                                   : QPoint(int(rng.bounded(w->width())),
                                            int(rng.bounded(w->height())));
        const Qt::MouseButton button = kind == 0 ? Qt::RightButton : Qt::LeftButton;
        if (kind == 1)
            QTest::mouseDClick(w->windowHandle(), button, {}, at);
        else
            QTest::mouseClick(w->windowHandle(), button, {}, at);
        // A click on a menu title opens a drop-down; the next click elsewhere
        // closes it, as it would for a user.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();

        const AdderState &st = w->state();
        for (const NamedSignal &s : inputBits) {
            const std::string name(s.name);
            const bool white = image(*w, "entr_" + name + 'w')->isVisible();
            const bool red = image(*w, "entr_" + name + 'r')->isVisible();
            const QString digit = label(*w, "Lab_" + name)->text();
            if (digit.isEmpty()) {
                // Never clicked: both images shown, the bit still 0.
                QVERIFY(white && red);
                QCOMPARE(value(st.*s.member), 0);
            } else {
                QCOMPARE(red, !white);
                QCOMPARE(int(red), value(st.*s.member));
                QCOMPARE(digit, QString::number(value(st.*s.member)));
                evaluated = true;
            }
        }
        if (!evaluated)
            continue;
        int a = 0, b = 0;
        for (int n = 0; n < 4; ++n) {
            a |= value(st.*inputBits[std::size_t(n)].member) << n;
            b |= value(st.*inputBits[std::size_t(4 + n)].member) << n;
        }
        const int sum = 16 * value(st.rn3) + 8 * value(st.s3) + 4 * value(st.s2)
                        + 2 * value(st.s1) + value(st.s0);
        QCOMPARE(sum, a + b);
        for (const NamedSignal &s : stageSignals)
            QCOMPARE(lampValue(*w, s.name), value(st.*s.member));
        QCOMPARE(label(*w, "lab_rn0_1")->text(), QStringLiteral("0"));
        QVERIFY(image(*w, "Image8")->isVisible());
    }
    QVERIFY(evaluated);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
