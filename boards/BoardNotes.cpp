// SPDX-License-Identifier: GPL-3.0-or-later
#include "boards/BoardNotes.h"

#include <array>
#include <string_view>

#include "platform/Platform.h"

namespace hc11 {

namespace {

constexpr std::string_view kAddressesTitle = "Use extended or indexed addr.";
// The size is written out: a tenth string would not compile, while a removed one would leave an
// empty view at the end and so a trailing line break in the message.
constexpr std::array<std::string_view, 9> kAddressLines{
    "Latch = $1F0",
    "7 Segs Data In = $1F1",
    "KeyBoard Out = $1F2",
    "LEDS Data In = $1F3",
    "Show LEDS = $1F4",
    "Hide LEDS= $1F5",
    "Show Keypad= $1F6",
    "Hide Keypad = $1F7",
    "Show and hide: write anything to the address.",
};

constexpr std::string_view kAboutTitle = "About Keypad and LEDS";
// The empty strings are the blank lines between the paragraphs of the message.
constexpr std::array<std::string_view, 19> kAboutLines{
    "Latch = Lower 4bits to LEDS, ",
    " .. Bits 4 to 6 into KPad (WRITE TO IT)",
    "",
    "7 Segs Data In = Segments GFEDCBA ",
    " .. of 7 Segs (WRITE TO IT)",
    "",
    "Note to latch into a LED: ",
    "Set 7 seg data, drive its latch to 0,",
    " .. then drive its latch to 1.",
    "A LED's latch is set when it is [X], ",
    " .. cleared when it is [  ]",
    "",
    "KeyBoard Out goes to lower 4 bits (READ IT)",
    " and has the ASCII value of 'A' added to it",
    "Key pad keys toggle.  ",
    "When on row out = column in",
    "When off row out = high",
    "",
    "LEDS data in : Its bit pattern is displayed",
};

}  // namespace

std::string InterfaceAddressesText() {
    std::string text;
    for (std::string_view line : kAddressLines) {
        // Breaks go only between lines, so nine lines give eight breaks. This relies on the first
        // entry not being empty.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

std::string AboutKeypadAndLedsText() {
    std::string text;
    for (std::string_view line : kAboutLines) {
        // Here the break comes before every line, the first included, so the text opens with a
        // blank line and 19 entries give 19 breaks.
        text += '\n';
        text += line;
    }
    return text;
}

void ShowInterfaceAddresses(Platform& platform) {
    // The title needs an explicit std::string, as a string_view does not convert to one
    // implicitly. The answer is dropped, since OK is the one button offered.
    platform.showMessage(messageBox(InterfaceAddressesText(), MsgButtons::OK, MsgIcon::Information, std::string(kAddressesTitle)));
}

void ShowAboutKeypadAndLeds(Platform& platform) {
    platform.showMessage(messageBox(AboutKeypadAndLedsText(), MsgButtons::OK, MsgIcon::Information, std::string(kAboutTitle)));
}

}  // namespace hc11
