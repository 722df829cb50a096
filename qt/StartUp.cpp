// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/StartUp.h"

#include <QCoreApplication>

#include "qt/MainWindow.h"
#include "qt/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::qt {

void bindApplicationEnd(MainWindow& window, frmCPU_68HC11& form) {
    MainWindowParts& parts = qt::WindowSide::of(form);
    window.mayClose = [&parts] { return parts.fileMenu.exit.Form_QueryUnload(); };
    // The board windows must not keep the application alive once the main window goes.
    window.onClose = [&form] {
        form.Form_Unload();
        QCoreApplication::quit();
    };
    parts.state.ended.connect([&window] { window.close(); });
}

void openOnStart(frmCPU_68HC11& form, const std::optional<std::string>& programFile) {
    MainWindowParts& parts = qt::WindowSide::of(form);
    if (programFile) parts.fileMenu.openAsNew(*programFile);
}

}  // namespace hc11::qt
