// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded main window, driven as a person drives the palette: option clicks, button
// clicks and menu items, with the scripted platform answering the boxes.

#include <cstddef>
#include <string>
#include <vector>

#include "entry/Palette.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {

class PaletteDriver {
public:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
    ScriptedPlatform& platform = rig.platform;
    Palette& palette = rig.parts.palette;

    CommandButton& button(MnemonicCode code) { return palette.Command2[static_cast<std::size_t>(code)]; }
    void click(MnemonicCode code) { button(code).click(); }
    void chooseRegister(Register reg) { palette.Option1.click(Palette::RegisterOption(reg)); }
    void chooseMode(AddressingMode mode) { palette.Option2.click(NumberOf(mode)); }
    void chooseDirection(char direction) { palette.Option3.click(direction == 'l' ? 0 : 1); }
    void useLabels(bool yes) { palette.Option4.click(yes ? 0 : 1); }

    // The captions of the buttons that show, in code order.
    std::vector<std::string> shownCaptions() {
        std::vector<std::string> captions;
        for (const CommandButton& b : palette.Command2) {
            if (b.visible()) captions.push_back(b.caption());
        }
        return captions;
    }
    bool shows(const std::string& caption) {
        for (const CommandButton& b : palette.Command2) {
            if (b.visible() && b.caption() == caption) return true;
        }
        return false;
    }

    // The list as the model holds it.
    int lineCount() const { return parts.InstructionList.listCount(); }
    const std::string& line(int index) const { return parts.InstructionList.list(index); }
    int selected() const { return parts.InstructionList.listIndex(); }
    void addNops(int count, int select) {
        for (int i = 0; i < count; ++i) rig.addLine(code::NOP);
        parts.InstructionList.setListIndex(select);
    }
    static std::string operandOf(const std::string& line) { return TrimBlanks(LineOperandText(line)); }

    // The boxes shown since the last clear, by kind.
    std::vector<ShownBox> inputs() const { return boxesOf(ShownBox::Kind::Input); }
    std::vector<ShownBox> messages() const { return boxesOf(ShownBox::Kind::Message); }

private:
    std::vector<ShownBox> boxesOf(ShownBox::Kind kind) const {
        std::vector<ShownBox> out;
        for (const ShownBox& b : platform.shown()) {
            if (b.kind == kind) out.push_back(b);
        }
        return out;
    }
};

}  // namespace hc11::test
