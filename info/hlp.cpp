#include "hlp.h"

#include "forms.h"

hlp::hlp(QWidget *mainWindow)
    : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("hlp"));
}

void hlp::Show()
{
    showWindow(this);
}
