#pragma once
// The pictures of Brivane, all compiled into the executable.

#include <QIcon>
#include <QImage>

#include <cstdint>

enum class SmallPicture : std::uint8_t {
    WhiteLamp,   // a signal at 0
    RedLamp,     // a signal at 1
    WhiteSquare, // an input bit at 0
    RedSquare,   // an input bit at 1
    XorText,     // gate names laid on the gates of stage 0
    OuText,
    EtText,
};

// One of the seven small pictures, exactly as drawn (true colour, opaque).
QImage smallPicture(SmallPicture which);

// The schematic under the diagram panel; a null image if none is built in.
QImage circuitDiagram();

// The icon of every window and of the executable: a 16 x 16 and a 32 x 32
// drawing, each served at its own size.
QIcon programIcon();
