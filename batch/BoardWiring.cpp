/*
 * Hooks a PortMap, built on the form's keypad and LED menu items, into the machine's port
 * callbacks; these hold `this`, so the object must stay where it is while they can run.
 */
#include "batch/BoardWiring.h"

#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::batch {

BoardWiring::BoardWiring(frmCPU_68HC11& form, Platform& platform)
    : ports_(BoardMenuItems{form.menu("mnuKPShow"), form.menu("mnuKPHide"), form.menu("mnuKPLEDShow"),
                            form.menu("mnuKPLEDSHide")},
             platform) {
    Machine& machine = form.machine;
    machine.onPortWritten = [this, &machine](int address) { ports_.written(address, machine.ram(address)); };
    machine.onPortRead = [this, &machine](int address) {
        // Without a value the RAM cell keeps what it holds.
        if (const auto value = ports_.valueToLoad(address)) {
            machine.writeRam(address, *value);
            machine.MemoryWritten(address);
        }
    };
}

}  // namespace hc11::batch
