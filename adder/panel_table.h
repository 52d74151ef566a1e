/*
 * Describes at compile time each small picture, digit and caption laid over the diagram: its name,
 * place and look. The helpers image and label build entries of one common type, filling the fields
 * their kind does not use, and DiagramPanel creates the widgets from the last entry to the first.
 * Order therefore carries meaning: a white image comes before the red one at its spot and covers
 * it while both are visible. The names are the keys by which Brivane finds its lamps, squares and
 * digits, so a rename here must be repeated there.
 */
#pragma once
// The 84 children of the diagram panel, front (first) to back (last), as the
// layout of the main window gives them. The panel is built from this table
// and nothing else; the tests read the same table.

#include "pictures.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace panel {

// Decides which widget is made and so which lookup finds it: DiagramPanel::image returns null for
// a Label entry, DiagramPanel::label for an Image entry.
enum class Kind : std::uint8_t { Image, Label };
enum class Face : std::uint8_t { Default, Bold };       // the default control font, or it in bold
enum class Align : std::uint8_t { Centre, Left };       // the caption starts at the top either way
// CaptionText is used here as a background, white behind the black button-text colour that
// opaqueLabel gives both kinds of label.
enum class Back : std::uint8_t { ButtonFace, CaptionText }; // background of a label

// An aggregate that image and label fill by position, so a field that is moved or added must be
// changed in both helpers too.
struct Child
{
    // Compared exactly, case included: Lab_rn0 stands beside lab_rn1, and the stage table in
    // Brivane spells them the same way. If two entries shared a name, the lookup would return the
    // one nearer the front.
    std::string_view name;
    Kind kind;
    // Each value in the table is a multiple of 15, so px loses nothing: 195 gives 13 pixels. It
    // truncates otherwise, and 200 would give 13 as well. An Image draws its picture unscaled, so
    // a smaller box crops it.
    int left, top, width, height; // twips, from the inner corner of the panel
    // Serves as an index into the seven pixmaps the panel's constructor loads; a further picture
    // needs a longer array there.
    SmallPicture picture;         // images only
    // Converted as Latin-1, one byte to a character. The digits that start empty stay so until a
    // click: sums and carries are filled by the first calcul, an input digit by a click on its own
    // square.
    std::string_view caption;     // labels only: the caption when the window opens
    Face face;
    Align align;
    Back back;
};

constexpr Child image(std::string_view name, int left, int top, int width, int height,
                      SmallPicture picture)
{
    // The empty caption and the label settings are only fillers, which the panel does not read for
    // an Image.
    return {name, Kind::Image, left, top, width, height, picture, {}, Face::Default,
            Align::Centre, Back::ButtonFace};
}

constexpr Child label(std::string_view name, int left, int top, int width, int height,
                      std::string_view caption, Face face, Align align, Back back)
{
    // WhiteLamp is only a filler, since makeLabel does not read the picture.
    return {name, Kind::Label, left, top, width, height, SmallPicture::WhiteLamp, caption,
            face, align, back};
}

