#pragma once

#include "diagram_data.h"

#include <vector>

namespace diagram {

// Draws the circuit diagram from the tables of diagram_data.h: one Ink per
// pixel, row by row from the top-left, width x height. Every pixel is set
// exactly; nothing is blended or smoothed. Throws std::invalid_argument if the
// tables describe something that cannot be drawn (a slanted wire, a pixel off
// the canvas, a letter the face lacks, a dot that is not on a branch point).
std::vector<Ink> draw();

} // namespace diagram
