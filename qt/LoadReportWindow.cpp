#include "qt/LoadReportWindow.h"

namespace hc11::qt {

LoadReportWindow::LoadReportWindow(LoadReports& reports, QWidget& mainWindow)
    : reports_(reports), mainWindow_(mainWindow) {
    connection_ = reports_.windowCreated.connect([this](frmLOAD_REPORT& report) { showReport(report); });
    if (frmLOAD_REPORT* report = reports_.windowIfCreated()) showReport(*report);
}

LoadReportWindow::~LoadReportWindow() { reports_.windowCreated.disconnect(connection_); }

void LoadReportWindow::showReport(frmLOAD_REPORT& report) {
    // A window of its own that stays with the main window and closes with it.
    view_ = new FormView(report, &mainWindow_, Qt::Window);
    view_->createWidgets();
}

}  // namespace hc11::qt
