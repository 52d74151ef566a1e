#pragma once
// Readers for the Windows formats the build writes: compiled resource files
// (.res), icon images (BITMAPINFOHEADER + palette + XOR and AND masks), icon
// group directories, .ico files and version blocks. Each reader returns an
// error text instead of throwing, so a test can show where a file is wrong.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace winres {

// Little-endian reads with bounds checks.
class Cursor
{
public:
    explicit Cursor(const QByteArray &data, qsizetype pos = 0) : m_data(data), m_pos(pos) {}

    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }
    void seek(qsizetype pos) { m_pos = pos; }
    void align4() { m_pos = (m_pos + 3) & ~qsizetype(3); }

    std::uint32_t u8() { return read(1); }
    std::uint32_t u16() { return read(2); }
    std::uint32_t u32() { return read(4); }

    // A NUL-terminated UTF-16 string.
    QString utf16z()
    {
        QString s;
        while (m_ok) {
            const auto c = static_cast<char16_t>(u16());
            if (c == 0 || !m_ok)
                break;
            s.append(QChar(c));
        }
        return s;
    }

    QByteArray bytes(qsizetype n)
    {
        if (n < 0 || m_pos + n > m_data.size()) {
            m_ok = false;
            return {};
        }
        const QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }

private:
    std::uint32_t read(int n)
    {
        if (m_pos + n > m_data.size()) {
            m_ok = false;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= std::uint32_t(std::uint8_t(m_data[m_pos + i])) << (8 * i);
        m_pos += n;
        return v;
    }

    const QByteArray &m_data;
    qsizetype m_pos;
    bool m_ok = true;
};

// A type or name: a number, or (number -1) a string.
struct Id
{
    int number = -1;
    QString text;

    QString toString() const
    {
        return number >= 0 ? QString::number(number) : QLatin1Char('"') + text + QLatin1Char('"');
    }
};

struct Resource
{
    Id type;
    Id name;
    int language = 0;
    QByteArray data;
};

inline Id readId(Cursor &c)
{
    const qsizetype start = c.pos();
    if (c.u16() == 0xFFFF)
        return {int(c.u16()), {}};
    c.seek(start);
    return {-1, c.utf16z()};
}

// Every resource of a .res file, in file order, without the empty entry
// that opens the file.
inline std::optional<QList<Resource>> readRes(const QByteArray &file, QString *error)
{
    QList<Resource> list;
    Cursor c(file);
    bool first = true;
    while (c.pos() < file.size()) {
        const qsizetype start = c.pos();
        const std::uint32_t dataSize = c.u32();
        const std::uint32_t headerSize = c.u32();
        Resource r;
        r.type = readId(c);
        r.name = readId(c);
        c.align4();
        c.u32(); // data version
        c.u16(); // memory flags
        r.language = int(c.u16());
        c.u32(); // version
        c.u32(); // characteristics
        if (!c.ok() || c.pos() != start + qsizetype(headerSize)) {
            *error = QStringLiteral("bad resource header at offset %1").arg(start);
            return std::nullopt;
        }
        r.data = c.bytes(qsizetype(dataSize));
        c.align4();
        if (!c.ok()) {
            *error = QStringLiteral("resource at offset %1 runs past the end").arg(start);
            return std::nullopt;
        }
        if (first) {
            if (dataSize != 0 || r.type.number != 0 || r.name.number != 0) {
                *error = QStringLiteral("the file does not open with the empty entry");
                return std::nullopt;
            }
            first = false;
            continue;
        }
        list.append(r);
    }
    return list;
}

// The 16 colours of the VGA palette, in the order of their indices.
inline const QList<QRgb> vgaPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

struct IconImage
{
    int headerSize = 0;
    int width = 0;
    int height = 0; // as stored: twice the picture's, for the two masks
    int planes = 0;
    int bitCount = 0;
    int compression = -1;
    QList<QRgb> palette;
    // The picture: colour plane where the mask is clear, transparent where set.
    QImage image;
    // Pixels whose mask bit is set but whose colour plane is not black.
    int maskedNotBlack = 0;
};

