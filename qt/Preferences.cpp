// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Preferences.h"

namespace hc11::qt {

namespace {
// Keeps each remembered choice under a fixed key of one INI-format QSettings. Getters turn a
// missing entry into nullopt or an empty value, so callers can tell that nothing was chosen;
// setters hand the value to QSettings, which writes it to disk later or on sync().
const QString kZoom = QStringLiteral("view/zoom");
const QString kRecentFiles = QStringLiteral("files/recent");
const QString kLastFolder = QStringLiteral("files/lastFolder");
const QString kCpuFlags = QStringLiteral("cpu/flags");
// Window "main" and "topLeft" give "windows/main/topLeft", so each window has its own group.
QString placeKey(const QString& window, const char* what) {
    return QStringLiteral("windows/") + window + QLatin1Char('/') + QLatin1String(what);
}
}  // namespace

Preferences::Preferences()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("hc11sim"),
                                            QStringLiteral("hc11sim"))) {}

Preferences::Preferences(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<int> Preferences::zoomPercent() const {
    // The flag separates a stored 0 from an entry that is missing or not a number.
    bool ok = false;
    const int percent = settings_->value(kZoom).toInt(&ok);
    return ok ? std::optional<int>(percent) : std::nullopt;
}

void Preferences::setZoomPercent(int percent) { settings_->setValue(kZoom, percent); }

QStringList Preferences::recentFiles() const { return settings_->value(kRecentFiles).toStringList(); }

void Preferences::setRecentFiles(const QStringList& paths) { settings_->setValue(kRecentFiles, paths); }

QString Preferences::lastFolder() const { return settings_->value(kLastFolder).toString(); }

void Preferences::setLastFolder(const QString& folder) { settings_->setValue(kLastFolder, folder); }

QString Preferences::cpuFlags() const { return settings_->value(kCpuFlags).toString(); }

void Preferences::setCpuFlags(const QString& rules) { settings_->setValue(kCpuFlags, rules); }

std::optional<Preferences::Place> Preferences::place(const QString& window) const {
    const QVariant topLeft = settings_->value(placeKey(window, "topLeft"));
    // The position decides whether there is a place at all; a size stored without one is ignored.
    if (!topLeft.canConvert<QPoint>() || topLeft.isNull()) return std::nullopt;
    Place place{topLeft.toPoint(), std::nullopt};
    const QSize size = settings_->value(placeKey(window, "designSize")).toSize();
    // A size with a zero or negative side counts as none, but the position still holds.
    if (size.isValid() && !size.isEmpty()) place.designSize = size;
    return place;
}

void Preferences::setPlace(const QString& window, const Place& place) {
    settings_->setValue(placeKey(window, "topLeft"), place.topLeft);
    if (place.designSize) {
        settings_->setValue(placeKey(window, "designSize"), *place.designSize);
    } else {
        // Without the removal, a size saved earlier would come back with the new position.
        settings_->remove(placeKey(window, "designSize"));
    }
}

}  // namespace hc11::qt
