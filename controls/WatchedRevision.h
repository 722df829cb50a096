// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A change counter that tells its watchers of one change at a time: the first change after
// a watcher asked with watch() is signalled, later ones only advance the counter until
// someone asks again. A view that shows the state asks again each time it shows it, and one
// that holds a change back for its next refresh does not; so a state that changes at every
// line of a run (a list's selection) reaches its views a few times per refresh, not at
// every line, and a single change still shows at once.

#include "controls/Signal.h"

namespace hc11 {

class WatchedRevision {
public:
    unsigned long long value() const { return value_; }

    [[gnu::always_inline]] void advance() {
        ++value_;
        if (watched_) [[unlikely]]
            tell();
    }

    // The next change is signalled.
    void watch() { watched_ = true; }

    Signal<> changed;

private:
    // Out of line, so that an unwatched change stays an increment and a test where it is made.
    [[gnu::noinline]] void tell() {
        watched_ = false;
        changed.notify();
    }

    unsigned long long value_ = 0;
    bool watched_ = false;
};

}  // namespace hc11
