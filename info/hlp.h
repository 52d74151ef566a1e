#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help window: the instructions and a worked example. "Retour" hides it
// and brings the main window back to the front.
class hlp : public QWidget
{
    Q_OBJECT

public:
    // mainWindow: the window that "Retour" shows again.
    explicit hlp(QWidget *mainWindow);

    // Makes the window visible, in front and active; returns at once.
    void Show();

private:
    void Load();
    void Command1_Click();

    QWidget *m_mainWindow;
    QPushButton *Command1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
};
