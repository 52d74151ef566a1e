#include "informa.h"

#include "forms.h"

Informa::Informa()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Informa"));
}

void Informa::Show()
{
    showWindow(this);
}
