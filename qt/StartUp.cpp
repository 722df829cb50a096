#include "qt/StartUp.h"

#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::qt {

void openOnStart(frmCPU_68HC11& form, const std::optional<std::string>& programFile) {
    if (!programFile) return;
    // Hook for the file reader: the "&Open as New" path goes here, reading *programFile
    // into form as that menu item does (without its file dialog).
    static_cast<void>(form);
}

}  // namespace hc11::qt
