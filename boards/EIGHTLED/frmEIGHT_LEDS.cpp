// SPDX-License-Identifier: GPL-3.0-or-later
#include "boards/EIGHTLED/frmEIGHT_LEDS.h"

#include "numtext/NumberText.h"
#include "numtext/PortText.h"
#include "boards/EIGHTLED/EightLedLayout.h"

namespace hc11 {

namespace {
// Shows one byte as eight lamps. A text put into Text1 runs Text1_Change, which parses it, writes
// it back in byte form and colours a lamp for each bit handed to its callback. The lamp colours
// are themselves the state: portState, restorePortState and lampPattern work from them, with no
// separate byte stored. busy_ marks texts the board writes itself, so they are not taken as new
// port values.
constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }
}  // namespace

// The handlers capture this and platform_ is a reference, so the board must stay at its address
// and the platform must outlive it.
frmEIGHT_LEDS::frmEIGHT_LEDS(Platform& platform) : Form("frmEIGHT_LEDS"), platform_(platform) {
    createControls();
    Text1.textChanged.connect([this] { Text1_Change(); });
    Command1.onClick = [this] { Command1_Click(); };
}

void frmEIGHT_LEDS::createControls() {
    using namespace leds;
    setCaption(std::string(kCaption));
    setGeometry(GeometryFromTwips(kWindow));
    setBackColour(kWindowColour);
    setVisible(false);  // a board starts hidden

    Frame1.setGeometry(GeometryFromTwips(kFrame));
    Frame1.setBackColour(kFrameColour);
    registerControl(Frame1);
    for (int i = 0; i < kLampCount; ++i) {
        PictureBox& lamp = Picture1[at(i)];
        lamp.setName("Picture1(" + std::to_string(i) + ")");
        lamp.setGeometry(GeometryFromTwips(kFrame.left + kLampLeft[at(i)], kFrame.top + kLampTop, kLampWidth[at(i)], kLampHeight));
        lamp.setBackColour(kLampUnlit);
        registerControl(lamp);
    }
    Text1.setGeometry(GeometryFromTwips(kInput));
    Text1.setBackColour(kInputColour);
    Text1.setForeColour(kInputTextColour);
    Text1.setFontName(std::string(kInputFontName));
    Text1.setFontSize(kInputFontSize);
    registerControl(Text1);
    Command1.setCaption(std::string(kHideCaption));
    Command1.setGeometry(GeometryFromTwips(kHideButton));
    Command1.setBackColour(kHideColour);
    registerControl(Command1);
}

void frmEIGHT_LEDS::Text1_Change() {
    if (busy_) return;
    const std::optional<std::string_view> number = PortTextNumber(Text1.text());
    if (!number) return;
    const std::optional<std::int32_t> received = NumberFormValue(*number);
    if (!received) platform_.showMessage(NumberFormError(*number));
    // A number that does not convert counts as 0 after its message. 300 becomes 44 and -300
    // becomes -44.
    const std::int32_t value = received.value_or(0) % 256;  // keeps the sign: a negative value is reported below
    busy_ = true;
    Text1.setText(PortByteText(value));
    busy_ = false;
    const auto refused = TakePortBits(value, [this](int bit, int level) {
        // Bit 7 goes to lamp 0 and bit 0 to lamp 7, so 129 lights the two outer lamps.
        Picture1[at(kLampCount - 1 - bit)].setBackColour(level == 1 ? leds::kLampOn : leds::kLampOff);
    });
    if (refused) platform_.showMessage(PortBitError(*refused));
}

frmEIGHT_LEDS::PortState frmEIGHT_LEDS::portState() const {
    PortState state;
    for (int n = 0; n < kLampCount; ++n) state.lamps[at(n)] = Picture1[at(n)].backColour();
    state.text = Text1.text();
    return state;
}

// Colours are put back directly, so lamps that had taken no value return to the unlit colour and
// lampPattern is empty again.
void frmEIGHT_LEDS::restorePortState(const PortState& state) {
    for (int n = 0; n < kLampCount; ++n) Picture1[at(n)].setBackColour(state.lamps[at(n)]);
    busy_ = true;
    Text1.setText(state.text);
    busy_ = false;
}

std::string frmEIGHT_LEDS::lampPattern() const {
    std::string pattern;
    bool anyTaken = false;
    for (const PictureBox& lamp : Picture1) {
        anyTaken = anyTaken || lamp.backColour() != leds::kLampUnlit;
        pattern.push_back(lamp.backColour() == leds::kLampOn ? '1' : '0');
    }
    return anyTaken ? pattern : std::string();
}

// Hidden first, so listeners already find the board invisible.
void frmEIGHT_LEDS::Command1_Click() {
    setVisible(false);
    hiddenByHideButton.notify();
}

}  // namespace hc11
