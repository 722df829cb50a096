// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/LoadReportWindow.h"

namespace hc11::qt {

LoadReportWindow::LoadReportWindow(LoadReports& reports, QWidget& mainWindow)
    : reports_(reports), mainWindow_(mainWindow) {
    connection_ = reports_.windowCreated.connect([this](frmLOAD_REPORT& report) { showReport(report); });
    if (frmLOAD_REPORT* report = reports_.windowIfCreated()) showReport(*report);
}

LoadReportWindow::~LoadReportWindow() {
    reports_.windowCreated.disconnect(connection_);
    if (report_) report_->broughtToFront.disconnect(frontConnection_);
}

void LoadReportWindow::showReport(frmLOAD_REPORT& report) {
    // A window of its own that stays with the main window and closes with it.
    view_ = new FormView(report, &mainWindow_, Qt::Window);
    view_->createWidgets();
    // The report stands beside the work: shown, it leaves the keyboard with the main window,
    // so F3 and F8 after a reading still show and run the program.
    report_ = &report;
    frontConnection_ = report.broughtToFront.connect([this] {
        mainWindow_.raise();
        mainWindow_.activateWindow();
    });
}

}  // namespace hc11::qt
