// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/TraceWindow.h"

namespace hc11::qt {

TraceWindow::TraceWindow(TraceMenu& trace, QWidget& mainWindow) : trace_(trace), mainWindow_(mainWindow) {
    connection_ = trace_.windowCreated.connect([this](frmTRACE& model) { showTrace(model); });
    if (frmTRACE* model = trace_.windowIfCreated()) showTrace(*model);
}

TraceWindow::~TraceWindow() { trace_.windowCreated.disconnect(connection_); }

void TraceWindow::showTrace(frmTRACE& trace) {
    // A window of its own that stays with the main window and closes with it.
    view_ = new FormView(trace, &mainWindow_, Qt::Window);
    view_->createWidgets();
}

}  // namespace hc11::qt
