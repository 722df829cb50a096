// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the widget tests share: a host window, waiting for the refresh tick, a RAM grid.

#include <QSignalSpy>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "controls/Grid.h"
#include "qt/RefreshTick.h"

namespace hc11::qt::test {

// A shown, active window for bound widgets. A test declares it after its models, so the
// widgets and their binders go before the models they are bound to.
class Host : public QWidget {
public:
    Host() {
        resize(400, 300);
        show();
        activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(this); }
    template <typename W>
    W* place(W* widget) {
        widget->show();
        return widget;
    }
};

// Waits for the shared refresh tick to come round once.
inline bool waitForRefreshTick() {
    QSignalSpy ticks(&RefreshTick::shared(), &RefreshTick::ticked);
    return ticks.wait(1000);
}

// Lets pending events run (a layout, a zoom), then waits for the views' next refresh.
inline bool settleViews() {
    QCoreApplication::processEvents();
    return waitForRefreshTick();
}

// A RAM-sized grid as the main window builds it, at its size: headings, then 512 rows of
// 225 twips holding their addresses and "$00".
inline constexpr int kRamGridRows = 513;
inline void buildRamGrid(Grid& grid) {
    grid.setGeometry({0, 0, 137, 153});
    grid.setSize(kRamGridRows, 2, 1, 1);
    grid.setText(0, 0, "ADDR");
    grid.setText(0, 1, "DATA");
    for (int row = 1; row < kRamGridRows; ++row) {
        grid.setText(row, 0, QString::number(row - 1, 16).rightJustified(4, QLatin1Char('0')).toStdString());
        grid.setText(row, 1, "$00");
        grid.setRowHeight(row, 225);
    }
}

}  // namespace hc11::qt::test
