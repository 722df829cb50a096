// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/RunMenu.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {

// A typed answer that names a count: an optional sign, then decimal digits or "$"/"&h"
// hexadecimal. No value for anything else.
std::optional<long long> countAnswer(std::string text) {
    // Two checks can refuse the text: this one rejects what is not a signed number, and the
    // conversion below may still give no value for one that is.
    if (!IsSignedNumStr(text)) return std::nullopt;
    auto value = ConvertNumberText(ApplyHexPrefix(text));
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace

// The two button items are kept as references because their visibility is switched later; the
// other items are needed only while their handlers are attached.
RunMenu::RunMenu(RunController& runner, Platform& platform, const MenuTree& menus)
    : runner_(runner),
      platform_(platform),
      hideButt_(menus.item("mnuRunHideButt")),
      showButt_(menus.item("mnuRunShowButt")) {
    // Each row ties a menu item's name to its handler, so a new command needs a row here as well
    // as a method.
    const std::pair<const char*, void (RunMenu::*)()> handlers[] = {
        {"mnuRunFrmStrt", &RunMenu::mnuRunFrmStrt_Click},
        {"mnuRunFrmCrnt", &RunMenu::mnuRunFrmCrnt_Click},
        {"mnuRunFrmStart", &RunMenu::mnuRunFrmStart_Click},
        {"mnuRunFreeRun", &RunMenu::mnuRunFreeRun_Click},
        {"mnuRunSingleStep", &RunMenu::mnuRunSingleStep_Click},
        {"mnuRunStepSize", &RunMenu::mnuRunStepSize_Click},
        {"mnuRunAnimation", &RunMenu::mnuRunAnimation_Click},
        {"mnuRunNoAnimation", &RunMenu::mnuRunNoAnimation_Click},
        {"mnuRunHideButt", &RunMenu::mnuRunHideButt_Click},
        {"mnuRunShowButt", &RunMenu::mnuRunShowButt_Click},
        {"mnuRunAbort", &RunMenu::mnuRunAbort_Click},
    };
    // The handler is copied into the lambda because the table is local and gone when a click
    // arrives.
    for (const auto& [name, handler] : handlers) menus.item(name).onClick = [this, h = handler] { (this->*h)(); };
}

void RunMenu::mnuRunStepSize_Click() {
    const std::string answer = platform_.askInput(
        InputBoxRequest{"Enter Step Size", "StepSize", std::to_string(runner_.settings.stepSize)});
    // An empty or blank answer leaves the step size without a message, unlike text that is no
    // number, which gets the box below.
    if (answer.find_first_not_of(' ') == std::string::npos) return;  // cancelled
    const std::optional<long long> size = countAnswer(answer);
    if (!size || *size == 0) {
        platform_.showMessage(messageBox("The step size must be a whole number other than 0. It stays " +
                                             std::to_string(runner_.settings.stepSize) + ".",
                                         MsgButtons::OK, MsgIcon::Exclamation, "StepSize"));
        return;
    }
    // The sign is dropped, so -5 sets a step of 5. Zero was refused above, which keeps the stored
    // size at 1 or more.
    runner_.settings.stepSize = std::llabs(*size);
}

void RunMenu::mnuRunAnimation_Click() {
    const std::string answer =
        platform_.askInput(InputBoxRequest{"Enter delay at each instruction", "Animation in 1/10 Secs", " 0"});
    const std::optional<long long> delay = countAnswer(answer);
    // No box appears here: a cancelled dialog, text that is no count, zero and negative numbers
    // all turn the delay off. "5" gives 5 tenths of a second by the box's title, "-3" gives 0.
    runner_.settings.animationDelay = delay && *delay > 0 ? static_cast<int>(*delay) : 0;
}

void RunMenu::mnuRunHideButt_Click() {
    // This handler and its counterpart set the option and swap the two items together, so the menu
    // offers only the choice that is not in force.
    runner_.settings.hideButtons = true;
    hideButt_.setVisible(false);
    showButt_.setVisible(true);
}

void RunMenu::mnuRunShowButt_Click() {
    runner_.settings.hideButtons = false;
    showButt_.setVisible(false);
    hideButt_.setVisible(true);
}

}  // namespace hc11
