// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ZoomItems.h"

#include "qt/Preferences.h"
#include "qt/Zoom.h"

namespace hc11::qt {

// Adds the zoom items to a menu and keeps them in step with the shared Zoom. Triggering one
// changes Zoom, whose changed signal runs followZoom, and then stores the resulting percentage in
// the preferences.
ZoomItems::ZoomItems(QMenu& menu, Preferences& preferences) : QObject(&menu), preferences_(preferences) {
    menu.addSeparator()->setObjectName(QStringLiteral("mnuNotesZoomSep"));
    zoomIn_ = add(menu, QStringLiteral("Zoom &In"), "mnuNotesZoomIn",
                  {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+="))},
                  [] { Zoom::instance().zoomIn(); });
    zoomOut_ = add(menu, QStringLiteral("Zoom &Out"), "mnuNotesZoomOut", {QKeySequence(QKeySequence::ZoomOut)},
                   [] { Zoom::instance().zoomOut(); });
    actualSize_ = add(menu, QStringLiteral("&Actual Size"), "mnuNotesActualSize", {QKeySequence(QStringLiteral("Ctrl+0"))},
                      [] { Zoom::instance().actualSize(); });
    // Listening to Zoom rather than to the items also covers a percentage set from elsewhere.
    connect(&Zoom::instance(), &Zoom::changed, this, [this] { followZoom(); });
    // Zoom may already differ from 100 here, and no signal will come for that earlier change.
    followZoom();
}

QAction* ZoomItems::add(QMenu& menu, const QString& text, const char* name, const QList<QKeySequence>& keys,
                        void (*change)()) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcuts(keys);
    // The boards and the load report are read from the back of the room too.
    item->setShortcutContext(Qt::ApplicationShortcut);
    connect(item, &QAction::triggered, this, [this, change] {
        change();
        // Read back after the change, because Zoom picks the step.
        preferences_.setZoomPercent(Zoom::instance().percent());
    });
    return item;
}

void ZoomItems::followZoom() {
    const int percent = Zoom::instance().percent();
    // At 300 there is no step above and at 100 none below, so the matching item is disabled.
    zoomIn_->setEnabled(percent < Zoom::kLargest);
    zoomOut_->setEnabled(percent > Zoom::kSmallest);
}

}  // namespace hc11::qt
