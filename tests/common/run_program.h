#pragma once
// Runs the event loop as the program's main() does, for tests of how the
// program ends.

#include <QApplication>
#include <QTimer>

#include <functional>

// Starts QApplication::exec(), does `action` once the loop runs and returns
// exec()'s status, or -1 if the program has not ended ten seconds later.
inline int runProgramUntilItEnds(const std::function<void()> &action)
{
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    start.start(0);

    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&hung] {
        hung = true;
        QCoreApplication::exit(99);
    });
    watchdog.start(10000);

    const int status = QApplication::exec();
    return hung ? -1 : status;
}
