#pragma once
// The boards behind the ports $1F0-$1F7, wired to the main window's machine as the
// window's port map wiring does: a write reaches its board, a load from the keyboard
// output port takes its value from the keypad board. Until the main window owns its
// port map, the batch runner keeps one here.

#include "boards/PortMap.h"

namespace hc11 {
class frmCPU_68HC11;
class Platform;
}

namespace hc11::batch {

class BoardWiring {
public:
    BoardWiring(frmCPU_68HC11& form, Platform& platform);
    BoardWiring(const BoardWiring&) = delete;
    BoardWiring& operator=(const BoardWiring&) = delete;

    const PortMap& ports() const { return ports_; }

private:
    PortMap ports_;
};

}  // namespace hc11::batch
