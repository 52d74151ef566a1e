/*
 * Draws the circuit diagram inside a sunken frame and lays child widgets over it, built once from
 * the panel table. The constructor turns each entry into an Image or a QLabel and stores it at
 * that entry's index. The lookups scan the table for a name and return the pointer at the same
 * index, so the two arrays must stay in step. The frame style and line width are set before the
 * children are placed, because origin() depends on them.
 */
#include "panel.h"

#include "forms.h"
#include "panel_table.h"
#include "pictures.h"

#include <QPainter>

namespace {

// With the origin at 2, 2, entr_a0w (1350, 750, 195, 210 twips) lands at x 92, y 52 and is 13 x 14
// pixels.
QRect placeOf(const panel::Child &c, QPoint origin)
{
    return {origin.x() + px(c.left), origin.y() + px(c.top), px(c.width), px(c.height)};
}

QLabel *makeLabel(const panel::Child &c, QWidget *parent)
{
    // The digit labels show as grey boxes from the start, the caption labels
    // as white ones.
    return opaqueLabel(QString::fromLatin1(c.caption.data(), qsizetype(c.caption.size())),
                       controlFont(c.face == panel::Face::Bold),
                       c.align == panel::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft,
                       c.back == panel::Back::ButtonFace ? classic::buttonFace
                                                         : classic::captionText,
                       parent);
}

} // namespace

DiagramPanel::DiagramPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);

    const QImage diagram = circuitDiagram();
    if (!diagram.isNull())
        m_diagram = QPixmap::fromImage(diagram);

    // One shared copy of each small picture.
    std::array<QPixmap, 7> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = QPixmap::fromImage(smallPicture(SmallPicture(i)));

    // Later siblings are stacked above earlier ones, so create from the back.
    for (std::size_t i = panel::children.size(); i-- > 0;) {
        const panel::Child &c = panel::children[i];
        QWidget *w = c.kind == panel::Kind::Image
                         ? static_cast<QWidget *>(
                               new Image(pictures[std::size_t(c.picture)], this))
                         : makeLabel(c, this);
        w->setObjectName(QString::fromLatin1(c.name.data(), qsizetype(c.name.size())));
        // Replaces the size an Image took from its picture. Only the panel's top left corner
        // matters here, so the panel itself may get its size later.
        w->setGeometry(placeOf(c, origin()));
        m_children[i] = w;
    }
}

QWidget *DiagramPanel::child(std::string_view name) const
{
    for (std::size_t i = 0; i < panel::children.size(); ++i)
        if (panel::children[i].name == name)
            return m_children[i];
    return nullptr;
}

Image *DiagramPanel::image(std::string_view name) const
{
    return qobject_cast<Image *>(child(name));
}

QLabel *DiagramPanel::label(std::string_view name) const
{
    return qobject_cast<QLabel *>(child(name));
}

void DiagramPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_diagram.isNull())
        return;
    QPainter painter(this);
    // Keeps the diagram from painting over the border that QFrame has just drawn.
    painter.setClipRect(contentsRect());
    painter.drawPixmap(origin(), m_diagram);
}
