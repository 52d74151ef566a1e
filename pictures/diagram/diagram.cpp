#include "pictures.h"

QImage circuitDiagram()
{
    return {};
}
