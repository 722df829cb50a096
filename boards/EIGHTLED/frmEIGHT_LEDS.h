// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight-LED board as a window model: one byte shown as a row of eight lamps, most
// significant bit on the left. Values arrive as port texts in the input box `Text1`.

#include <array>
#include <cstdint>
#include <string>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"

namespace hc11 {

class Platform;

class frmEIGHT_LEDS : public Form {
public:
    static constexpr int kLampCount = 8;

    explicit frmEIGHT_LEDS(Platform& platform);

    // --- controls ---
    CaptionedControl Frame1{"Frame1"};
    std::array<PictureBox, kLampCount> Picture1;  // bit n is shown by Picture1(7 - n)
    TextBox Text1{"Text1"};
    CommandButton Command1{"Command1"};

    // The lamps, left-most first: "1" lit, "0" dark; "" while none has taken a value yet.
    std::string lampPattern() const;

    // What the LED port drives, as a value: the lamps' colours and the box's text. Step Back
    // takes it before a line writes a port and puts it back as it was, not as a port text.
    struct PortState {
        std::array<std::int64_t, kLampCount> lamps{};
        std::string text;
        bool operator==(const PortState&) const = default;
    };
    PortState portState() const;
    void restorePortState(const PortState& state);

    // --- handlers ---
    void Text1_Change();
    void Command1_Click();

    // The board hid itself with its Hide button.
    Signal<> hiddenByHideButton;

private:
    void createControls();

    Platform& platform_;
    bool busy_ = false;
};

}  // namespace hc11
