/*
 * Prepares the application, shows one main window and runs the event loop.
 */
#include "application.h"
#include "brivane.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();

    Brivane window;
    showWindow(&window);
    return app.exec();
}
