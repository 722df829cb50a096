// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform seam for a run without a screen: every message box is answered with its
// first button and every input box with its default text, and all are recorded; a
// question only a person can answer ends the file (NeedsPerson); yields return at once,
// timers are fast-forwarded so waits cost no time, and the random source is seeded from
// a number given or from the clock.

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FastForwardTimers.h"
#include "platform/Platform.h"

namespace hc11::batch {

// Thrown from a box that would wait for a person; the file's run ends there.
class NeedsPerson : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RecordedBox {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    std::string title;
    std::string text;  // the message, or the input box's prompt
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
};

class ConsolePlatform : public Platform {
public:
    // More boxes than this are answered but only counted: a loop that shows a box on
    // every line must not fill the memory.
    static constexpr std::size_t kMaxRecordedBoxes = 100000;

    // `seed`: the random source's seed; none: the clock's.
    explicit ConsolePlatform(std::optional<std::uint64_t> seed);

    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    long long boxesNotRecorded() const { return notRecorded_; }

    // --- Platform ---
    MsgAnswer showMessage(const MessageBoxRequest& request) override;
    std::string askInput(const InputBoxRequest& request) override;
    std::optional<std::string> askOpenPath(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> askSavePath(const FileDialogRequest&) override { return std::nullopt; }
    void print(const PrintJob&) override {}
    // A free run yields on every line: nothing to do while no timer ticks.
    void yield() override {
        if (!timers_.quiet()) timers_.fireNext();
    }
    // Between timer ticks a yield does nothing.
    bool yieldsMayBeBatched() const override { return timers_.quiet(); }
    // Nothing can arrive but a timer's tick: the next one fires at once.
    void waitForEvents(std::chrono::milliseconds) override { yield(); }
    void attachTimer(Timer& timer) override { timers_.attach(timer); }
    void detachTimer(Timer& timer) override { timers_.detach(timer); }
    void seedRandomFromClock() override;
    double nextRandom() override;

private:
    void record(RecordedBox box);

    std::optional<std::uint64_t> seed_;
    std::mt19937_64 random_;
    std::vector<RecordedBox> boxes_;
    long long notRecorded_ = 0;
    FastForwardTimers timers_;
    // The last box was this input box, answered with empty text.
    std::optional<std::pair<std::string, std::string>> emptyAnswered_;
};

}  // namespace hc11::batch
