// SPDX-License-Identifier: GPL-3.0-or-later
// The console platform: boxes answered without a person and recorded, the questions only a
// person can answer, timers that cost no time, and a seeded random source.

#include <gtest/gtest.h>

#include <chrono>

#include "batch/ConsolePlatform.h"
#include "controls/Timer.h"
#include "run/CountdownTimer.h"

namespace hc11::batch {
namespace {

TEST(ConsolePlatform, MessageBoxesTakeTheirFirstButtonAndAreRecorded) {
    // The expected answer is the leftmost button of each set, which for AbortRetryIgnore means
    // Abort and not the milder Retry.
    const struct {
        MsgButtons buttons;
        MsgAnswer answer;
    } cases[] = {
        {MsgButtons::OK, MsgAnswer::OK},           {MsgButtons::OKCancel, MsgAnswer::OK},
        {MsgButtons::YesNo, MsgAnswer::Yes},       {MsgButtons::YesNoCancel, MsgAnswer::Yes},
        {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort}, {MsgButtons::RetryCancel, MsgAnswer::Retry},
    };
    ConsolePlatform platform(1);
    // One platform answers every row, so its record grows by one box each time and ends with the
    // RetryCancel row, which is the one examined below.
    for (const auto& c : cases) {
        EXPECT_EQ(platform.showMessage(messageBox("Save?", c.buttons, MsgIcon::Question, "")), c.answer);
    }
    // Asserted, because back() on an empty record is undefined.
    ASSERT_EQ(platform.boxes().size(), std::size(cases));
    const RecordedBox& last = platform.boxes().back();
    EXPECT_EQ(last.kind, RecordedBox::Kind::Message);
    EXPECT_EQ(last.text, "Save?");
    EXPECT_EQ(last.title, "");
    EXPECT_EQ(last.icon, MsgIcon::Question);
    EXPECT_EQ(last.buttons, MsgButtons::RetryCancel);
}

TEST(ConsolePlatform, InputBoxesTakeTheirDefaultText) {
    ConsolePlatform platform(1);
    // The default "0" is the answer. Only a repeated question whose answer was empty counts as a
    // loop, so asking this one twice must not throw.
    EXPECT_EQ(platform.askInput(InputBoxRequest{" Enter Immediate value.", "Immediate", "0"}), "0");
    // The same question again with a default that answers it is no loop.
    EXPECT_EQ(platform.askInput(InputBoxRequest{" Enter Immediate value.", "Immediate", "0"}), "0");
    ASSERT_EQ(platform.boxes().size(), 2U);
    EXPECT_EQ(platform.boxes()[0].kind, RecordedBox::Kind::Input);
    EXPECT_EQ(platform.boxes()[0].text, " Enter Immediate value.");
    EXPECT_EQ(platform.boxes()[0].title, "Immediate");
}

TEST(ConsolePlatform, AQuestionAskedAgainAfterAnEmptyAnswerNeedsAPerson) {
    ConsolePlatform platform(1);
    const InputBoxRequest name{"Enter Label Name", "Label", ""};
    // The default is empty, so the platform has nothing better to offer when the program rejects
    // the answer and asks again.
    EXPECT_EQ(platform.askInput(name), "");
    // Answering a second time would go on for ever in a program that insists on a name; the
    // exception breaks that loop.
    EXPECT_THROW(platform.askInput(name), NeedsPerson);

    // An empty answer followed by another question, or by a box in between, is no repeat.
    ConsolePlatform other(1);
    EXPECT_EQ(other.askInput(name), "");
    // Only the box directly before counts. The label question comes back here after the comment
    // question, and below after a message box, and both times it is answered as if new.
    EXPECT_EQ(other.askInput(InputBoxRequest{"Enter a comment.* not needed", "Comment", ""}), "");
    EXPECT_EQ(other.askInput(name), "");
    other.showMessage(messageBox("note", MsgButtons::OK, MsgIcon::None, ""));
    EXPECT_EQ(other.askInput(name), "");
    // The title is part of the question: the same prompt under another title directly afterwards
    // is no repeat.
    EXPECT_EQ(other.askInput(InputBoxRequest{"Enter Label Name", "Other title", ""}), "");
}

TEST(ConsolePlatform, PickingALineOrARowNeedsAPerson) {
    for (const char* text : {"Select line from instructions", "Select label from Equates", "Select label from Addresses"}) {
        // A new platform for each text keeps the count of boxes at 1, whatever the earlier texts
        // recorded.
        ConsolePlatform platform(1);
        try {
            platform.showMessage(messageBox(text, MsgButtons::OK, MsgIcon::Stop, "Label"));
            // Reached only when showMessage returns, which would mean that the choice was made
            // without a person.
            ADD_FAILURE() << text << " was answered";
        } catch (const NeedsPerson& question) {
            EXPECT_NE(std::string(question.what()).find(text), std::string::npos) << question.what();
        }
        EXPECT_EQ(platform.boxes().size(), 1U);  // recorded before it ends the file
    }
    // A near text is an ordinary box.
    ConsolePlatform platform(1);
    // One full stop more than the real prompt is enough to make it ordinary, so the text is
    // compared whole and not by its beginning.
    EXPECT_EQ(platform.showMessage(messageBox("Select line from instructions.", MsgButtons::OK, MsgIcon::Stop, "")),
              MsgAnswer::OK);
}

TEST(ConsolePlatform, BoxesPastTheRecordLimitAreCounted) {
    // Three boxes more than fit: the record stops at the limit, which bounds the memory of a
    // program that shows boxes in a loop, while the surplus is still counted as 3.
    ConsolePlatform platform(1);
    for (std::size_t i = 0; i < ConsolePlatform::kMaxRecordedBoxes + 3; ++i) {
        platform.showMessage(messageBox("again", MsgButtons::OK, MsgIcon::None, ""));
    }
    EXPECT_EQ(platform.boxes().size(), ConsolePlatform::kMaxRecordedBoxes);
    EXPECT_EQ(platform.boxesNotRecorded(), 3);
}

TEST(ConsolePlatform, WaitsCostNoTime) {
    ConsolePlatform platform(1);
    Timer timer1("Timer1");
    const bool closing = false;
    CountdownTimer countdown(timer1, platform, closing);
    // The timer has to be attached before the wait, since the platform can only move on timers it
    // knows about.
    platform.attachTimer(timer1);
    const auto started = std::chrono::steady_clock::now();
    // 600 ticks make a minute, so a tick is a tenth of a second. The slot must still count down to
    // 0 and the timer must stop, which shows that the wait was carried out and not skipped.
    countdown.WaitTicks(kAnimationSlot, 600);  // a minute
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(countdown.slot(kAnimationSlot), 0);
    EXPECT_FALSE(timer1.ticking());
    // timer1 is declared after the platform and so is destroyed before it; detaching leaves the
    // platform with no reference to a dead timer.
    platform.detachTimer(timer1);
    platform.yield();  // nothing attached: nothing to do
}

TEST(ConsolePlatform, ASeedGivesTheSameNumbers) {
    ConsolePlatform first(42), second(42), third(43);
    // One differing number is enough. Two seeds may agree on a single draw by chance, so the
    // difference is gathered over all draws and checked once at the end.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double a = first.nextRandom();
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 1.0);
        EXPECT_EQ(a, second.nextRandom());
        // The || stops drawing from the third platform once a difference is found, which is
        // harmless because its numbers serve no other check.
        differs = differs || a != third.nextRandom();
    }
    EXPECT_TRUE(differs);
    // With a seed given, the start-up's seeding starts the same sequence again.
    first.seedRandomFromClock();
    // The first platform has drawn 100 numbers by now, so it can agree with the first draw of a
    // new one only if seeding took it back to the beginning.
    ConsolePlatform fresh(42);
    EXPECT_EQ(first.nextRandom(), fresh.nextRandom());
}

}  // namespace
}  // namespace hc11::batch
