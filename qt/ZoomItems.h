// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom's menu items, at the end of the Notes menu below a rule of their own: "Zoom &In"
// (Ctrl++, also Ctrl+= where + needs Shift), "Zoom &Out" (Ctrl+-) and "&Actual Size"
// (Ctrl+0). They work from every window of the application; a step the person chooses is
// kept for the next start.

#include <QAction>
#include <QMenu>
#include <QObject>

namespace hc11::qt {

class Preferences;

class ZoomItems : public QObject {
public:
    ZoomItems(QMenu& menu, Preferences& preferences);

    QAction& zoomIn() const { return *zoomIn_; }
    QAction& zoomOut() const { return *zoomOut_; }
    QAction& actualSize() const { return *actualSize_; }

private:
    QAction* add(QMenu& menu, const QString& text, const char* name, const QList<QKeySequence>& keys,
                 void (*change)());
    void followZoom();

    Preferences& preferences_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;
};

}  // namespace hc11::qt
