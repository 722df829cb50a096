// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/LoadReports.h"

namespace hc11 {

// Listens for finished readings and for changes to the instruction list, and passes both to a
// report window made on demand. Choosing a row there goes back through the line choice to the main
// list.
LoadReports::LoadReports(FileMenu& files, ProgramLines& lines, InstructionsMenu& instructions, Form& mainWindow)
    : files_(files), lines_(lines), choice_(lines, instructions, mainWindow) {
    reportConnection_ = files_.readingReported.connect(
        [this](const std::string& path, const LoadReport& report) { present(path, report); });
    linesConnection_ = lines_.box().itemsChanged.connect([this](const ListChange& change) {
        // List changes before the first window are dropped; none is created for them.
        if (window_) window_->followProgram(change, lines_.count());
    });
}

// Both callbacks capture this object, so they are disconnected before its members go.
LoadReports::~LoadReports() {
    files_.readingReported.disconnect(reportConnection_);
    lines_.box().itemsChanged.disconnect(linesConnection_);
}

frmLOAD_REPORT& LoadReports::window() {
    if (!window_) {
        window_ = std::make_unique<frmLOAD_REPORT>();
        window_->onLineChosen = [this](int line) { selectLine(line); };
        // Sent once, before the first report is shown, so listeners can prepare the window.
        windowCreated.notify(*window_);
    }
    return *window_;
}

void LoadReports::present(const std::string& path, const LoadReport& report) {
    if (!showsWindow) return;
    if (!report.empty()) {
        window().showReport(path, report);
    } else if (window_) {
        window_->clearReport();
    }
}

}  // namespace hc11
