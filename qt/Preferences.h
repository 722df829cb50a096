// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop front end keeps between sessions for the person using it: the zoom,
// the recent program files, the last folder a file dialog used, where each window stood,
// and the flag rules chosen. The program and its files are never kept here. Nothing is written until the
// person changes something, so a first start looks exactly like the design.

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace hc11::qt {

class Preferences {
public:
    // The person's own settings file (an INI file under the user's configuration folder).
    Preferences();
    // A settings file of the caller's choosing, as the tests use.
    explicit Preferences(const QString& iniFile);

    std::optional<int> zoomPercent() const;
    void setZoomPercent(int percent);

    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);

    // "" before any dialog was used.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // A window's top-left corner on the desktop and, for windows the person sizes, its
    // size in design units.
    struct Place {
        QPoint topLeft;
        std::optional<QSize> designSize;
    };
    std::optional<Place> place(const QString& window) const;
    void setPlace(const QString& window, const Place& place);

    // The name of the rules the flags follow (FlagRulesName); "" before any choice.
    QString cpuFlags() const;
    void setCpuFlags(const QString& rules);

    // Writes what changed to the file now.
    void sync() { settings_->sync(); }

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace hc11::qt
