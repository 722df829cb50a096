// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers a file replay presets for the questions of the next entered instruction.
// While `loading` is set, every question that has a preset answer takes it instead of
// showing a box.

#include <string>

namespace hc11 {

struct EntryPresets {
    bool loading = false;
    std::string operandText;  // the operand question, the EQU value
    std::string labelText;    // the label and EQU name, the comment text
};

}  // namespace hc11
