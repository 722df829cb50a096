// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a binder puts its model's state on its widget.
//
// A change the model signals is shown at once, as long as the binder has shown fewer than
// kImmediateShowsPerTick changes since the last refresh tick; later ones in the same tick,
// and changes the model only counts in its revision without signalling them, are shown
// once at the next tick. So a handful of changes in a row look immediate, and a burst of a
// million costs a few widget updates per frame.

#include <functional>

#include <QObject>

namespace hc11::qt {

class ViewRefresh : public QObject {
public:
    static constexpr int kImmediateShowsPerTick = 8;

    // `revision` advances whenever the model changes what the widget shows; `show` puts
    // the model's current state on the widget.
    ViewRefresh(QObject& owner, std::function<unsigned long long()> revision, std::function<void()> show);

    // The model signalled a change.
    void modelChanged();
    // Shows the model now if it changed since it was last shown, for example before the
    // user's input is applied to the widget.
    void catchUp();
    // The binder showed the model by itself (when it was made).
    void markShown() { shownRevision_ = revision_(); held_ = false; }

    // How many times the model's state was put on the widget.
    long long shows() const { return shows_; }

private:
    void show();

    std::function<unsigned long long()> revision_;
    std::function<void()> show_;
    unsigned long long shownRevision_ = 0;
    bool held_ = false;  // a signalled change waits for the tick
    int spent_ = 0;      // immediate shows since the last tick
    long long shows_ = 0;
};

}  // namespace hc11::qt
