// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Palette clicks as short readable texts, so a table of expected clicks reads like the replay:
// "Option1(1)", "Command2(33) op=0 label=LOOP".

#include <string>
#include <vector>

#include "asmfile/ReplayPlan.h"

namespace hc11::test {

inline std::string ClickText(const PaletteClick& click) {
    static const char* const kControls[] = {"Command2", "Option1", "Option2", "Option4"};
    std::string text = std::string(kControls[static_cast<int>(click.choice)]) + "(" + std::to_string(click.index) + ")";
    if (click.presetOperand) text += " op=" + *click.presetOperand;
    if (click.presetLabel) text += " label=" + *click.presetLabel;
    return text;
}

inline std::vector<std::string> PlanText(std::string_view line) {
    std::vector<std::string> texts;
    for (const PaletteClick& click : PlanSourceLine(line).clicks) texts.push_back(ClickText(click));
    return texts;
}

}  // namespace hc11::test
