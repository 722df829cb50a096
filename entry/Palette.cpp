#include "entry/Palette.h"

#include <string>

namespace hc11 {

Palette::Palette() {
    for (int i = 0; i < kInstructionCount; ++i) {
        Command2[static_cast<std::size_t>(i)].setName("Command2(" + std::to_string(i) + ")");
    }
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Option2.onClick = [this](int i) { Option2_Click(i); };
    Option3.onClick = [this](int i) { Option3_Click(i); };
}

void Palette::forEachControl(const std::function<void(Control&)>& visit) {
    for (Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4}) visit(*frame);
    for (OptionGroup* group : {&Option1, &Option2, &Option3, &Option4}) {
        for (int i = 0; i < group->count(); ++i) visit((*group)[i]);
    }
    for (CommandButton& button : Command2) visit(button);
}

int Palette::RegisterOption(int reg) {
    switch (reg) {
        case kRegA: case kRegB: case kRegD: return reg;
        case kRegX: case kRegY: case kRegSP: return reg - 1;
        default: return -1;
    }
}

void Palette::Option1_Click(int index) { currentRegister_ = index < 3 ? index : index + 1; }

void Palette::Option2_Click(int index) { currentMode_ = index; }

void Palette::Option3_Click(int index) { shiftDirection_ = index == 0 ? 'l' : 'r'; }

void Palette::mirrorLine(int mode, int reg) {
    if (mode >= kModeImmediate && mode <= kModeIndexedY) Option2.select(mode);
    if (reg == kRegA || reg == kRegB || reg == kRegD) Option1.select(reg);
}

void Palette::makeCurrentRegister(int reg) {
    if (reg == kRegA || reg == kRegB) Option1.select(reg);
}

}  // namespace hc11
