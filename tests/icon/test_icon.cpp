// The program icon as the running program holds it: two drawings, each
// pixel as drawn, and the same icon on every window.

#include "application.h"
#include "brivane.h"
#include "hlp.h"
#include "icon_maps.h"
#include "informa.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace icon_maps;

class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void holdsTwoDrawings()
    {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QCOMPARE(sizes.size(), 2);
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(16, 16)));
    }

    void everyPixel_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("32 x 32") << 32;
        QTest::newRow("16 x 16") << 16;
    }

    // At its own size each drawing comes back exactly, not scaled from the other.
    void everyPixel()
    {
        QFETCH(int, size);
        const QImage image = QApplication::windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        const QString diff = difference(image, map(size));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void colourCounts_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("counts");
        // blue, white, red, grey, light grey, transparent
        const QString letters = QStringLiteral("B.RGL-");
        QTest::newRow("32 x 32") << 32 << letters << QList<int>{191, 220, 169, 72, 10, 362};
        QTest::newRow("16 x 16") << 16 << letters << QList<int>{51, 55, 38, 24, 2, 86};
    }

    void colourCounts()
    {
        QFETCH(int, size);
        QFETCH(QString, letters);
        QFETCH(QList<int>, counts);
        QMap<QChar, int> expected;
        for (int i = 0; i < letters.size(); ++i)
            expected[letters[i]] = counts[i];
        const QImage image = QApplication::windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(letterCounts(image), expected);
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Brivane") << QStringLiteral("Brivane");
        QTest::newRow("hlp") << QStringLiteral("hlp");
        QTest::newRow("Informa") << QStringLiteral("Informa");
    }

    // The windows set no icon of their own: each shows the program's, at both sizes.
    void everyWindow()
    {
        QFETCH(QString, window);
        Brivane main;
        std::unique_ptr<QWidget> other;
        if (window == u"hlp")
            other = std::make_unique<hlp>(&main);
        else if (window == u"Informa")
            other = std::make_unique<Informa>();
        const QWidget *w = other ? other.get() : &main;

        for (const int size : {16, 32}) {
            const QImage image = w->windowIcon().pixmap(QSize(size, size), 1.0).toImage();
            const QString diff = difference(image, map(size));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 x %1: ").arg(size) + diff));
        }
    }
};

QTEST_MAIN(TestIcon)
#include "test_icon.moc"
