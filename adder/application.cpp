#include "application.h"

#include "forms.h"
#include "pictures.h"

#include <QApplication>

void prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Brivane"));

    // "MS Sans Serif" is not on a Linux desktop and fontconfig has no alias for
    // it; Liberation Sans has the metrics of its TrueType successor.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(controlFont());

    QApplication::setWindowIcon(programIcon());
}
