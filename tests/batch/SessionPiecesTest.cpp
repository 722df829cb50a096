// SPDX-License-Identifier: GPL-3.0-or-later
// Program text and boxes as JSON text.

#include <gtest/gtest.h>

#include "batch/ConsolePlatform.h"
#include "batch/StateJson.h"

namespace hc11::batch {
namespace {

// Pins the JSON form of program text and of recorded boxes. TextOf must make each byte the
// character of the same code, so bytes below $80 stay as they are and higher ones become two bytes
// of UTF-8. BoxesJson must give one object per box, in the order recorded.
TEST(StateJson, TextsKeepEveryByte) {
    EXPECT_EQ(TextOf("LDAA #$41"), "LDAA #$41");
    // The length is given because the text starts with a NUL; without it the string would end up
    // empty.
    EXPECT_EQ(TextOf(std::string("\x00\x7f", 2)), std::string("\x00\x7f", 2));
    EXPECT_EQ(TextOf("\x80\xe9\xff"), "\u0080\u00e9\u00ff");
    // Valid JSON text whatever the bytes: dumping does not throw.
    Json j = TextOf("\xc3(\xfe");
    // Taken raw, $C3 followed by "(" is broken UTF-8, which the JSON library refuses to dump by
    // default.
    EXPECT_NO_THROW((void)j.dump());
}

TEST(StateJson, BoxesNameTheirIconAndButtons) {
    const std::vector<RecordedBox> boxes{
        {RecordedBox::Kind::Message, "", "a", MsgIcon::None, MsgButtons::OK},
        {RecordedBox::Kind::Message, "Error", "b", MsgIcon::Exclamation, MsgButtons::YesNoCancel},
        {RecordedBox::Kind::Message, "t", "c", MsgIcon::Stop, MsgButtons::AbortRetryIgnore},
        {RecordedBox::Kind::Message, "t", "d", MsgIcon::Question, MsgButtons::YesNo},
        {RecordedBox::Kind::Message, "t", "e", MsgIcon::Information, MsgButtons::RetryCancel},
        {RecordedBox::Kind::Input, "Label", "Enter Label Name", MsgIcon::None, MsgButtons::OKCancel},
    };
    // Comparing the dumped text fixes the order of the members as well as their values. The input
    // box was recorded with an icon and buttons, yet neither is written for it.
    EXPECT_EQ(BoxesJson(boxes).dump(),
              R"([{"kind":"message","title":"","text":"a","icon":"none","buttons":"OK"},)"
              R"({"kind":"message","title":"Error","text":"b","icon":"exclamation","buttons":"YesNoCancel"},)"
              R"({"kind":"message","title":"t","text":"c","icon":"stop","buttons":"AbortRetryIgnore"},)"
              R"({"kind":"message","title":"t","text":"d","icon":"question","buttons":"YesNo"},)"
              R"({"kind":"message","title":"t","text":"e","icon":"information","buttons":"RetryCancel"},)"
              R"({"kind":"input","title":"Label","text":"Enter Label Name"}])");
}

}  // namespace
}  // namespace hc11::batch
