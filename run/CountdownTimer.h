// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timed waits: eleven countdown slots that Timer1 (100 ms) counts down while any of them
// is running. A wait sleeps in the event loop until its slot reaches 0, so the window
// stays responsive and a waiting window costs no processor time.

#include <array>

#include "controls/Timer.h"

namespace hc11 {

class Platform;

inline constexpr int kCountdownSlots = 11;
inline constexpr int kTickMs = 100;
inline constexpr int kAnimationSlot = 1;
inline constexpr int kPickingSlot = 2;

class CountdownTimer {
public:
    // `closing` turns true once the application is closing: a wait then gives up at once.
    CountdownTimer(Timer& timer1, Platform& platform, const bool& closing);

    // Waits ticks x 100 ms on the slot; 0 (or less) returns at once. The wait ends early
    // once the application is closing, or once `interrupted` (when given) turns true.
    void WaitTicks(int slot, int ticks, const bool* interrupted = nullptr) {
        if (ticks > 0) wait(slot, ticks, interrupted);
    }
    // Timer1's tick: every running slot counts down by one.
    void Timer1_Timer();
    void clearSlots();
    int slot(int index) const;

private:
    bool anySlotRunning() const;
    void wait(int slot, int ticks, const bool* interrupted);

    Timer& timer1_;
    Platform& platform_;
    const bool& closing_;
    std::array<int, kCountdownSlots> slots_{};
};

}  // namespace hc11
