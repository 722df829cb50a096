// The pieces a file's run is watched through: the reader's source line, OUTA's output,
// and program text as JSON text.

#include <gtest/gtest.h>

#include "asmfile/BusyPointer.h"
#include "batch/ConsolePlatform.h"
#include "batch/ReaderLine.h"
#include "batch/StateJson.h"
#include "batch/StatusOutput.h"

namespace hc11::batch {
namespace {

TEST(ReaderLine, CountsTheBusyPointerStepsOfTheReadUnderWay) {
    ConsolePlatform platform(1);
    Form window("frmCPU_68HC11");
    ReaderLine reader(window);
    EXPECT_EQ(reader.line(), 0);
    {
        BusyPointer pointer(window, platform);
        for (int line = 1; line <= 6; ++line) {  // past one turn of the four arrows
            pointer.step();
            EXPECT_EQ(reader.line(), line);
        }
    }
    EXPECT_EQ(window.mousePointer(), MousePointer::Default);
    EXPECT_EQ(reader.line(), 6);  // the last read's line stands
    BusyPointer next(window, platform);
    next.step();
    EXPECT_EQ(reader.line(), 1);  // a new read counts from its first line
}

TEST(StatusOutput, KeepsWhatOutaAppendsAndNothingElse) {
    TextBox status("Text5");
    status.setText("Click a button");
    StatusOutput output(status);
    status.setText("");       // OUTA with 0, or a run starting
    status.setText("H");
    status.setText("HI");
    status.setText("");       // cleared: the characters stay output
    status.setText("!");
    status.setText("Wait a moment.");  // a hint replaces the text
    status.setText("Wait a moment.?");
    EXPECT_EQ(output.characters(), "HI!?");
}

TEST(StateJson, TextsKeepEveryByte) {
    EXPECT_EQ(TextOf("LDAA #$41"), "LDAA #$41");
    EXPECT_EQ(TextOf(std::string("\x00\x7f", 2)), std::string("\x00\x7f", 2));
    EXPECT_EQ(TextOf("\x80\xe9\xff"), "\u0080\u00e9\u00ff");
    // Valid JSON text whatever the bytes: dumping does not throw.
    Json j = TextOf("\xc3(\xfe");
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
