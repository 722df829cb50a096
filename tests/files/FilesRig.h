// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded main window with a scratch folder, and shorthands for the File menu's dialogs.

#include <optional>
#include <string>
#include <vector>

#include "tests/asmfile/AsmFileRig.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {

class FilesRig : public WindowRig {
public:
    ScratchFolder folder;

    const std::vector<std::string>& lines() const { return parts.InstructionList.items(); }
    const std::vector<std::string>& rows(SymbolTable which) const { return parts.Labels[IndexOf(which)].items(); }

    // A file of these lines, each ended by CR LF, in the scratch folder; its path.
    std::string file(const std::string& name, const std::vector<std::string>& content) const {
        const std::string path = folder.file(name);
        WriteBytes(path, CrLfLines(content));
        return path;
    }

    // The File menu items with the dialog answered (no value: cancelled).
    void openAsNew(std::optional<std::string> path) { choose(path, &FileMenu::mnuFileOpenNew_Click); }
    void openPassOnly(std::optional<std::string> path) { choose(path, &FileMenu::mnuFileOpenPass_Click); }
    void openAppend(std::optional<std::string> path) { choose(path, &FileMenu::mnuFileOpenAppend_Click); }
    void importSource(std::optional<std::string> path) { choose(path, &FileMenu::mnuFileImport_Click); }
    void saveAs(std::optional<std::string> path) {
        platform.answerSave(std::move(path));
        parts.fileMenu.mnuFileSaveAs_Click();
    }

private:
    void choose(std::optional<std::string> path, void (FileMenu::*item)()) {
        platform.answerOpen(std::move(path));
        (parts.fileMenu.*item)();
    }
};

}  // namespace hc11::test
