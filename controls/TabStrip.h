// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab strip model: a row of captioned tabs over a panel, one of them selected. It only
// decorates: selecting a tab changes nothing else.

#include <string>
#include <vector>

#include "controls/Buttons.h"

namespace hc11 {

class TabStrip : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    ControlKind kind() const override { return ControlKind::TabStrip; }

    const std::vector<std::string>& tabs() const { return tabs_; }
    // Replaces the tabs; the first one becomes selected (none when there are none).
    void setTabs(std::vector<std::string> captions) {
        tabs_ = std::move(captions);
        selected_ = tabs_.empty() ? -1 : 0;
        changed.notify(Property::Items);
    }

    int selectedTab() const { return selected_; }
    // Indexes outside the tabs are ignored.
    void setSelectedTab(int index) {
        if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == selected_) return;
        selected_ = index;
        changed.notify(Property::Selection);
    }

private:
    std::vector<std::string> tabs_;
    int selected_ = -1;
};

}  // namespace hc11
