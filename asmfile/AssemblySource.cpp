// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/AssemblySource.h"

namespace hc11 {

// Blanks inside the text stay, so the columns keep their places; only the right end is trimmed.
std::string AssemblySourceLine(std::string_view instructionLine) {
    std::string_view text = instructionLine.substr(0, kSourceLineColumns);
    // A blank or empty line finds no such character and gives an empty string.
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

void EmitAssemblySource(const ProgramLines& lines, const LineSink& emit) {
    for (int i = 0; i < lines.count(); ++i) emit(AssemblySourceLine(lines.line(i)));
}

}  // namespace hc11
