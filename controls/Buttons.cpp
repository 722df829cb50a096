#include "controls/Buttons.h"

namespace hc11 {

OptionGroup::OptionGroup(const std::string& arrayName, const std::vector<std::string>& captions) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto button = std::make_unique<OptionButton>(arrayName + "(" + std::to_string(i) + ")");
        button->setCaption(captions[i]);
        button->onClick = [this, i] { click(static_cast<int>(i)); };
        buttons_.push_back(std::move(button));
    }
}

int OptionGroup::scanMarked() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->value()) return static_cast<int>(i);
    }
    return -1;
}

void OptionGroup::click(int index) {
    if (index < 0 || index >= count()) return;
    // Marks come only from here, so clearing the last one clears the group.
    if (marked_ >= 0 && marked_ != index) (*this)[marked_].setValue(false);
    (*this)[index].setValue(true);
    marked_ = index;
    if (onClick) onClick(index);
}

void OptionGroup::selectSlow(int index) {
    if (index < 0 || index >= count() || (*this)[index].value()) return;
    click(index);
}

}  // namespace hc11
