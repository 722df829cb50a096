// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Platform.h"
#include "qt/Preferences.h"
#include "qt/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::qt {

namespace {
// Keeps a list of recently used program files, newest first, and mirrors it in a submenu. A path
// announced by programFileUsed passes through add and withFileAdded to keep, which updates the
// member, the preferences and the menu together. A clicked entry goes to open, which drops a file
// that no longer exists through keep, or hands the path to the File menu's openAsNew.
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}  // namespace

QStringList RecentFiles::withFileAdded(QStringList files, const QString& path) {
    const QString added = absolute(path);
    // Matching is on the absolute path, so reopening a listed file moves it to the front and
    // pushes nothing out; only a new ninth path drops the oldest.
    files.removeAll(added);
    files.prepend(added);
    while (files.size() > kKept) files.removeLast();
    return files;
}

QString RecentFiles::itemText(int index, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    // A single "&" would mark an access letter: index 0 with "a&b.a11" gives "&1 a&&b.a11".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + shown;
}

RecentFiles::RecentFiles(frmCPU_68HC11& form, Platform& platform, Preferences& preferences, QMenu& fileMenu,
                         QAction* before)
    : QObject(&fileMenu), parts_(WindowSide::of(form)), platform_(platform), preferences_(preferences),
      menu_(new QMenu(QStringLiteral("Recent &Files"), &fileMenu)) {
    menu_->setObjectName(QStringLiteral("mnuFileRecent"));
    menu_->menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
    fileMenu.insertMenu(before, menu_);
    files_ = preferences_.recentFiles();
    while (files_.size() > kKept) files_.removeLast();
    rebuildMenu();
    connection_ = parts_.state.programFileUsed.connect(
        [this](const std::string& path) { add(QFile::decodeName(path.c_str())); });
}

// The callback captures this, so it must not stay connected once the object is gone.
RecentFiles::~RecentFiles() { parts_.state.programFileUsed.disconnect(connection_); }

void RecentFiles::add(const QString& path) { keep(withFileAdded(files_, path)); }

void RecentFiles::keep(const QStringList& files) {
    files_ = files;
    preferences_.setRecentFiles(files_);
    rebuildMenu();
}

void RecentFiles::open(const QString& path) {
    if (!QFileInfo::exists(path)) {
        QStringList left = files_;
        left.removeAll(path);
        keep(left);
        // The list is already shortened, stored and shown when the message appears.
        platform_.showMessage(messageBox("The file " + QDir::toNativeSeparators(path).toStdString() +
                                             " no longer exists.\nIt has been taken off the Recent Files list.",
                                         MsgButtons::OK, MsgIcon::Exclamation, "Recent Files"));
        return;
    }
    // As "&Open as New" does once its dialog has given the path; not while a file is read.
    if (parts_.presets.loading) return;
    // encodeName undoes the decodeName applied when the path was announced.
    parts_.fileMenu.openAsNew(QFile::encodeName(path).toStdString());
}

void RecentFiles::clear() { keep({}); }

void RecentFiles::rebuildMenu() {
    menu_->clear();
    for (int i = 0; i < files_.size(); ++i) {
        // The queued click runs later, when files_ may have changed, so the lambda holds its own
        // copy of the path.
        const QString path = files_[i];
        QAction* item = menu_->addAction(itemText(i, path));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        // Queued: opening rebuilds this menu, which must not delete the item while it signals.
        connect(item, &QAction::triggered, this, [this, path] { open(path); }, Qt::QueuedConnection);
    }
    if (!files_.isEmpty()) menu_->addSeparator();
    QAction* clearItem = menu_->addAction(QStringLiteral("Clear Recent Files"));
    clearItem->setObjectName(QStringLiteral("mnuFileRecentClear"));
    clearItem->setEnabled(!files_.isEmpty());
    connect(clearItem, &QAction::triggered, this, [this] { clear(); }, Qt::QueuedConnection);
    menu_->menuAction()->setEnabled(!files_.isEmpty());
}

}  // namespace hc11::qt
