#include "image.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    // Every picture is opaque: nothing behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(picture.deviceIndependentSize().toSize());
}

void Image::paintEvent(QPaintEvent *)
{
    // No smooth transform: on a high-density screen each picture pixel
    // becomes a block of identical pixels instead of a blur.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void Image::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    event->accept();
    if (click)
        emit Click();
}
