// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace window on screen: a FormView of its own, a window above the main window, made
// the moment the trace's model is created.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "qt/FormView.h"
#include "ui/CPU_6811/TraceMenu.h"

namespace hc11::qt {

class TraceWindow : public QObject {
public:
    // The view is a window owned by `mainWindow`, which must outlive this.
    TraceWindow(TraceMenu& trace, QWidget& mainWindow);
    ~TraceWindow() override;
    TraceWindow(const TraceWindow&) = delete;
    TraceWindow& operator=(const TraceWindow&) = delete;

    // Null until the trace's model exists.
    FormView* view() const { return view_; }

private:
    void showTrace(frmTRACE& trace);

    TraceMenu& trace_;
    QWidget& mainWindow_;
    QPointer<FormView> view_;
    Signal<frmTRACE&>::Connection connection_;
};

}  // namespace hc11::qt
