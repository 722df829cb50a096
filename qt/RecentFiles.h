// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's "Recent &Files": the last program files opened as the program or saved,
// newest first, each opened as New with a click. A file that has gone since says so and
// leaves the list; "Clear Recent Files" empties it. The list is kept in the preferences.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>

#include "controls/Signal.h"

namespace hc11 {
class Platform;
struct MainWindowParts;
class frmCPU_68HC11;
}  // namespace hc11

namespace hc11::qt {

class Preferences;

class RecentFiles : public QObject {
public:
    static constexpr int kKept = 8;

    // `path` put first, any earlier entry of the same file taken out, at most kKept kept.
    static QStringList withFileAdded(QStringList files, const QString& path);
    // What an entry's item reads: its number as the access letter, then the path (an "&" in
    // it shown as itself).
    static QString itemText(int index, const QString& path);

    // Adds the submenu to `fileMenu` before `before` (at the end when null).
    RecentFiles(frmCPU_68HC11& form, Platform& platform, Preferences& preferences, QMenu& fileMenu,
                QAction* before = nullptr);
    ~RecentFiles() override;
    RecentFiles(const RecentFiles&) = delete;
    RecentFiles& operator=(const RecentFiles&) = delete;

    QStringList files() const { return files_; }
    QMenu& menu() const { return *menu_; }
    // What a click on the entry does.
    void open(const QString& path);
    void clear();

private:
    void add(const QString& path);
    void keep(const QStringList& files);
    void rebuildMenu();

    MainWindowParts& parts_;
    Platform& platform_;
    Preferences& preferences_;
    QMenu* menu_;
    QStringList files_;
    Signal<const std::string&>::Connection connection_;
};

}  // namespace hc11::qt
