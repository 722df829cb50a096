#pragma once
// The "&Real CPU flags" choice, remembered between sessions in the user's settings.

namespace hc11 {
class CpuFlagsMenu;
}

namespace hc11::qt {

// Applies the choice the settings hold (taught when none is stored, or one this version
// does not know), says in the status box when it is the real flags, and stores every
// later change. For a loaded window.
void rememberCpuFlags(CpuFlagsMenu& menu);

}  // namespace hc11::qt
