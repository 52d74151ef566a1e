// The executable's resources: the resource script compiled with the MinGW
// resource compiler and read back, and the .ico file the build writes.
//
// Set by the build: WINDRES, CPP (the preprocessor windres runs), RC_FILE,
// ICON_DIR (where the build writes the icon files), PROJECT_VERSION.

#include "icon_maps.h"
#include "win_resources.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace winres;

namespace {

// Windows' predefined resource type numbers, as they stand in the type field of a .res entry.
constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int rtVersion = 16;
constexpr int neutral = 0;
constexpr int french = 0x040C;

// A file that cannot be opened reads as empty. readIconDirectory then reports an error, but
// readRes returns an empty list, so the failure first shows in resourceTable.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads low byte first: BD 04 EF FE gives 0xFEEF04BD. Past the end it returns 0 without a sign, so
// check the size of the data before relying on a zero.
std::uint32_t word32(const QByteArray &b, int at)
{
    Cursor c(b, at);
    return c.u32();
}

} // namespace

// Compiles and parses the script once in initTestCase, then checks the parsed list. Slots run in
// the order they are declared, and this matters: versionFixedPart fills m_versionRoot, which
// versionBlocks and versionStrings read, so neither of these passes when run alone.
class TestResources : public QObject
{
    Q_OBJECT

    QList<Resource> m_resources;

    // Ignores the language and returns the first match in file order, or null. The pointer goes
    // into m_resources, so it holds only while that list is left unchanged.
    const Resource *find(int type, int name) const
    {
        for (const Resource &r : m_resources)
            if (r.type.number == type && r.name.number == name)
                return &r;
        return nullptr;
    }

