// SPDX-License-Identifier: GPL-3.0-or-later
// E&xit and the close box: the application ends at once when nothing is modified, and
// otherwise only once the question is answered so that nothing is lost without the user
// saying so.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

const std::string kQuestion = Describe("Save before exit?", "Modified file", MsgIcon::Question, MsgButtons::YesNoCancel);

enum class Saving { NoName, Named, SaveAsCancelled, Fails };

struct ExitCase {
    const char* name;
    bool modified;
    std::optional<MsgAnswer> answer;  // no value: no question expected
    Saving saving;
    bool ends;
    bool saved;
};

const ExitCase kCases[] = {
    {"nothing modified", false, std::nullopt, Saving::Named, true, false},
    {"No ends without saving", true, MsgAnswer::No, Saving::Named, true, false},
    {"Cancel keeps everything", true, MsgAnswer::Cancel, Saving::Named, false, false},
    {"Yes saves to the current file and ends", true, MsgAnswer::Yes, Saving::Named, true, true},
    {"Yes asks for a name, saves and ends", true, MsgAnswer::Yes, Saving::NoName, true, true},
    {"Yes with Save As cancelled stays open", true, MsgAnswer::Yes, Saving::SaveAsCancelled, false, false},
    {"Yes with a failing save stays open", true, MsgAnswer::Yes, Saving::Fails, false, false},
};

// Whether the window may close, and whether the view was told to close it.
struct Left {
    bool closes;
    bool endedSignal;
};

// Sets up the case, then leaves by E&xit or by the close box.
Left Leave(FilesRig& rig, const ExitCase& c, bool closeBox, std::string& path) {
    rig.addLine(code::NOP);
    rig.parts.lines.setModified(c.modified);
    path = rig.folder.file("PROG.ASM");
    switch (c.saving) {
        case Saving::Named: rig.parts.state.currentFileName = path; break;
        case Saving::NoName: rig.platform.answerSave(path); break;
        case Saving::SaveAsCancelled: rig.platform.answerSave(std::nullopt); break;
        case Saving::Fails: rig.parts.state.currentFileName = rig.folder.file("missing/PROG.ASM"); break;
    }
    if (c.answer) rig.platform.answerMessages({*c.answer});
    bool ended = false;
    rig.parts.state.ended.connect([&] { ended = true; });
    if (closeBox) return {rig.parts.fileMenu.exit.Form_QueryUnload(), ended};
    rig.parts.fileMenu.mnuFileExit_Click();
    return {ended, ended};
}

TEST(Exit, EveryAnswerByMenuAndByCloseBox) {
    for (bool closeBox : {false, true}) {
        for (const ExitCase& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (closeBox ? " (close box)" : " (E&xit)"));
            FilesRig rig;
            std::string path;
            const Left left = Leave(rig, c, closeBox, path);
            EXPECT_EQ(left.closes, c.ends);
            EXPECT_EQ(rig.parts.state.closing, c.ends);
            // The close box closes the window itself; only E&xit asks the view to.
            EXPECT_EQ(left.endedSignal, c.ends && !closeBox);
            const std::vector<ShownBox>& shown = rig.platform.shown();
            ASSERT_EQ(shown.empty(), !c.answer);
            if (c.answer) {
                EXPECT_EQ(Describe(shown.front()), kQuestion);
            }
            EXPECT_EQ(std::filesystem::exists(path), c.saved);
            EXPECT_EQ(rig.parts.lines.modified(), c.modified && !c.saved);
            EXPECT_EQ(rig.lines().size(), 1u);
        }
    }
}

// Once the application is ending, a second request does not ask again.
TEST(Exit, EndingIsDecidedOnce) {
    FilesRig rig;
    rig.addLine(code::NOP);
    rig.platform.answerMessages({MsgAnswer::No});
    rig.parts.fileMenu.mnuFileExit_Click();
    ASSERT_TRUE(rig.parts.state.closing);
    EXPECT_TRUE(rig.parts.fileMenu.exit.Form_QueryUnload());
    EXPECT_EQ(rig.platform.shown().size(), 1u);
}

}  // namespace
}  // namespace hc11::test
