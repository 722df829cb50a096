#include "batch/FileOpening.h"

#include "batch/ConsolePlatform.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::batch {

std::optional<std::string> OpenAsNew(frmCPU_68HC11& form, const ConsolePlatform& platform, const std::string& path) {
    const std::size_t boxesBefore = platform.boxes().size();
    if (form.fileMenu.openAsNew(path)) return std::nullopt;
    if (platform.boxes().size() <= boxesBefore) return "the file could not be read";
    // The reader's box, its lines as one: "Could not read the file F: the file does not exist."
    std::string why;
    for (const char c : platform.boxes().back().text) {
        if (c == '\n') why += ": ";
        else why += c;
    }
    return why;
}

}  // namespace hc11::batch
