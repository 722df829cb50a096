// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A platform for tests: records every box shown, answers from a script, runs scripted
// actions while a loop yields, and fast-forwards timers so waits cost no real time.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/Timer.h"
#include "platform/FastForwardTimers.h"
#include "platform/Platform.h"

namespace hc11::test {

struct ShownBox {
    enum class Kind { Message, Input, Open, Save };
    Kind kind;
    std::string text;  // message text or input prompt
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string defaultText;  // input boxes; initial name for file dialogs
    int defaultButton = 0;    // message boxes
    bool marksMissingCharacters = false;  // input boxes: see kMissingCharacter
};

class ScriptedPlatform : public Platform {
public:
    // --- script ---
    // Answers for the next message boxes, in order; when none is left, the box is answered
    // with its first button (OK, Yes, Abort or Retry).
    void answerMessages(std::initializer_list<MsgAnswer> answers);
    // Answers for the next input boxes; when none is left, the box is cancelled (""), or
    // answered by `unscriptedInput` when it is set.
    void answerInputs(std::initializer_list<std::string> answers);
    std::function<std::string(const InputBoxRequest&)> unscriptedInput;
    void answerOpen(std::optional<std::string> path) { openAnswers_.push_back(std::move(path)); }
    void answerSave(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    // Runs `action` at the yield that comes `yieldsFromNow` yields later (1 = the next one).
    void atYield(int yieldsFromNow, std::function<void()> action);
    // Runs `action` when the next message box with exactly this text is shown, before it
    // is answered.
    void onMessage(std::string text, std::function<void()> action);
    // Runs `action` for every message box shown from now on, before it is answered.
    void onEveryMessage(std::function<void(const ShownBox&)> action) { everyMessage_ = std::move(action); }
    // Values returned by nextRandom, in order; afterwards 0.5.
    void scriptRandom(std::initializer_list<double> values);

    // --- what happened ---
    const std::vector<ShownBox>& shown() const { return shown_; }
    std::vector<std::string> shownTexts() const;
    void clearShown() { shown_.clear(); }
    long long yields() const { return yields_; }
    // The yields that were a timed wait's steps.
    long long waits() const { return waits_; }
    long long elapsedMs() const { return timers_.elapsedMs(); }
    const std::vector<PrintJob>& printed() const { return printed_; }
    bool seeded() const { return seeded_; }

    // --- Platform ---
    MsgAnswer showMessage(const MessageBoxRequest& request) override;
    std::string askInput(const InputBoxRequest& request) override;
    std::optional<std::string> askOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> askSavePath(const FileDialogRequest& request) override;
    void print(const PrintJob& job) override { printed_.push_back(job); }
    void yield() override {
        ++yields_;
        // Nothing scripted and no timer running: nothing to do, and a free run yields per
        // line. Known so until an action is scripted or a timer changes.
        if (idle_) return;
        if (yieldActions_.empty() && timers_.quiet()) {
            idle_ = true;
            return;
        }
        runDueActionsAndTimers();
    }
    // Scripted steps are counted in yields; with none and no timer, a yield does nothing.
    bool yieldsMayBeBatched() const override { return yieldActions_.empty() && timers_.quiet(); }
    // A timed wait's step is one yield: scripted actions count it, and the next timer due
    // fires at once. Counted apart as well.
    void waitForEvents(std::chrono::milliseconds) override {
        ++waits_;
        yield();
    }
    void attachTimer(Timer& timer) override;
    void detachTimer(Timer& timer) override;
    void seedRandomFromClock() override { seeded_ = true; }
    double nextRandom() override;

private:
    struct TimerWatch {
        Timer* timer;
        Signal<Property>::Connection connection;
    };
    struct YieldAction {
        long long atYield;
        std::function<void()> action;
    };
    void guardRunaway();
    void runDueActionsAndTimers();

    std::deque<MsgAnswer> messageAnswers_;
    std::deque<std::string> inputAnswers_;
    std::deque<std::optional<std::string>> openAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    std::vector<YieldAction> yieldActions_;
    std::vector<std::pair<std::string, std::function<void()>>> messageActions_;
    std::function<void(const ShownBox&)> everyMessage_;
    std::deque<double> randoms_;
    std::vector<ShownBox> shown_;
    std::vector<PrintJob> printed_;
    FastForwardTimers timers_;
    long long yields_ = 0;
    long long waits_ = 0;
    std::vector<TimerWatch> timerWatches_;
    bool idle_ = false;
    bool seeded_ = false;
};

}  // namespace hc11::test
