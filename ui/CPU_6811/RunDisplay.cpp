#include "ui/CPU_6811/RunDisplay.h"

#include "ui/CPU_6811/WindowResize.h"

namespace hc11 {

RunDisplay::RunDisplay(Palette& palette, ListBox& instructionList, const ListBox& addressLabels,
                       const TextBox& status)
    : palette_(palette), list_(instructionList), addressLabels_(addressLabels), status_(status) {}

void RunDisplay::setListHeightAbove(int top) {
    const int labelsTop = addressLabels_.top();
    const int height = LowerListHeight(status_.top(), labelsTop) + labelsTop - top;
    if (height > 0) list_.setHeight(height);
}

void RunDisplay::hideButtonsForRun() {
    list_.setTop(0);
    setListHeightAbove(0);
    visibleBeforeRun_.clear();
    for (CommandButton& button : palette_.Command2) {
        visibleBeforeRun_.push_back(button.visible());
        button.setVisible(false);
    }
}

void RunDisplay::showButtonsAfterRun() {
    // Each button comes back as it was, so buttons that are never shown stay hidden.
    for (std::size_t i = 0; i < palette_.Command2.size(); ++i) {
        palette_.Command2[i].setVisible(i < visibleBeforeRun_.size() ? visibleBeforeRun_[i] : true);
    }
    list_.setTop(listStartupTop_);
    setListHeightAbove(listStartupTop_);
}

}  // namespace hc11
