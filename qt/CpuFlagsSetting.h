// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "&Real CPU flags" choice, remembered between sessions in the person's preferences.

namespace hc11 {
class CpuFlagsMenu;
}

namespace hc11::qt {

class Preferences;

// Applies the choice `preferences` hold (taught when none is stored, or one this version
// does not know), says in the status box when it is the real flags, and stores every
// later change. For a loaded window; `menu` and `preferences` outlive it.
void rememberCpuFlags(CpuFlagsMenu& menu, Preferences& preferences);

}  // namespace hc11::qt
