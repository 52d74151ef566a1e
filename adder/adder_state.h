#pragma once

#include "forms.h"

// The 29 signals of the simulated 4-bit adder, in the order the main window
// declares them. Every one starts at 0; a bit never written counts as 0.
struct AdderState
{
    Bit a1{}, a0{}, b0{}, b1{}, a2{}, a3{}, b2{}, b3{}; // the input words A and B
    Bit s0{}, s1{}, s2{}, s3{};                         // S: sum, the second XOR
    Bit c0{}, c1{}, c2{}, c3{};                         // C: the first XOR
    Bit rb0{}, rb1{}, rb2{}, rb3{};                     // Rb: the second AND
    Bit rn0{}, rn1{}, rn2{}, rn3{};                     // Rn: carry out, the OR
    Bit ra0{}, ra1{}, ra2{}, ra3{};                     // Ra: the first AND
    Bit rn0_1{};                                        // carry into stage 0
};

// One signal of the state, as a member pointer, so that the wiring of the
// four stages and of the eight inputs can be written down as tables.
using Signal = Bit AdderState::*;
