#pragma once
// Test helpers for the help and about windows: the program's main window,
// opened as at start-up, and the windows its menus make.

#include "application.h"
#include "brivane.h"
#include "forms.h"
#include "hlp.h"
#include "informa.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace info {

// Every top-level window of that class the program has made so far.
template <class Window>
QList<Window *> windowsOf()
{
    QList<Window *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(w))
            found << window;
    return found;
}

// The one window of that class; null, and a failure, if there is none or more.
template <class Window>
Window *theWindow()
{
    const QList<Window *> found = windowsOf<Window>();
    return found.size() == 1 ? found.front() : nullptr;
}

inline QAction *action(const Brivane &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}

inline QPushButton *button(const QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Command1"));
}

// The client area's place and size on the screen.
inline QRect clientOnScreen(const QWidget &window)
{
    return {window.mapToGlobal(QPoint(0, 0)), window.size()};
}

// A user's click on a child: the event goes to the window and is routed from
// there, so modal blocking and focus handling take part.
inline void clickOn(QWidget *child)
{
    QWidget *window = child->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      child->mapTo(window, child->rect().center()));
}

// Keys as the user types them: to the window that has the keyboard, which
// passes them to its focus widget.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (QWindow *window = QGuiApplication::focusWindow())
        QTest::keyClick(window, key, modifiers);
}

// Text as the user types it, accented letters included.
inline void type(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

// A fresh main window, shown and active as at start-up, for every test
// function; it takes the help and about windows with it when it goes.
class InfoTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Brivane> w;

    // Chooses "Aide" or "à propos" on the menu bar and waits until the
    // window it shows is on the screen and active. The user's click on the
    // menu bar makes the main window active first, as a window manager does.
    template <class Window>
    Window *choose(const char *menu)
    {
        showWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        action(*w, menu)->trigger();
        Window *window = theWindow<Window>();
        if (window && !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
    hlp *aide() { return choose<hlp>("hl"); }
    Informa *aPropos() { return choose<Informa>("inf"); }

private slots:
    void initTestCase() { prepareApplication(); }
    void init()
    {
        w = std::make_unique<Brivane>();
        showWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(windowsOf<hlp>().isEmpty());
        QVERIFY(windowsOf<Informa>().isEmpty());
    }
    void cleanup() { w.reset(); }
};

} // namespace info
