// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/RefreshTick.h"

#include <QCoreApplication>
#include <QPointer>

namespace hc11::qt {

RefreshTick::RefreshTick(QObject* parent) : QObject(parent) {
    // Coarse timing is enough for repaints and lets the system bundle the wake-ups.
    timer_.setTimerType(Qt::CoarseTimer);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &RefreshTick::fire);
    timer_.start();
}

RefreshTick& RefreshTick::shared() {
    static QPointer<RefreshTick> tick;
    if (tick.isNull()) tick = new RefreshTick(QCoreApplication::instance());
    return *tick;
}

void RefreshTick::fire() { Q_EMIT ticked(); }

}  // namespace hc11::qt
