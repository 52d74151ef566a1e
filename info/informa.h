#pragma once

#include <QWidget>

// The about window: the program's name, its author and contact lines.
// "OK" hides it.
class Informa : public QWidget
{
    Q_OBJECT

public:
    Informa();

    // Makes the window visible, in front and active; returns at once.
    void Show();
};
