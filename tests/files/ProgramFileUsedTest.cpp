// SPDX-License-Identifier: GPL-3.0-or-later
// Which File menu actions tell a front end that a file became the program or was saved
// (its list of recent files follows this): a whole Open as New and every successful save,
// never a failed reading, a pass, an append, an import, a cancelled dialog or a failed save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"

namespace hc11::test {
namespace {

class ProgramFileUsed : public ::testing::Test {
protected:
    ProgramFileUsed() {
        rig.parts.state.programFileUsed.connect([this](const std::string& path) { used.push_back(path); });
        rig.addLine(code::NOP);
        program = rig.folder.file("saved.a11");
        rig.saveAs(program);
        source = rig.file("source.asm", {"       NOP"});
        used.clear();
    }

    FilesRig rig;
    std::vector<std::string> used;
    std::string program, source;
};

TEST_F(ProgramFileUsed, AWholeOpenAsNewAndEverySaveAreTold) {
    rig.parts.fileMenu.openAsNew(source);
    rig.parts.fileMenu.openAsNew(program);
    const std::string copy = rig.folder.file("copy.a11");
    rig.saveAs(copy);
    rig.parts.fileMenu.mnuFileSave_Click();
    EXPECT_EQ(used, (std::vector<std::string>{source, program, copy, copy}));
}

TEST_F(ProgramFileUsed, ReadingsThatDoNotMakeTheProgramAreNotTold) {
    rig.parts.fileMenu.openAsNew(rig.folder.file("missing.a11"));
    rig.openPassOnly(program);
    rig.openAppend(program);
    rig.importSource(source);
    rig.openAsNew(std::nullopt);  // the dialog cancelled
    EXPECT_TRUE(used.empty()) << used.front();
}

TEST_F(ProgramFileUsed, ACancelledOrFailedSaveIsNotTold) {
    rig.saveAs(std::nullopt);
    rig.saveAs(rig.file("not a folder", {}) + "/inside.a11");  // a file where a folder should be
    EXPECT_TRUE(used.empty()) << used.front();
}

}  // namespace
}  // namespace hc11::test
