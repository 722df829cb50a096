// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Board state read back as short texts, so one assertion compares a whole row of check
// boxes, lamps or a digit's picture and a failure prints what the board shows.

#include <span>
#include <string>

#include "controls/Buttons.h"
#include "controls/PictureBox.h"
#include "tests/support/BoxDescription.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {

// "1" for a ticked box, "0" for a clear one, in index order.
inline std::string Levels(std::span<const CheckBox> boxes) {
    std::string out;
    for (const CheckBox& box : boxes) out += box.value() ? '1' : '0';
    return out;
}

// The picture as printed: its lines joined by carriage returns.
inline std::string Printed(const PictureBox& picture) {
    std::string out;
    for (std::size_t i = 0; i < picture.lines().size(); ++i) {
        if (i > 0) out += '\r';
        out += picture.lines()[i];
    }
    return out;
}

// Every box shown so far, one description each.
inline std::vector<std::string> Boxes(const ScriptedPlatform& platform) {
    std::vector<std::string> out;
    for (const ShownBox& box : platform.shown()) out.push_back(Describe(box));
    return out;
}

}  // namespace hc11::test