    std::optional<VersionNode> m_versionRoot;

private slots:
    void initTestCase()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString res = dir.filePath(QStringLiteral("brivane.res"));
        QProcess windres;
        windres.setProcessChannelMode(QProcess::MergedChannels);
        // "-O res" asks for the .res layout that readRes parses, not an object file; code page
        // 65001 makes windres read the script as UTF-8.
        windres.start(QStringLiteral(WINDRES),
                      {QStringLiteral("--preprocessor=" CPP), QStringLiteral("-c"), QStringLiteral("65001"),
                       QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-I"), QStringLiteral(ICON_DIR),
                       QStringLiteral("-i"), QStringLiteral(RC_FILE), QStringLiteral("-o"), res});
        QVERIFY2(windres.waitForFinished(-1), qPrintable(windres.errorString()));
        QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
                 windres.readAll().constData());

        QString error;
        // Parsed here because the temporary directory, and the .res file with it, is gone when
        // this slot returns.
        const auto list = readRes(readAll(res), &error);
        QVERIFY2(list, qPrintable(error));
        m_resources = *list;
    }

    // Exactly these four, nothing else: no string table, manifest or other.
    void resourceTable()
    {
        using Row = std::tuple<int, int, int>;
        QList<Row> found;
        for (const Resource &r : m_resources) {
            // A resource with a text name has number -1, which would say little in the table
            // below, so it is reported by its name first.
            QVERIFY2(r.type.number >= 0 && r.name.number >= 0,
                     qPrintable(QStringLiteral("named resource %1 %2").arg(r.type.toString(), r.name.toString())));
            found.append({r.type.number, r.name.number, r.language});
        }
        // Sorted by type, then name, then language, so the order in the file does not matter; the
        // expected rows must be written in that same order.
        std::sort(found.begin(), found.end());
        const QList<Row> expected = {{rtIcon, 30001, neutral},
                                     {rtIcon, 30002, neutral},
                                     {rtGroupIcon, 1, neutral},
                                     {rtVersion, 1, french}};
        QCOMPARE(found, expected);
    }

    void iconGroup()
    {
        const Resource *group = find(rtGroupIcon, 1);
        const Resource *big = find(rtIcon, 30001);
        const Resource *small = find(rtIcon, 30002);
        QVERIFY(group && big && small);
        QString error;
        // false selects 2-byte ids, and the reader then also demands that the entries fill the
        // data exactly: 6 + 2 * 14 = 34 bytes.
        const auto dir = readIconDirectory(group->data, false, &error);
        QVERIFY2(dir, qPrintable(error));
        QCOMPARE(dir->reserved, 0);
        QCOMPARE(dir->type, 1);
        // Fields in order: width, height, colours, reserved, planes, bits, bytes, id. The byte
        // counts come from the icons themselves. With a full palette the large one has 40 + 64 +
        // (16 + 4) * 32 = 744 bytes, the small one 40 + 64 + (8 + 4) * 16 = 296.
        const QList<IconEntry> expected = {
            {32, 32, 16, 0, 1, 4, int(big->data.size()), 30001},
            {16, 16, 16, 0, 1, 4, int(small->data.size()), 30002},
        };
        QCOMPARE(dir->entries, expected);
    }

    void iconImages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("size");
        QTest::newRow("30001") << 30001 << 32;
        QTest::newRow("30002") << 30002 << 16;
    }

    // Every pixel back from the 4-bit VGA palette and the mask; masked pixels black.
    void iconImages()
    {
        QFETCH(int, number);
        QFETCH(int, size);
        const Resource *r = find(rtIcon, number);
        QVERIFY(r);
        QString error;
        const auto image = readIconImage(r->data, &error);
        QVERIFY2(image, qPrintable(error));
        QCOMPARE(image->width, size);
        QCOMPARE(image->height, 2 * size);
        QCOMPARE(image->planes, 1);
        QCOMPARE(image->bitCount, 4);
        QCOMPARE(image->palette, vgaPalette);
        // Windows keeps the background where the mask is set and XORs the colour onto it, so any
        // colour but black would tint the transparent part.
        QCOMPARE(image->maskedNotBlack, 0);
        // Two pixels share a byte, the left one in the high half. In the second row of the large
        // map, x = 14 and 15 are "L.", palette indices 7 and 15, so byte 7 of that row is 0x7F.
        const QString diff = icon_maps::difference(image->image, icon_maps::map(size));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void versionFixedPart()
    {
        const Resource *r = find(rtVersion, 1);
        QVERIFY(r);
        QString error;
        // Reads the whole tree from offset 0 and keeps it for the two slots that follow.
        m_versionRoot = readVersionNode(r->data, 0, &error);
        QVERIFY2(m_versionRoot, qPrintable(error));
        const VersionNode &root = *m_versionRoot;
        QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
        QCOMPARE(root.type, 0);
        // Thirteen 4-byte words, read below at offsets 0 to 48. As the type is binary, the stored
        // length counts bytes, not UTF-16 units.
        QCOMPARE(root.value.size(), 52);
        const QByteArray &v = root.value;
        QCOMPARE(word32(v, 0), 0xFEEF04BDu); // signature
        QCOMPARE(word32(v, 4), 0x00010000u); // structure version
        QCOMPARE(word32(v, 8), 0x00010000u); // file version 1.0.0.0
        QCOMPARE(word32(v, 12), 0u);
        QCOMPARE(word32(v, 16), 0x00010000u); // product version 1.0.0.0
        QCOMPARE(word32(v, 20), 0u);
        QCOMPARE(word32(v, 24), 0u); // flags mask
        QCOMPARE(word32(v, 28), 0u); // flags
        QCOMPARE(word32(v, 32), 4u); // 32-bit Windows
        QCOMPARE(word32(v, 36), 1u); // application
        QCOMPARE(word32(v, 40), 0u); // subtype
        QCOMPARE(word32(v, 44), 0u); // date
        QCOMPARE(word32(v, 48), 0u);

        // The same version as the build's.
        const QStringList parts = QStringLiteral(PROJECT_VERSION).split(u'.');
        // Must come before the indexing below, which needs all four parts.
        QCOMPARE(parts.size(), 4);
        // Two parts are packed into each word, the first in the high half: "1.0" gives 1 << 16 | 0
        // = 0x00010000. A new project version therefore also needs the literal versions above
        // changed.
        const std::uint32_t ms = parts[0].toUInt() << 16 | parts[1].toUInt();
        const std::uint32_t ls = parts[2].toUInt() << 16 | parts[3].toUInt();
        QCOMPARE(word32(v, 8), ms);
        QCOMPARE(word32(v, 12), ls);
    }

    void versionBlocks()
    {
        QVERIFY(m_versionRoot);
        const VersionNode &root = *m_versionRoot;
        // The inner parentheses keep the macro from taking the comma in the braces as a separator
        // between its arguments. A mismatch leaves the slot, so the indexing below is reached only
        // with both children there.
        QCOMPARE(root.childKeys(), (QStringList{QStringLiteral("VarFileInfo"), QStringLiteral("StringFileInfo")}));

        const VersionNode &var = root.children[0];
        QCOMPARE(var.childKeys(), QStringList{QStringLiteral("Translation")});
        QCOMPARE(var.children[0].value, QByteArray::fromHex("0c04b004")); // 040C, 04B0

        const VersionNode &strings = root.children[1];
        // The key spells the Translation pair as hex text, language then code page. Programs build
        // it from that pair to find the strings, so the two must change together.
        QCOMPARE(strings.childKeys(), QStringList{QStringLiteral("040C04B0")});
    }

    void versionStrings()
    {
        // Checked again because this slot runs even when versionBlocks has failed.
        QVERIFY(m_versionRoot && m_versionRoot->children.size() == 2
                && m_versionRoot->children[1].children.size() == 1);
        const VersionNode &table = m_versionRoot->children[1].children[0];
        QList<std::pair<QString, QString>> found;
        for (const VersionNode &s : table.children) {
            // For text the stored length counts UTF-16 units, so the reader doubles it: "1.00"
            // with its NUL is 5 units, 10 bytes.
            QCOMPARE(s.type, 1);
            found.append({s.key, s.text()});
        }
        // Compared in file order, so moving a string in the script fails too. These version texts
        // are separate from the numbers in the fixed part.
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("ProductName"), QStringLiteral("Brivane")},
            {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
            {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
            {QStringLiteral("InternalName"), QStringLiteral("Brivane")},
            {QStringLiteral("OriginalFilename"), QStringLiteral("Brivane.exe")},
        };
        QCOMPARE(found, expected);
    }

    // The .ico for other tools: 32 x 32 first, and the very images of the executable.
    void icoFile()
    {
        const QByteArray ico = readAll(QStringLiteral(ICON_DIR "/brivane.ico"));
        QString error;
        // true selects 4-byte offsets and allows data after the directory, since the images follow
        // it.
        const auto dir = readIconDirectory(ico, true, &error);
        QVERIFY2(dir, qPrintable(error));
        QCOMPARE(dir->reserved, 0);
        QCOMPARE(dir->type, 1);
        QCOMPARE(dir->entries.size(), 2);
        const int numbers[] = {30001, 30002};
        for (int i = 0; i < 2; ++i) {
            const IconEntry &e = dir->entries[i];
            const Resource *r = find(rtIcon, numbers[i]);
            QVERIFY(r);
            QCOMPARE(e.width, i == 0 ? 32 : 16);
            QCOMPARE(e.height, e.width);
            QCOMPARE(e.colourCount, 16);
            QCOMPARE(e.planes, 1);
            QCOMPARE(e.bitCount, 4);
            // mid stops at the end of the file, so a cut-off image comes out shorter and fails the
            // comparison. This also checks the entry's offset and length.
            QCOMPARE(ico.mid(e.idOrOffset, e.bytes), r->data);
        }
    }
};

// No GUI application is needed: the images are only decoded in memory, never shown.
QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
