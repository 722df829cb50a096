#include "machine/MachineMessages.h"

namespace hc11::msg {

void ShowExtendedAddressError(Platform& platform) {
    platform.showMessage(messageBox(std::string(kExtendedAddress), MsgButtons::OK, MsgIcon::Exclamation,
                                    std::string(kExtendedAddressTitle)));
}

}  // namespace hc11::msg
