// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop conveniences around the designed window, each an item or a habit of its own
// so that the window itself stays as designed: the zoom and its Notes items, Recent Files
// in the File menu, files dropped on the window, and the windows' places. They keep what
// they learn in the preferences.

#include <QRect>
#include <QString>

#include <optional>

namespace hc11 {
class Platform;
class frmCPU_68HC11;
}  // namespace hc11

namespace hc11::qt {

class BoardWindows;
class MainWindow;
class Preferences;
class RecentFiles;
class ZoomItems;

class Classroom {
public:
    // The main window's menus must be bound already.
    Classroom(MainWindow& window, frmCPU_68HC11& form, Platform& platform, Preferences& preferences,
              BoardWindows& boards);

    // The zoom to start at: the command line's, else the one kept, else actual size.
    static int startZoom(std::optional<int> commandLine, const Preferences& preferences);

    // The design's place and size (grown by the zoom), or where the window stood last time.
    void placeMainWindow();
    // Notes where the main window and the boards stand, for the next start.
    void keepPlaces();

    RecentFiles& recentFiles() const { return *recent_; }
    ZoomItems& zoomItems() const { return *zoom_; }

    static inline const QString kMainWindowPlace = QStringLiteral("frmCPU_68HC11");

private:
    MainWindow& window_;
    frmCPU_68HC11& form_;
    Preferences& preferences_;
    BoardWindows& boards_;
    QRect opened_;  // the main window's place and size when it opened
    RecentFiles* recent_;
    ZoomItems* zoom_;
};

}  // namespace hc11::qt
