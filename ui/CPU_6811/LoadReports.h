// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report after every reading of a file: a report with entries is shown in the
// report window, made on first use; an empty one hides a report shown before, which no
// longer belongs to the program. A row chosen in the window selects its instruction line
// in the main window, showing the list first if it is hidden.

#include <memory>
#include <string>

#include "asmfile/LoadReport.h"
#include "controls/Form.h"
#include "program/ProgramLines.h"
#include "ui/CPU_6811/FileMenu.h"
#include "ui/CPU_6811/InstructionsMenu.h"
#include "ui/CPU_6811/ListLineChoice.h"
#include "ui/LOADREPORT/frmLOAD_REPORT.h"

namespace hc11 {

class LoadReports {
public:
    LoadReports(FileMenu& files, ProgramLines& lines, InstructionsMenu& instructions, Form& mainWindow);
    ~LoadReports();
    LoadReports(const LoadReports&) = delete;
    LoadReports& operator=(const LoadReports&) = delete;

    void present(const std::string& path, const LoadReport& report);
    // The last reading's report, as it was when the reading ended.
    const LoadReport& last() const { return files_.lastReport(); }
    // A front end without windows (hc11run) keeps the report and makes no window rows of it.
    bool showsWindow = true;

    // Null until the first report with entries.
    frmLOAD_REPORT* windowIfCreated() const { return window_.get(); }
    Signal<frmLOAD_REPORT&> windowCreated;

    // Selects the line in the main window's list, showing the list when it is hidden.
    void selectLine(int line) { choice_.select(line); }

private:
    frmLOAD_REPORT& window();

    FileMenu& files_;
    ProgramLines& lines_;
    ListLineChoice choice_;
    std::unique_ptr<frmLOAD_REPORT> window_;
    Signal<const std::string&, const LoadReport&>::Connection reportConnection_;
    Signal<const ListChange&>::Connection linesConnection_;
};

}  // namespace hc11
