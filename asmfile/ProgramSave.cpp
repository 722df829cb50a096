// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/ProgramSave.h"

#include "asmfile/AssemblySource.h"
#include "asmfile/FileNames.h"
#include "asmfile/ProgramFile.h"
#include "textio/SafeFileWriter.h"

namespace hc11 {

// Streams the program line by line into a SafeFileWriter, with the path choosing the emitter; the
// old file is replaced only by the final commit.
std::optional<FileError> SaveProgram(const std::string& path, const ProgramLines& lines, SymbolTables& symbols,
                                     const std::function<void()>& eachLine) {
    SafeFileWriter out(path);
    if (out.error()) return out.error();
    const LineSink write = [&](std::string_view line) {
        if (eachLine) eachLine();
        out.writeLine(line);
    };
    if (WritesAsProgramFile(path)) EmitProgramFile(lines, symbols, write);
    else EmitAssemblySource(lines, write);
    // The emitters do not check for write failures: writeLine does nothing after one, and the
    // error comes back here.
    return out.commit();
}

}  // namespace hc11
