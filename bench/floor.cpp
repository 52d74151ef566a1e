// The floor for start-up measurements: the least a Qt Widgets program with
// one window and a 587 x 451 picture does.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor."));
    QImage picture(587, 451, QImage::Format_RGB32);
    picture.fill(Qt::white);
    auto *label = new QLabel(&window);
    label->setPixmap(QPixmap::fromImage(picture));
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
