#pragma once
// Timed waits: eleven countdown slots that Timer1 (100 ms) counts down while any of them
// is running. A wait yields to the event loop until its slot reaches 0, so the window
// stays responsive.

#include <array>
#include <functional>

#include "controls/Timer.h"

namespace hc11 {

class Platform;

inline constexpr int kCountdownSlots = 11;
inline constexpr int kTickMs = 100;
inline constexpr int kAnimationSlot = 1;
inline constexpr int kPickingSlot = 2;

class CountdownTimer {
public:
    CountdownTimer(Timer& timer1, Platform& platform);

    // Waits ticks x 100 ms on the slot; 0 (or less) returns at once.
    void WaitTicks(int slot, int ticks);
    // Timer1's tick: every running slot counts down by one.
    void Timer1_Timer();
    void clearSlots();
    int slot(int index) const;

    // When it returns true a wait gives up at once (the application is closing).
    std::function<bool()> abandoned;

private:
    bool anySlotRunning() const;

    Timer& timer1_;
    Platform& platform_;
    std::array<int, kCountdownSlots> slots_{};
};

}  // namespace hc11