// Both images of a pair start visible, so the front one decides what is seen and clicked first.
// With entr_a0w in front, the first click sets a0 to One; with entr_a0r in front, it would set
// Zero. Image8 has no red partner and is not in Brivane's tables: it stays white beside lab_rn0_1,
// whose 0 agrees with the carry into stage 0 that Load sets. The length 84 is repeated in
// DiagramPanel::m_children, so both must change together.
inline constexpr std::array<Child, 84> children = {
    image("ra3w", 3030, 5760, 180, 180, SmallPicture::WhiteLamp),
    image("c3w", 3030, 5040, 180, 180, SmallPicture::WhiteLamp),
    image("rb3w", 4710, 5790, 180, 180, SmallPicture::WhiteLamp),
    label("lab_rn2", 4950, 4770, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    image("rn2w", 4740, 4890, 180, 180, SmallPicture::WhiteLamp),
    image("ra2w", 2970, 4230, 180, 180, SmallPicture::WhiteLamp),
    image("c2w", 3030, 3600, 180, 180, SmallPicture::WhiteLamp),
    image("rb2w", 4800, 4380, 180, 180, SmallPicture::WhiteLamp),
    image("rb2r", 4800, 4380, 180, 180, SmallPicture::RedLamp),
    image("rn2r", 4740, 4890, 180, 180, SmallPicture::RedLamp),
    image("rb3r", 4710, 5790, 180, 180, SmallPicture::RedLamp),
    image("c3r", 3030, 5040, 180, 180, SmallPicture::RedLamp),
    image("ra3r", 3030, 5760, 180, 180, SmallPicture::RedLamp),
    label("lab_rn1", 5010, 3360, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("lab_rn0_1", 1140, 1770, 225, 225, "0", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_rn0", 5010, 1860, 225, 225, "", Face::Default, Align::Centre, Back::ButtonFace),
    image("rn1w", 4800, 3450, 180, 180, SmallPicture::WhiteLamp),
    image("ra1w", 2970, 2880, 180, 180, SmallPicture::WhiteLamp),
    image("Image8", 1380, 1800, 180, 180, SmallPicture::WhiteLamp),
    image("ra2r", 2970, 4230, 180, 180, SmallPicture::RedLamp),
    image("rn1r", 4800, 3450, 180, 180, SmallPicture::RedLamp),
    image("c2r", 3030, 3600, 180, 180, SmallPicture::RedLamp),
    image("ra1r", 2970, 2880, 180, 180, SmallPicture::RedLamp),
    image("rb1w", 4800, 2940, 180, 180, SmallPicture::WhiteLamp),
    image("rb1r", 4800, 2940, 180, 180, SmallPicture::RedLamp),
    image("c1w", 2970, 2280, 180, 180, SmallPicture::WhiteLamp),
    image("c1r", 2970, 2280, 180, 180, SmallPicture::RedLamp),
    label("Label4", 4440, 1860, 405, 225, "Rn0", Face::Bold, Align::Left, Back::CaptionText),
    label("Lab_s3", 7080, 5190, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("lab_rn3", 7110, 6150, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_s2", 7080, 3750, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_s0", 7080, 630, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_s1", 7110, 2400, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    image("Image5", 4050, 600, 435, 225, SmallPicture::XorText),
    image("Image4", 2550, 600, 435, 225, SmallPicture::XorText),
    image("Image3", 5580, 1470, 330, 255, SmallPicture::OuText),
    image("Image2", 2610, 1320, 285, 270, SmallPicture::EtText),
    image("Image1", 4110, 1260, 285, 270, SmallPicture::EtText),
    label("Label6", 5490, 1140, 345, 195, "OU", Face::Default, Align::Left, Back::CaptionText),
    label("Lab_b3", 540, 5550, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_a3", 540, 5190, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_b2", 540, 4050, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_a2", 540, 3690, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_b1", 540, 2700, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_a1", 540, 2340, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_b0", 480, 1110, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Lab_a0", 480, 750, 195, 195, "", Face::Default, Align::Centre, Back::ButtonFace),
    label("Label3", 4650, 870, 405, 225, "Rb0", Face::Bold, Align::Left, Back::CaptionText),
    label("Label2", 2940, 930, 405, 225, "Ra0", Face::Bold, Align::Left, Back::CaptionText),
    label("Label1", 3180, 150, 255, 225, "C0", Face::Bold, Align::Left, Back::CaptionText),
    image("rn0w", 4830, 2040, 180, 180, SmallPicture::WhiteLamp),
    image("rb0w", 4860, 1110, 180, 180, SmallPicture::WhiteLamp),
    image("s0w", 6810, 630, 180, 180, SmallPicture::WhiteLamp),
    image("s1w", 6840, 2430, 180, 180, SmallPicture::WhiteLamp),
    image("s2w", 6810, 3780, 180, 180, SmallPicture::WhiteLamp),
    image("s3w", 6810, 5190, 180, 180, SmallPicture::WhiteLamp),
    image("rn3w", 6840, 6150, 180, 180, SmallPicture::WhiteLamp),
    image("ra0w", 3150, 1140, 180, 180, SmallPicture::WhiteLamp),
    image("c0w", 3150, 390, 180, 180, SmallPicture::WhiteLamp),
    image("rn0r", 4830, 2040, 180, 180, SmallPicture::RedLamp),
    image("rb0r", 4860, 1110, 180, 180, SmallPicture::RedLamp),
    image("ra0r", 3150, 1140, 180, 180, SmallPicture::RedLamp),
    image("c0r", 3150, 390, 180, 180, SmallPicture::RedLamp),
    image("rn3r", 6840, 6150, 180, 180, SmallPicture::RedLamp),
    image("s3r", 6810, 5190, 180, 180, SmallPicture::RedLamp),
    image("s2r", 6810, 3780, 180, 180, SmallPicture::RedLamp),
    image("s1r", 6840, 2430, 180, 180, SmallPicture::RedLamp),
    image("s0r", 6810, 630, 180, 180, SmallPicture::RedLamp),
    image("entr_b2w", 1380, 4080, 195, 210, SmallPicture::WhiteSquare),
    image("entr_b1w", 1350, 2730, 195, 210, SmallPicture::WhiteSquare),
    image("entr_b3w", 1410, 5550, 195, 210, SmallPicture::WhiteSquare),
    image("entr_b0w", 1350, 1050, 195, 210, SmallPicture::WhiteSquare),
    image("entr_a0w", 1350, 750, 195, 210, SmallPicture::WhiteSquare),
    image("entr_a1w", 1350, 2400, 195, 210, SmallPicture::WhiteSquare),
    image("entr_a2w", 1380, 3750, 195, 210, SmallPicture::WhiteSquare),
    image("entr_a3w", 1410, 5250, 195, 210, SmallPicture::WhiteSquare),
    image("entr_b3r", 1410, 5550, 195, 210, SmallPicture::RedSquare),
    image("entr_a3r", 1410, 5250, 195, 210, SmallPicture::RedSquare),
    image("entr_b2r", 1380, 4080, 195, 210, SmallPicture::RedSquare),
    image("entr_a2r", 1380, 3750, 195, 210, SmallPicture::RedSquare),
    image("entr_b1r", 1350, 2730, 195, 210, SmallPicture::RedSquare),
    image("entr_a1r", 1350, 2400, 195, 210, SmallPicture::RedSquare),
    image("entr_b0r", 1350, 1050, 195, 210, SmallPicture::RedSquare),
    image("entr_a0r", 1350, 750, 195, 210, SmallPicture::RedSquare),
};

} // namespace panel
