#pragma once

#include "image.h"

#include <QFrame>
#include <QLabel>

#include <array>
#include <string_view>

// The picture box that shows the circuit diagram and holds, laid over it, every
// lamp, input square and digit of the adder, built from panel::children.
class DiagramPanel : public QFrame
{
    Q_OBJECT

public:
    explicit DiagramPanel(QWidget *parent);

    // The child of that name; null if the table has no such image or label.
    Image *image(std::string_view name) const;
    QLabel *label(std::string_view name) const;

    // The inner corner, inside the border, from which the diagram is drawn and
    // the children are placed.
    QPoint origin() const { return contentsRect().topLeft(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *child(std::string_view name) const;

    QPixmap m_diagram;
    std::array<QWidget *, 84> m_children{};
};
