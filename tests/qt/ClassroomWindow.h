// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded main window in its Qt window with the desktop conveniences, over a settings
// file of the test's own, placed as at start-up but not shown until a test asks.

#include <QAction>
#include <QString>
#include <QtTest>

#include <optional>
#include <string>

#include "boards/PortMap.h"
#include "qt/BoardWindows.h"
#include "qt/Classroom.h"
#include "qt/MainWindow.h"
#include "qt/Preferences.h"
#include "qt/RecentFiles.h"
#include "tests/rig/WindowRig.h"

namespace hc11::qt::test {

struct ClassroomWindow {
    explicit ClassroomWindow(const QString& settingsFile)
        : preferences(settingsFile), window(rig.form), boards(rig.parts.ports, window) {
        window.bindControls(rig.parts.menus.bar);
        classroom.emplace(window, rig.form, rig.platform, preferences, boards);
        classroom->placeMainWindow();
    }
    // Shown and active.
    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    QWidget* widget(const Control& control) const { return window.surface().widgetFor(control); }
    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    RecentFiles& recent() const { return classroom->recentFiles(); }
    std::string current() const { return rig.parts.state.currentFileName; }

    hc11::test::WindowRig rig;
    Preferences preferences;
    MainWindow window;
    BoardWindows boards;
    std::optional<Classroom> classroom;
};

}  // namespace hc11::qt::test
