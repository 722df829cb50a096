// SPDX-License-Identifier: GPL-3.0-or-later
#include "boards/PortMap.h"

#include "boards/BoardNotes.h"
#include "numtext/NumberText.h"
#include "numtext/PortText.h"

namespace hc11 {

namespace {
// A board hidden by its own Hide button, or the LED board hidden from the menu or its port:
// its Show item stays and its Hide item leaves the menu for good.
void showOnlyTheShowItem(MenuItem& showItem, MenuItem& hideItem) {
    showItem.setVisible(true);
    hideItem.setVisible(false);
}
}  // namespace

PortMap::PortMap(BoardMenuItems menu, Platform& platform) : menu_(menu), platform_(platform) {}

PortMap::~PortMap() = default;

frmKPAD_7SEGS& PortMap::keypad() {
    if (!keypad_) {
        keypad_ = std::make_unique<frmKPAD_7SEGS>(platform_);
        keypad_->hiddenByHideButton.connect([this] { showOnlyTheShowItem(menu_.mnuKPShow, menu_.mnuKPHide); });
        keypad_->mainWindowWanted.connect([this] { if (showMainWindow) showMainWindow(); });
        keypadCreated.notify(*keypad_);
    }
    return *keypad_;
}

frmEIGHT_LEDS& PortMap::leds() {
    if (!leds_) {
        leds_ = std::make_unique<frmEIGHT_LEDS>(platform_);
        leds_->hiddenByHideButton.connect([this] { showOnlyTheShowItem(menu_.mnuKPLEDShow, menu_.mnuKPLEDSHide); });
        ledsCreated.notify(*leds_);
    }
    return *leds_;
}

std::array<int, frmKPAD_7SEGS::kDigitCount> PortMap::latchedSegments() const {
    std::array<int, frmKPAD_7SEGS::kDigitCount> bytes{};
    for (int d = 0; d < frmKPAD_7SEGS::kDigitCount; ++d) {
        bytes[static_cast<std::size_t>(d)] = keypad_ ? keypad_->latchedSegments(d) : -1;
    }
    return bytes;
}

void PortMap::written(int address, int byte) {
    if (keypad_ && keypad_->visible()) keypad_->show();  // every write, whatever the address
    switch (address) {
        case kPortLatch: keypad().TxtInput[0].setText(PortText(byte)); break;
        case kPortSegmentData: keypad().TxtInput[1].setText(PortText(byte)); break;
        case kPortLedData: leds().Text1.setText(PortText(byte)); break;
        case kPortShowLeds: showLeds(); break;
        case kPortHideLeds: hideLedsWithMenu(); break;
        case kPortShowKeypad: showKeypad(); break;
        case kPortHideKeypad: hideKeypad(); break;
        default: break;  // the keyboard output port and plain RAM
    }
}

std::optional<int> PortMap::valueToLoad(int address) {
    if (address != kPortKeyboardOut) return std::nullopt;
    const std::string& text = keypad().TxtInput[2].text();
    const std::optional<std::int32_t> value = NumberFormValue(text);
    if (!value) platform_.showMessage(NumberFormError(text));
    return value.value_or(0);
}

// A board that was never used is hidden already; hiding does not create it.
void PortMap::hideKeypad() {
    if (keypad_) keypad_->setVisible(false);
}

void PortMap::hideLeds() {
    if (leds_) leds_->setVisible(false);
}

void PortMap::hideLedsWithMenu() {
    hideLeds();
    showOnlyTheShowItem(menu_.mnuKPLEDShow, menu_.mnuKPLEDSHide);
}

void PortMap::mnuKP_Addr_Click() { ShowInterfaceAddresses(platform_); }

void PortMap::mnuKPAbout_Click() { ShowAboutKeypadAndLeds(platform_); }

}  // namespace hc11
