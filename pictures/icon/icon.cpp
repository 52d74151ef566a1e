#include "pictures.h"

QIcon programIcon()
{
    return {};
}
