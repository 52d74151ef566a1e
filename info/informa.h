#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

// The about window: the program's name, its author and contact lines.
// "OK" hides it.
class Informa : public QWidget
{
    Q_OBJECT

public:
    Informa();

    // Makes the window visible, in front and active; returns at once.
    void Show();

private:
    void Command1_Click();

    QFrame *Picture1 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QLabel *, 9> labels{}; // Label1 ... Label9
};
