// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/BusyPointer.h"

#include <array>

namespace hc11 {

namespace {
constexpr std::array<MousePointer, 4> kBusyArrows{MousePointer::SizeNS, MousePointer::SizeNESW, MousePointer::SizeWE,
                                                  MousePointer::SizeNWSE};
}  // namespace

void StepBusyPointer(Form& window, Platform& platform, int& phase) {
    const int at = ((phase % 4) + 4) % 4;  // a phase from outside 0-3 still picks an arrow
    window.setMousePointer(kBusyArrows[static_cast<std::size_t>(at)]);
    phase = (at + 1) % 4;
    platform.yield();
}

}  // namespace hc11
