// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/ViewRefresh.h"

#include "qt/RefreshTick.h"

namespace hc11::qt {

ViewRefresh::ViewRefresh(QObject& owner, std::function<unsigned long long()> revision, std::function<void()> show)
    : QObject(&owner), revision_(std::move(revision)), show_(std::move(show)) {
    connect(&RefreshTick::shared(), &RefreshTick::ticked, this, [this] {
        spent_ = 0;
        catchUp();
    });
}

void ViewRefresh::modelChanged() {
    if (spent_ < kImmediateShowsPerTick) {
        ++spent_;
        show();
    } else {
        held_ = true;
    }
}

void ViewRefresh::catchUp() {
    if (held_ || revision_() != shownRevision_) show();
}

void ViewRefresh::show() {
    // Taken first: showing may render a lazy model's text, which is no change.
    shownRevision_ = revision_();
    // Cleared before the callback, so a change signalled while it runs can still be held for the
    // next tick.
    held_ = false;
    ++shows_;
    show_();
}

}  // namespace hc11::qt
