// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting the machine up for a test as a person would see it set: the value and its boxes.
// Shared by the machine rig and the window rig.

#include <cstdint>
#include <string_view>

#include "machine/Machine.h"

namespace hc11::test {

// A register with its boxes shown and the flags refreshed from it, as a box commit does.
void SetShownRegister(Machine& machine, Register code, std::int32_t value);
// Flags by letter: upper case sets, lower case clears ("Nzc"); other letters are passed over.
void SetFlagLetters(Machine& machine, std::string_view letters);
// A RAM byte, with its grid cell and port told.
void SetShownRam(Machine& machine, int address, int value);

}  // namespace hc11::test
