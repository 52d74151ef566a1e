#include "informa.h"

#include "forms.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace {

constexpr QRgb orange = 0xFFFFC080;

// A label's font; a null family is the default control font.
struct Face
{
    const char *family;
    double points;
    bool bold;
    bool italic;
};

constexpr Face defaultFace{nullptr, 8.25, false, false};
constexpr Face title{"Times New Roman", 18, true, false};
constexpr Face toolLine{"Times New Roman", 12, true, true};
constexpr Face credit{"Times New Roman", 12, true, false};
constexpr Face address{"MS Sans Serif", 9.75, true, true};

enum class Align { Centre, Left };

struct Caption
{
    const char *name;
    std::u16string_view text;
    int left, top, width, height; // twips, from the panel's inner corner
    Face face;
    Align align;
};

// The panel's labels, front (first) to back. Neighbouring boxes overlap on
// their empty margins; the earlier one is drawn in front.
constexpr std::array<Caption, 9> captions = {{
    // The trailing blanks are centred with the name, which so stands a little left.
    {"Label1", u"BRIVANE  ", 90, 120, 4935, 375, title, Align::Centre},
    {"Label2", u"_____________________________", 360, 510, 4335, 255, defaultFace, Align::Centre},
    {"Label3", u"", 360, 1440, 4335, 255, defaultFace, Align::Left},
    {"Label4", u"Réalisé en C++ avec Qt 6 - 2001", 360, 960, 4335, 495, toolLine, Align::Centre},
    {"Label5", u"par Palorin", 360, 1680, 4335, 495, credit, Align::Centre},
    {"Label6", u"", 360, 2760, 4335, 255, defaultFace, Align::Centre},
    {"Label7", u"Quorel", 360, 2160, 4335, 615, title, Align::Centre},
    {"Label8", u"", 360, 720, 4335, 255, defaultFace, Align::Left},
    {"Label9", u"quorel@example.org", 360, 3000, 4335, 375, address, Align::Centre},
}};

QFont fontOf(const Face &face)
{
    if (!face.family)
        return controlFont();
    return layoutFont(QString::fromLatin1(face.family), face.points, face.bold, face.italic);
}

QLabel *makeLabel(const Caption &c, QWidget *panel, QPoint origin)
{
    // Opaque in the panel's orange: bare text on the panel, also while empty.
    QLabel *label = opaqueLabel(QStringView(c.text.data(), qsizetype(c.text.size())).toString(),
                                fontOf(c.face),
                                c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft,
                                orange, panel);
    label->setObjectName(QString::fromLatin1(c.name));
    label->setGeometry(origin.x() + px(c.left), origin.y() + px(c.top), px(c.width), px(c.height));
    return label;
}

} // namespace

Informa::Informa()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Informa"));
    // A title with the caption alone: no system menu, no title-bar buttons.
    // It must be set before the first show to reach the window manager.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Info"));

    // Fixed places, no layout: resizing the window moves and scales nothing;
    // the window's own background shows below and beside the panel.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setAutoFillBackground(true);
    QPalette palette = Picture1->palette();
    palette.setColor(QPalette::Window, QColor(orange));
    Picture1->setPalette(palette);
    // The panel takes the focus first, so Enter and Esc do not press "OK".
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setGeometry(0, 0, px(5175), px(4095));
    const QPoint origin = Picture1->contentsRect().topLeft();

    // Later siblings are stacked above earlier ones, so create from the back;
    // "OK" is in front of every label.
    for (std::size_t i = captions.size(); i-- > 0;)
        labels[i] = makeLabel(captions[i], Picture1, origin);

    Command1 = new QPushButton(QStringLiteral("OK"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(origin.x() + px(2040), origin.y() + px(3480), px(1215), px(495));
    // Enter presses it when it has the focus; it is not the window's default.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Informa::Command1_Click);

    setTabOrder(Picture1, Command1);
    Picture1->setFocus();

    // The client area opens at 257, 142 on the screen, 345 x 274.
    setGeometry(px(3855), px(2130), px(5175), px(4110));
}

void Informa::Show()
{
    showWindow(this);
}

void Informa::Command1_Click()
{
    // Hides this window and nothing else: the main window is not brought back.
    hide();
}
