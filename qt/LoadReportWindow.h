// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report window on screen: a FormView of its own, a window above the main window,
// made the moment the report's model is created.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "qt/FormView.h"
#include "ui/CPU_6811/LoadReports.h"

namespace hc11::qt {

class LoadReportWindow : public QObject {
public:
    // The view is a window owned by `mainWindow`, which must outlive this.
    LoadReportWindow(LoadReports& reports, QWidget& mainWindow);
    ~LoadReportWindow() override;
    LoadReportWindow(const LoadReportWindow&) = delete;
    LoadReportWindow& operator=(const LoadReportWindow&) = delete;

    // Null until the report's model exists.
    FormView* view() const { return view_; }

private:
    void showReport(frmLOAD_REPORT& report);

    LoadReports& reports_;
    QWidget& mainWindow_;
    QPointer<FormView> view_;
    frmLOAD_REPORT* report_ = nullptr;
    Signal<frmLOAD_REPORT&>::Connection connection_;
    Signal<>::Connection frontConnection_ = 0;
};

}  // namespace hc11::qt
