#pragma once

#include "forms.h"
#include "image.h"

// The display of one Bit: a white and a red image at the same spot.
struct Lamp
{
    Image *w = nullptr; // the white picture: 0
    Image *r = nullptr; // the red picture: 1

    // Both images are written on every call, the white one first.
    void show(Bit value) const
    {
        w->setVisible(value == Bit::Zero);
        r->setVisible(value == Bit::One);
    }
};
