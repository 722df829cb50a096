// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Classroom.h"

#include <QMenu>
#include <QMenuBar>

#include "qt/BoardWindows.h"
#include "qt/DroppedFiles.h"
#include "qt/MainWindow.h"
#include "qt/Preferences.h"
#include "qt/RecentFiles.h"
#include "qt/WindowPlaces.h"
#include "qt/Zoom.h"
#include "qt/ZoomItems.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::qt {

namespace {

// Connects the zoom, recent files, dropped files and window places to a main window that already
// has its menus. The constructor attaches the menu items and the drop handler; placeMainWindow
// then sets the window's geometry, which keepPlaces later passes on when it stores the places.
QMenu& menuNamed(MainWindow& window, const char* name) {
    auto* menu = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
    Q_ASSERT(menu != nullptr);  // the menu table names it
    return *menu;
}

}  // namespace

Classroom::Classroom(MainWindow& window, frmCPU_68HC11& form, Platform& platform, Preferences& preferences,
                     BoardWindows& boards)
    : window_(window), form_(form), preferences_(preferences), boards_(boards) {
    QMenu& fileMenu = menuNamed(window, "mnuFile");
    // Beside the other ways to open, above the rule before Save.
    QAction* rule = fileMenu.findChild<QAction*>(QStringLiteral("mnuFileSep1"));
    recent_ = new RecentFiles(form, platform, preferences, fileMenu, rule);
    zoom_ = new ZoomItems(menuNamed(window, "mnuNotes"), preferences);
    // The handler holds references, so the form and the platform must live as long as files can be
    // dropped.
    window.onFilesDropped = [&form, &platform](const QStringList& paths) { openDroppedFiles(form, platform, paths); };
    boards.rememberPlaces(preferences);
}

// Only the kept percentage is checked against the zoom range here; one outside it gives actual
// size, and so does none at all.
int Classroom::startZoom(std::optional<int> commandLine, const Preferences& preferences) {
    if (commandLine) return *commandLine;
    const int kept = preferences.zoomPercent().value_or(Zoom::kActualSize);
    return kept >= Zoom::kSmallest && kept <= Zoom::kLargest ? kept : Zoom::kActualSize;
}

void Classroom::placeMainWindow() {
    const Zoom& zoom = Zoom::instance();
    // The design's geometry goes first, so it stands when there is no earlier place to restore.
    window_.move(form_.left(), form_.top());
    window_.resize(zoom.pixels(form_.width()), zoom.pixels(form_.height()));
    restorePlace(window_, kMainWindowPlace, preferences_, true);
    // Taken after restoring, so it is the geometry the window really opened with.
    opened_ = QRect(window_.pos(), window_.size());
}

void Classroom::keepPlaces() {
    keepPlace(window_, kMainWindowPlace, preferences_, true, opened_);
    boards_.keepPlaces();
    preferences_.sync();
}

}  // namespace hc11::qt