// Decodes a 4-bit icon image.
inline std::optional<IconImage> readIconImage(const QByteArray &data, QString *error)
{
    Cursor c(data);
    IconImage ii;
    ii.headerSize = int(c.u32());
    ii.width = int(c.u32());
    ii.height = int(c.u32());
    ii.planes = int(c.u16());
    ii.bitCount = int(c.u16());
    ii.compression = int(c.u32());
    if (!c.ok() || ii.headerSize != 40 || ii.bitCount != 4 || ii.compression != 0 || ii.width <= 0
        || ii.width > 256 || ii.height != 2 * ii.width) {
        *error = QStringLiteral("not a 4-bit uncompressed square icon image: header %1, %2 x %3, "
                                "%4 bits, compression %5")
                     .arg(ii.headerSize).arg(ii.width).arg(ii.height).arg(ii.bitCount).arg(ii.compression);
        return std::nullopt;
    }
    c.seek(16 + 4 * 4); // biClrUsed
    const int used = int(c.u32());
    const int colours = used == 0 ? 16 : used;
    c.seek(ii.headerSize);
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t b = c.u8(), g = c.u8(), r = c.u8();
        c.u8();
        ii.palette.append(qRgb(int(r), int(g), int(b)));
    }
    const int w = ii.width;
    const int h = ii.height / 2;
    const int xorStride = (w * 4 + 31) / 32 * 4;
    const int andStride = (w + 31) / 32 * 4;
    const QByteArray xorMask = c.bytes(qsizetype(xorStride) * h);
    const QByteArray andMask = c.bytes(qsizetype(andStride) * h);
    if (!c.ok() || c.pos() != data.size()) {
        *error = QStringLiteral("image data is %1 bytes, expected %2")
                     .arg(data.size()).arg(ii.headerSize + 4 * colours + (xorStride + andStride) * h);
        return std::nullopt;
    }

    ii.image = QImage(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y; // bottom up
        for (int x = 0; x < w; ++x) {
            const auto byte = std::uint8_t(xorMask[row * xorStride + x / 2]);
            const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
            const bool masked = (std::uint8_t(andMask[row * andStride + x / 8]) >> (7 - x % 8)) & 1;
            const QRgb colour = index < ii.palette.size() ? ii.palette[index] : 0xFFFF00FF;
            if (masked && colour != 0xFF000000)
                ++ii.maskedNotBlack;
            ii.image.setPixel(x, y, masked ? 0 : colour);
        }
    }
    return ii;
}

// One entry of an icon group directory or of an .ico file.
struct IconEntry
{
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int reserved = 0;
    int planes = 0;
    int bitCount = 0;
    int bytes = 0;
    int idOrOffset = 0; // the image's resource number in a group, its offset in an .ico

    bool operator==(const IconEntry &) const = default;
};

struct IconDirectory
{
    int reserved = -1;
    int type = -1;
    QList<IconEntry> entries;
};

// inFile: an .ico file (4-byte offsets) rather than a group resource (2-byte ids).
inline std::optional<IconDirectory> readIconDirectory(const QByteArray &data, bool inFile, QString *error)
{
    Cursor c(data);
    IconDirectory dir;
    dir.reserved = int(c.u16());
    dir.type = int(c.u16());
    const int count = int(c.u16());
    for (int i = 0; i < count; ++i) {
        IconEntry e;
        e.width = int(c.u8());
        e.height = int(c.u8());
        e.colourCount = int(c.u8());
        e.reserved = int(c.u8());
        e.planes = int(c.u16());
        e.bitCount = int(c.u16());
        e.bytes = int(c.u32());
        e.idOrOffset = int(inFile ? c.u32() : c.u16());
        dir.entries.append(e);
    }
    if (!c.ok() || (!inFile && c.pos() != data.size())) {
        *error = QStringLiteral("icon directory of %1 entries does not fit its %2 bytes")
                     .arg(count).arg(data.size());
        return std::nullopt;
    }
    return dir;
}

// One node of a version block: VS_VERSIONINFO, StringFileInfo, a string
// table, a String, VarFileInfo or Var.
struct VersionNode
{
    QString key;
    int type = 0; // 1: text value, 0: binary
    QByteArray value;
    QList<VersionNode> children;

    // A text value without its terminating NULs.
    QString text() const
    {
        QString s = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()), value.size() / 2);
        while (s.endsWith(QChar(0)))
            s.chop(1);
        return s;
    }

    QStringList childKeys() const
    {
        QStringList keys;
        for (const VersionNode &n : children)
            keys.append(n.key);
        return keys;
    }
};

inline std::optional<VersionNode> readVersionNode(const QByteArray &data, qsizetype at, QString *error)
{
    Cursor c(data, at);
    VersionNode n;
    const auto length = qsizetype(c.u16());
    const auto valueLength = qsizetype(c.u16());
    n.type = int(c.u16());
    n.key = c.utf16z();
    c.align4();
    n.value = c.bytes(n.type == 1 ? 2 * valueLength : valueLength);
    const qsizetype end = at + length;
    if (!c.ok() || length < 6 || end > data.size()) {
        *error = QStringLiteral("bad version node at offset %1").arg(at);
        return std::nullopt;
    }
    c.align4();
    while (c.pos() < end) {
        const std::optional<VersionNode> child = readVersionNode(data, c.pos(), error);
        if (!child)
            return std::nullopt;
        c.seek(c.pos() + qsizetype(std::uint8_t(data[c.pos()]) | std::uint8_t(data[c.pos() + 1]) << 8));
        c.align4();
        n.children.append(*child);
    }
    if (c.pos() > ((end + 3) & ~qsizetype(3))) {
        *error = QStringLiteral("children of \"%1\" run past its end").arg(n.key);
        return std::nullopt;
    }
    return n;
}

} // namespace winres
