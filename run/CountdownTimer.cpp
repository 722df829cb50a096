// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/CountdownTimer.h"

#include <chrono>

#include "platform/Platform.h"

namespace hc11 {

// Turns timer ticks into waits: a wait fills its slot, then sleeps in the platform's event loop
// while the timer's handler lowers each running slot. The slots share one timer, which stops when
// none is left running.
CountdownTimer::CountdownTimer(Timer& timer1, Platform& platform, const bool& closing)
    : timer1_(timer1), platform_(platform), closing_(closing) {
    timer1_.setInterval(kTickMs);
    timer1_.onTimer = [this] { Timer1_Timer(); };
}

int CountdownTimer::slot(int index) const {
    return index >= 0 && index < kCountdownSlots ? slots_[static_cast<std::size_t>(index)] : 0;
}

bool CountdownTimer::anySlotRunning() const {
    for (int s : slots_) {
        if (s != 0) return true;
    }
    return false;
}

void CountdownTimer::clearSlots() {
    slots_.fill(0);
    timer1_.setTicking(false);
}

void CountdownTimer::Timer1_Timer() {
    for (int& s : slots_) {
        if (s > 0) --s;
    }
    if (!anySlotRunning()) timer1_.setTicking(false);
}

void CountdownTimer::wait(int slot, int ticks, const bool* interrupted) {
    if (slot < 0 || slot >= kCountdownSlots) return;
    // A reference, not a copy: Timer1_Timer and clearSlots change the slot during waitForEvents,
    // and the loop must see it.
    int& left = slots_[static_cast<std::size_t>(slot)];
    timer1_.setTicking(false);
    left = ticks;
    timer1_.setTicking(true);
    while (left > 0) {
        if (closing_ || (interrupted && *interrupted)) {
            left = 0;
            break;
        }
        // Timer1's next tick wakes the wait at the latest.
        platform_.waitForEvents(std::chrono::milliseconds(kTickMs));
    }
    // Another slot may still be counting when this wait ends, so the timer stops only if none is.
    timer1_.setTicking(anySlotRunning());
}

}  // namespace hc11
