#include "pictures.h"

#include "icon_16.xpm"
#include "icon_32.xpm"

#include <QPixmap>

QIcon programIcon()
{
    // Each size keeps its own drawing: a title bar gets the 16 x 16 one, not
    // a reduction of the 32 x 32.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QImage(icon_32_xpm)));
    icon.addPixmap(QPixmap::fromImage(QImage(icon_16_xpm)));
    return icon;
}
