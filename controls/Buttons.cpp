// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Buttons.h"

namespace hc11 {

// Builds the buttons and points each one's onClick at the group with its own index, so a user's
// click also clears the old mark. The other two functions are the slow paths of select and
// selected.
OptionGroup::OptionGroup(const std::string& arrayName, const std::vector<std::string>& captions)
    : buttons_(std::make_unique<OptionButton[]>(captions.size())), count_(static_cast<int>(captions.size())) {
    for (int i = 0; i < count_; ++i) {
        OptionButton& button = (*this)[i];
        button.setName(arrayName + "(" + std::to_string(i) + ")");
        button.setCaption(captions[static_cast<std::size_t>(i)]);
        button.onClick = [this, i] { click(i); };
    }
}

void OptionGroup::selectOther(int index) {
    // An index outside the group leaves the present mark standing.
    if (index < 0 || index >= count_ || (*this)[index].value()) return;
    click(index);
}

int OptionGroup::scanMarked() const {
    for (int i = 0; i < count_; ++i) {
        if ((*this)[i].value()) return i;
    }
    return -1;
}

}  // namespace hc11
