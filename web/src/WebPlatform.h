// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser platform: modal HTML dialogs, the browser's file picker, downloads and print
// dialog, the page's timers, and yields that let the page paint and take input.
//
// The page never calls into the core while the core waits (in a dialog or a pause): its
// events queue up, and the core takes them when it lets events run, exactly where the
// desktop's event loop would run them.

#include <chrono>
#include <functional>
#include <map>
#include <random>

#include "platform/Platform.h"
#include "web/src/EventDispatch.h"
#include "web/src/JsonText.h"
#include "web/src/ViewSync.h"

namespace hc11::web {

// Shown as the title of every box that does not bring its own.
inline constexpr const char* kApplicationTitle = "68HC11 CPU";

class WebPlatform : public Platform {
public:
    // Between two pauses a run goes on for at most this long: about a frame of the display.
    static constexpr double kPauseEveryMs = 16;
    // Yields between two readings of the clock: a prime, so that the lines shown at the
    // pauses of a short loop do not fall on the same step of it every time (with 256, a
    // two-line loop that counts A would show A stepping by 128, or not at all).
    static constexpr int kYieldsPerClockCheck = 251;

    WebPlatform(ViewSync& views, EventDispatch& events) : views_(views), events_(events) {}

    MsgAnswer showMessage(const MessageBoxRequest& request) override;
    std::string askInput(const InputBoxRequest& request) override;
    std::optional<std::string> askOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> askSavePath(const FileDialogRequest& request) override;
    void print(const PrintJob& job) override;
    void yield() override;
    // The page's pauses are counted in yields.
    bool yieldsMayBeBatched() const override { return false; }
    // Sleeps until the page has an event (a tick of the page's timers, a click) or the
    // timeout passes, then runs the events.
    void waitForEvents(std::chrono::milliseconds timeout) override;
    void attachTimer(Timer& timer) override;
    void detachTimer(Timer& timer) override;
    void seedRandomFromClock() override;
    double nextRandom() override;

    // Shows what changed, then runs the events the page holds; the page calls it through
    // hc11_pump whenever the core is idle and an event came.
    void runPendingEvents();
    // Shows what changed since it was last shown.
    void showChanges();

    // Hears every message box before it is shown (the speed trial's check of a run).
    std::function<void(const MessageBoxRequest&)> onMessage;

private:
    void pause();

    ViewSync& views_;
    EventDispatch& events_;
    JsonText changes_;
    std::mt19937 random_;
    int yieldsUnchecked_ = 0;
    double pausedAt_ = 0;
};

}  // namespace hc11::web
