// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ConsolePlatform.h"

#include <array>
#include <chrono>
#include <string_view>

#include "entry/QuestionTexts.h"

namespace hc11::batch {

namespace {

// The picking loops of operand entry show one of these, then wait for a line or a table
// row to be selected: nobody will select one here.
struct PickingQuestion {
    std::string_view text;
    std::string_view wanted;
};
constexpr std::array<PickingQuestion, 3> kPickingQuestions{{
    {ask::kPickTargetLine.text, "a branch or jump target line to be picked in the instruction list"},
    {ask::kPickEquate.text, "an equate to be picked in the equates table"},
    {ask::kPickAddressLabel.text, "an address label to be picked in the address label table"},
}};

}  // namespace

ConsolePlatform::ConsolePlatform(std::optional<std::uint64_t> seed) : seed_(seed) { seedRandomFromClock(); }

void ConsolePlatform::record(RecordedBox box) {
    if (boxes_.size() < kMaxRecordedBoxes) {
        boxes_.push_back(std::move(box));
    } else {
        ++notRecorded_;
    }
}

MsgAnswer ConsolePlatform::showMessage(const MessageBoxRequest& request) {
    emptyAnswered_.reset();
    record(RecordedBox{RecordedBox::Kind::Message, request.title, request.text, request.icon, request.buttons});
    for (const PickingQuestion& question : kPickingQuestions) {
        if (request.text == question.text) {
            throw NeedsPerson("the program needs " + std::string(question.wanted) + " (\"" + request.text + "\")");
        }
    }
    return FirstButton(request.buttons);
}

std::string ConsolePlatform::askInput(const InputBoxRequest& request) {
    record(RecordedBox{RecordedBox::Kind::Input, request.title, request.prompt, MsgIcon::None, MsgButtons::OKCancel});
    // Asked again right after an empty answer: the default answer will never do.
    if (emptyAnswered_ && emptyAnswered_->first == request.prompt && emptyAnswered_->second == request.title) {
        throw NeedsPerson("the program needs an answer typed into \"" + request.prompt +
                          "\", which its default text leaves empty");
    }
    if (request.defaultText.empty()) {
        emptyAnswered_.emplace(request.prompt, request.title);
    } else {
        emptyAnswered_.reset();
    }
    return request.defaultText;
}

void ConsolePlatform::seedRandomFromClock() {
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    random_.seed(seed_.value_or(now));
}

double ConsolePlatform::nextRandom() {
    // 53 random bits, the same on every library, so a seed gives the same run everywhere.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

}  // namespace hc11::batch
