// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/MachineMessages.h"

#include "numtext/NumberText.h"

namespace hc11::msg {

// Builds the operand error boxes and hands them to the platform; recovery, such as using 0
// instead, is left to the caller.
void ShowExtendedAddressError(Platform& platform) {
    platform.showMessage(messageBox(std::string(kExtendedAddress), MsgButtons::OK, MsgIcon::Exclamation,
                                    std::string(kExtendedAddressTitle)));
}

// Prints the mode as a number, since it may be none of the known ones.
void ShowIllegalModeError(Platform& platform, AddressingMode mode) {
    platform.showMessage(messageBox("Error, illegal address mode in GetOPerand2 : " + SignedDecimal(NumberOf(mode)),
                                    MsgButtons::OK, MsgIcon::None, ""));
}

}  // namespace hc11::msg
