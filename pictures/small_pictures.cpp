/*
 * Maps each enum value to its compiled-in XPM array and decodes that array anew on every call.
 */
#include "pictures.h"

#include "lamp_red.xpm"
#include "lamp_white.xpm"
#include "square_red.xpm"
#include "square_white.xpm"
#include "text_et.xpm"
#include "text_ou.xpm"
#include "text_xor.xpm"

QImage smallPicture(SmallPicture which)
{
    const char *const *xpm = nullptr;
    switch (which) {
    case SmallPicture::WhiteLamp: xpm = lamp_white_xpm; break;
    case SmallPicture::RedLamp: xpm = lamp_red_xpm; break;
    case SmallPicture::WhiteSquare: xpm = square_white_xpm; break;
    case SmallPicture::RedSquare: xpm = square_red_xpm; break;
    case SmallPicture::XorText: xpm = text_xor_xpm; break;
    case SmallPicture::OuText: xpm = text_ou_xpm; break;
    case SmallPicture::EtText: xpm = text_et_xpm; break;
    }
    // Gives all the pictures one 32-bit layout without transparency, whatever format the XPM
    // reader chose for each.
    return QImage(xpm).convertToFormat(QImage::Format_RGB32);
}
