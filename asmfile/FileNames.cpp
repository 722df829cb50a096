// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/FileNames.h"

#include "asmfile/AsciiCase.h"

namespace hc11 {

namespace {

// `upperTail` must already be in upper case, as only `text` is converted. The size is tested first
// because the subtraction would wrap around for a shorter text.
bool endsWithNoCase(std::string_view text, std::string_view upperTail) {
    return text.size() >= upperTail.size() && AsciiUpper(text.substr(text.size() - upperTail.size())) == upperTail;
}

}  // namespace

bool ReadsAsProgramFile(std::string_view path) { return endsWithNoCase(path, ".A11"); }

bool WritesAsProgramFile(std::string_view path) { return endsWithNoCase(path, "A11"); }

std::string SaveAsName(std::string_view chosenPath) {
    const std::size_t folderEnd = chosenPath.find_last_of("/\\");
    const std::string_view fileName =
        folderEnd == std::string_view::npos ? chosenPath : chosenPath.substr(folderEnd + 1);
    std::string name(chosenPath);
    // Only the last path part is searched: "v1.2/prog" becomes "v1.2/prog.asm", while "prog.txt"
    // stays.
    if (fileName.find('.') == std::string_view::npos) name += ".asm";
    return name;
}

}  // namespace hc11
