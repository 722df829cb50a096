// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers for a platform without an event loop (tests, the batch runner): a clock that
// jumps to the next timer that is due, so a wait takes as many yields as it has ticks and
// no real time.

#include <algorithm>
#include <vector>

#include "controls/Timer.h"

namespace hc11 {

class FastForwardTimers {
public:
    void attach(Timer& timer) { slots_.push_back(Slot{&timer, 0, false}); }
    void detach(Timer& timer) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.timer == &timer; });
    }

    // No timer ticking now, and none that was when last looked at.
    bool quiet() const {
        for (const Slot& slot : slots_) {
            if (slot.wasTicking || ticking(*slot.timer)) return false;
        }
        return true;
    }

    // Moves the clock to the next ticking timer that is due and fires it; nothing when
    // none ticks.
    void fireNext() {
        Slot* next = nullptr;
        for (Slot& slot : slots_) {
            const bool on = ticking(*slot.timer);
            if (on && !slot.wasTicking) slot.dueMs = clockMs_ + slot.timer->interval();
            slot.wasTicking = on;
            if (on && (next == nullptr || slot.dueMs < next->dueMs)) next = &slot;
        }
        if (next == nullptr) return;
        clockMs_ = std::max(clockMs_, next->dueMs);
        next->dueMs = clockMs_ + next->timer->interval();
        next->timer->tick();
    }

    long long elapsedMs() const { return clockMs_; }

private:
    struct Slot {
        Timer* timer;
        long long dueMs;
        bool wasTicking;
    };
    static bool ticking(const Timer& timer) { return timer.ticking() && timer.interval() > 0; }

    std::vector<Slot> slots_;
    long long clockMs_ = 0;
};

}  // namespace hc11
