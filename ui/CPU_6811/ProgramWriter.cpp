// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ProgramWriter.h"

#include <filesystem>
#include <optional>

#include "asmfile/BusyPointer.h"
#include "asmfile/FileNames.h"
#include "textio/FilePath.h"
#include "asmfile/ProgramListing.h"
#include "asmfile/ProgramSave.h"

namespace hc11 {

// Writes the program to disk and sends its listing to the printer. Both save commands end in
// saveTo, which picks the form of the file from its path, while the shared WindowState carries the
// name chosen in Save As to later saves. The modified flag is cleared and the signals are sent
// only after a write that returned no error.
ProgramWriter::ProgramWriter(Form& window, ProgramLines& lines, SymbolTables& symbols, WindowState& state,
                             Platform& platform)
    : window_(window), lines_(lines), symbols_(symbols), state_(state), platform_(platform) {}

bool ProgramWriter::SaveProgramFile() {
    if (state_.currentFileName.empty()) return SaveProgramFileAs();
    return saveTo(state_.currentFileName);
}

bool ProgramWriter::SaveProgramFileAs() {
    const std::optional<std::string> chosen =
        platform_.askSavePath(FileDialogRequest{std::string(kProgramFileFilter), state_.currentFileName});
    if (!chosen) return false;
    const std::string name = SaveAsName(*chosen);
    if (!mayReplaceCompletedName(*chosen, name)) return false;
    state_.currentFileName = name;
    window_.setCaption(name);
    return saveTo(name);
}

bool ProgramWriter::mayReplaceCompletedName(const std::string& chosen, const std::string& name) {
    std::error_code ignored;
    // The dialog dealt with `chosen`, so only a name that was changed afterwards and already
    // exists needs a question here. The error_code overload keeps exists from throwing.
    if (name == chosen || !std::filesystem::exists(FilePath(name), ignored)) return true;
    const MsgAnswer answer = platform_.showMessage(messageBox(
        name + " already exists.\nDo you want to replace it?", MsgButtons::YesNo, MsgIcon::Exclamation, "Save As"));
    return answer == MsgAnswer::Yes;
}

bool ProgramWriter::saveTo(const std::string& path) {
    std::optional<FileError> error;
    if (WritesAsProgramFile(path)) {
        error = SaveProgram(path, lines_, symbols_);
    } else {
        // The pointer lives only in this block, so it is gone before a failed save shows its box.
        BusyPointer pointer(window_, platform_);
        error = SaveProgram(path, lines_, symbols_, [&pointer] { pointer.step(); });
    }
    if (error) {
        platform_.showMessage(FileErrorBox(*error));
        return false;
    }
    lines_.setModified(false);
    state_.programFileUsed.notify(path);
    state_.programSaved.notify(path);
    return true;
}

void ProgramWriter::PrintProgram() { platform_.print(BuildListing(lines_)); }

}  // namespace hc11
