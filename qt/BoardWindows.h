// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two board windows on screen: each gets a FormView of its own, a window above the
// main window, the moment the port map creates its model. On the keypad board the typed
// characters reach the key buttons' handler, and F1 to F12 on any of its controls bring
// the main window forward. Each board may open where it stood in the last session.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>

#include "boards/PortMap.h"
#include "qt/FormView.h"

namespace hc11::qt {

class Preferences;

class BoardWindows : public QObject {
public:
    // The views are windows owned by `mainWindow`, which must outlive this.
    BoardWindows(PortMap& ports, QWidget& mainWindow);
    ~BoardWindows() override;
    BoardWindows(const BoardWindows&) = delete;
    BoardWindows& operator=(const BoardWindows&) = delete;

    // Null until the board's model exists.
    FormView* keypadView() const { return keypadView_; }
    FormView* ledsView() const { return ledsView_; }

    // Each board window opens where it stood last time (when a screen still shows that
    // place); keepPlaces notes where the boards made so far stand now.
    void rememberPlaces(Preferences& preferences) { preferences_ = &preferences; }
    void keepPlaces() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormView* viewOf(Form& board);
    void showKeypad(frmKPAD_7SEGS& board);
    void showLeds(frmEIGHT_LEDS& board);

    PortMap& ports_;
    QWidget& mainWindow_;
    QPointer<FormView> keypadView_;
    QPointer<FormView> ledsView_;
    Preferences* preferences_ = nullptr;
    std::map<const FormView*, QRect> opened_;  // each board window's place and size when made
    Signal<frmKPAD_7SEGS&>::Connection keypadConnection_;
    Signal<frmEIGHT_LEDS&>::Connection ledsConnection_;
};

}  // namespace hc11::qt
