// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timer model: interval in milliseconds, enabled state, and a tick handler. The platform
// delivers the ticks while the timer is enabled.

#include <functional>

#include "controls/Control.h"

namespace hc11 {

class Timer : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Timer; }

    int interval() const { return interval_; }
    void setInterval(int ms) { if (interval_ != ms) { interval_ = ms; changed.notify(Property::Value); } }
    // Enabled means ticking; it is independent of Control::enabled, which a timer ignores.
    bool ticking() const { return ticking_; }
    void setTicking(bool on) { if (ticking_ != on) { ticking_ = on; changed.notify(Property::Enabled); } }

    std::function<void()> onTimer;
    void tick() { if (ticking_ && onTimer) onTimer(); }

private:
    int interval_ = 0;
    bool ticking_ = false;
};

}  // namespace hc11
