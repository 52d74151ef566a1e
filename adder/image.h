#pragma once

#include <QPixmap>
#include <QWidget>

// A picture shown unscaled, one picture pixel to one pixel, that reports a
// left click (press and release on it). Hidden, it is neither drawn nor clicked.
class Image : public QWidget
{
    Q_OBJECT

public:
    Image(const QPixmap &picture, QWidget *parent);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
};
