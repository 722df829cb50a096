// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front end's display clock: one timer at about the display's rate, shared by every
// binder. At each tick a binder whose model changed since it last showed it (by the
// model's revision, or by a change it was told of but held back) shows it again, so a
// burst of model changes costs one widget update per tick, not one per change.

#include <QObject>
#include <QTimer>

namespace hc11::qt {

class RefreshTick : public QObject {
    Q_OBJECT

public:
    // About one frame of a 60 Hz display.
    static constexpr int kIntervalMs = 16;

    // The application's tick, made on first use; it lives as long as the application.
    static RefreshTick& shared();

    // Runs a tick at once, for a caller that must see the views up to date now.
    void fire();

Q_SIGNALS:
    void ticked();

private:
    explicit RefreshTick(QObject* parent);

    QTimer timer_;
};

}  // namespace hc11::qt
