#include "application.h"

#include "forms.h"
#include "pictures.h"

#include <QApplication>

void prepareApplication()
{
    // The menu bar belongs in the main window, above its client area, also on
    // desktops with a global menu; this also spares a D-Bus query at start-up.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QCoreApplication::setApplicationName(QStringLiteral("Brivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Lets the desktop match the windows to the installed brivane.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("brivane"));

    // "MS Sans Serif" is not on a Linux desktop and fontconfig has no alias for
    // it; Liberation Sans has the metrics of its TrueType successor.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(controlFont());

    QApplication::setWindowIcon(programIcon());
}
