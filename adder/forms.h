#pragma once
// What every window of Brivane shares: the logic level, the classic desktop
// colours the panels are drawn in, and the way a window is shown.

#include <QColor>
#include <QLatin1StringView>
#include <QWidget>

#include <cstdint>

// A logic level. Every input bit, gate output and carry is one.
enum class Bit : std::uint8_t { Zero = 0, One = 1 };

// The text a digit label shows for a level: one character, no blank, no sign.
constexpr QLatin1StringView bitText(Bit b)
{
    return b == Bit::One ? QLatin1StringView("1") : QLatin1StringView("0");
}

// The classic desktop scheme. The panels use it as fixed colours so that the
// grey digit boxes and the white caption boxes look the same on every desktop.
namespace classic {
inline constexpr QRgb buttonFace = 0xFFC0C0C0;
inline constexpr QRgb buttonText = 0xFF000000;
inline constexpr QRgb captionText = 0xFFFFFFFF;
} // namespace classic

// Places and sizes of the layouts are kept in twips, 15 to a pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;
constexpr int px(int twips)
{
    return twips / twipsPerPixel;
}

// Makes a window visible, in front and active without blocking the caller.
// show() alone neither raises nor activates a window that is already visible,
// and where no window manager activates new windows keys would go nowhere.
inline void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

#include <QFont>
#include <QLabel>

// A font as the layouts give it; bold is weight 700. Point sizes such as 8.25
// are fractional, so they are set with setPointSizeF.
inline QFont layoutFont(const QString &family, double points, bool bold = false,
                        bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

// The default control font of the layouts: "MS Sans Serif" 8.25 pt.
inline QFont controlFont(bool bold = false)
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

// A label as the layouts give them: plain text starting at the top of a box
// of fixed size, opaque in its background also while empty, in the desktop's
// button-text colour.
inline QLabel *opaqueLabel(const QString &text, const QFont &font, Qt::Alignment horizontal,
                           QRgb background, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignTop | horizontal);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(background));
    palette.setColor(QPalette::WindowText, QColor(classic::buttonText));
    label->setPalette(palette);
    return label;
}
