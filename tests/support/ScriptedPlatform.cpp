// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace hc11::test {

namespace {
// A test whose script ran dry inside a loop that keeps asking would otherwise never end.
constexpr std::size_t kMaxBoxes = 100000;
}  // namespace

// Appends, so repeated calls extend the script instead of replacing what is still queued.
void ScriptedPlatform::answerMessages(std::initializer_list<MsgAnswer> answers) {
    messageAnswers_.insert(messageAnswers_.end(), answers.begin(), answers.end());
}

void ScriptedPlatform::answerInputs(std::initializer_list<std::string> answers) {
    inputAnswers_.insert(inputAnswers_.end(), answers.begin(), answers.end());
}

// Stores an absolute count: with 10 yields done, 3 becomes 13. Zero and negative distances are
// raised to 1, the next yield. Clearing idle_ is essential, because yield() returns early while it
// is set and would never look at the new action.
void ScriptedPlatform::atYield(int yieldsFromNow, std::function<void()> action) {
    yieldActions_.push_back(YieldAction{yields_ + std::max(yieldsFromNow, 1), std::move(action)});
    idle_ = false;
}

void ScriptedPlatform::onMessage(std::string text, std::function<void()> action) {
    messageActions_.push_back({std::move(text), std::move(action)});
}

void ScriptedPlatform::scriptRandom(std::initializer_list<double> values) {
    randoms_.insert(randoms_.end(), values.begin(), values.end());
}

std::vector<std::string> ScriptedPlatform::shownTexts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : shown_) texts.push_back(box.text);
    return texts;
}

// Ends the whole test process, not just one test. The count is of recorded boxes, so clearShown()
// starts it afresh; box 100001 is the one that aborts.
void ScriptedPlatform::guardRunaway() {
    if (shown_.size() > kMaxBoxes) {
        std::fprintf(stderr, "ScriptedPlatform: more than %zu boxes shown; the script ran dry in a loop\n", kMaxBoxes);
        std::abort();
    }
}

// Records first, then runs the actions, and takes the answer last. An action can therefore still
// queue the answer for this very box, while a box the action itself shows uses up queued answers
// before this one does.
MsgAnswer ScriptedPlatform::showMessage(const MessageBoxRequest& request) {
    shown_.push_back(ShownBox{ShownBox::Kind::Message, request.text, request.title, request.buttons,
                              request.icon, {}, request.defaultButton});
    guardRunaway();
    if (everyMessage_) {
        // A box shown by the action can make shown_ reallocate, which would leave a reference to
        // its last element dangling.
        const ShownBox box = shown_.back();  // the action may show boxes of its own
        everyMessage_(box);
    }
    auto it = std::find_if(messageActions_.begin(), messageActions_.end(),
                           [&](const auto& entry) { return entry.first == request.text; });
    if (it != messageActions_.end()) {
        // Taken out and erased before the call, so it runs once even if it shows the same text
        // again, and so that an onMessage call inside it cannot invalidate the iterator in use.
        auto action = std::move(it->second);
        messageActions_.erase(it);
        action();
    }
    if (messageAnswers_.empty()) return FirstButton(request.buttons);
    MsgAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::string ScriptedPlatform::askInput(const InputBoxRequest& request) {
    shown_.push_back(ShownBox{ShownBox::Kind::Input, request.prompt, request.title, MsgButtons::OKCancel,
                              MsgIcon::None, request.defaultText});
    shown_.back().marksMissingCharacters = request.marksMissingCharacters;
    guardRunaway();
    if (inputAnswers_.empty()) return unscriptedInput ? unscriptedInput(request) : std::string{};
    std::string answer = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::askOpenPath(const FileDialogRequest& request) {
    shown_.push_back(ShownBox{ShownBox::Kind::Open, request.filter, {}, MsgButtons::OKCancel, MsgIcon::None,
                              request.initialName});
    // An exhausted script and a scripted nullopt both return nullopt, but only the latter uses up
    // an entry.
    if (openAnswers_.empty()) return std::nullopt;
    auto answer = openAnswers_.front();
    openAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::askSavePath(const FileDialogRequest& request) {
    shown_.push_back(ShownBox{ShownBox::Kind::Save, request.filter, {}, MsgButtons::OKCancel, MsgIcon::None,
                              request.initialName});
    if (saveAnswers_.empty()) return std::nullopt;
    auto answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void ScriptedPlatform::runDueActionsAndTimers() {
    // Scripted actions due now, in the order they were scripted.
    for (std::size_t i = 0; i < yieldActions_.size();) {
        // The index stays put after an erase, as the next entry has moved into its place. An
        // action scripted by another gets a later yield number, so it waits for a later yield.
        if (yieldActions_[i].atYield <= yields_) {
            auto action = std::move(yieldActions_[i].action);
            yieldActions_.erase(yieldActions_.begin() + static_cast<std::ptrdiff_t>(i));
            action();
        } else {
            ++i;
        }
    }
    timers_.fireNext();
}

void ScriptedPlatform::attachTimer(Timer& timer) {
    timers_.attach(timer);
    // A timer that starts or stops ends a stretch of idle yields.
    timerWatches_.push_back(TimerWatch{&timer, timer.changed.connect([this](Property) { idle_ = false; })});
    idle_ = false;
}

void ScriptedPlatform::detachTimer(Timer& timer) {
    timers_.detach(timer);
    // The predicate also disconnects, so the connection ends together with the record that holds
    // it; the slot captures this platform.
    std::erase_if(timerWatches_, [&](const TimerWatch& watch) {
        if (watch.timer != &timer) return false;
        timer.changed.disconnect(watch.connection);
        return true;
    });
    idle_ = false;
}

double ScriptedPlatform::nextRandom() {
    if (randoms_.empty()) return 0.5;
    double value = randoms_.front();
    randoms_.pop_front();
    return value;
}

}  // namespace hc11::test
