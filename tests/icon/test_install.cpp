// `cmake --install` into an empty prefix: the executable, the desktop entry
// and the two hicolor icons, and that the entry leads to both.
//
// Set by the build: CMAKE_COMMAND, BUILD_DIR, BINDIR and DATADIR (relative
// to the prefix), EXECUTABLE (the program's file name).

#include "application.h"
#include "icon_maps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The keys of the [Desktop Entry] group; empty if the group is missing.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QFile f(path);
    QMap<QString, QString> keys;
    // An unreadable file gives the same empty map as a missing group, so a caller needs only one
    // isEmpty check.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Any other group header ends the reading, so a Name or Exec from a later group cannot
        // overwrite the main one. Values are cut at the first '=' only: "Exec=a b=c" gives key
        // "Exec" and value "a b=c". A repeated key keeps its last value.
        if (line.startsWith(u'['))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

} // namespace

// Installs once in initTestCase; the other slots only read the result. The prefix lives as long as
// the test object and is deleted with it.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }
    QString dataPath(const QString &relative) const { return installed(QStringLiteral(DATADIR "/") + relative); }

private slots:
    void initTestCase()
    {
        prepareApplication();
        QVERIFY(m_prefix.isValid());
        QProcess install;
        // Error output is merged in, so the readAll below shows why an install failed.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                       m_prefix.path()});
        // No time limit. False here mostly means that cmake did not start, which errorString
        // explains; a failed install is caught by the exit code below.
        QVERIFY2(install.waitForFinished(-1), qPrintable(install.errorString()));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void executable()
    {
        const QFileInfo exe(installed(QStringLiteral(BINDIR "/" EXECUTABLE)));
        QVERIFY2(exe.isFile(), qPrintable(exe.filePath()));
        QVERIFY(exe.isExecutable());
    }

    // The entry the running program names, and what it points to.
    void desktopEntryLeadsToProgramAndIcon()
    {
        // The path is built from the name the program reports, so a renamed entry file or a
        // changed name in the program fails here as a missing entry.
        const QString entryPath =
            dataPath(QStringLiteral("applications/") + QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
        const QMap<QString, QString> entry = desktopEntry(entryPath);
        QVERIFY2(!entry.isEmpty(), qPrintable(entryPath));
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Brivane"));

        // Only the first word counts: "prog %f" would give "prog". It must equal the bare file
        // name, so a full path or a quoted name in Exec fails.
        const QString program = entry.value(QStringLiteral("Exec")).section(u' ', 0, 0);
        QCOMPARE(program, QStringLiteral(EXECUTABLE));
        QVERIFY(QFileInfo(installed(QStringLiteral(BINDIR "/") + program)).isExecutable());

        // The value must be a bare icon name, since the size folder and ".png" are added below;
        // "x.png" would be looked up as "x.png.png".
        const QString icon = entry.value(QStringLiteral("Icon"));
        QVERIFY(!icon.isEmpty());
        for (const char *size : {"16x16", "32x32"}) {
            const QString png = dataPath(QStringLiteral("icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), icon));
            QVERIFY2(QFileInfo(png).isFile(), qPrintable(png));
        }
        // The list is compared item by item, so a longer word containing "Education" does not
        // count, and a closing ';' only adds an empty item.
        QVERIFY(entry.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Education")));
    }

    void hicolorIcons_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16x16") << 16;
        QTest::newRow("32x32") << 32;
    }

    // Each size from its own drawing, transparency kept.
    void hicolorIcons()
    {
        QFETCH(int, size);
        // One arg call fills both %1 marks: 16 gives "16x16".
        const QString png = dataPath(QStringLiteral("icons/hicolor/%1x%1/apps/brivane.png").arg(size));
        const QImage image(png);
        QVERIFY2(!image.isNull(), qPrintable(png));
        // The size is compared before the pixels, so the large drawing in the small folder is
        // reported as "size 32 x 32, expected 16 x 16".
        const QString diff = icon_maps::difference(image, icon_maps::map(size));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
