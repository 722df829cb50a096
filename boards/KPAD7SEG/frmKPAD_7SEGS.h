// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad and seven-segment board as a window model: a 12-key matrix keypad (three
// column inputs, four row outputs) and four seven-segment digits, each with a data latch.
// Values arrive as port texts in the Latch and DataIn boxes; the row outputs leave as the
// text of the DataOut box. A view binds the controls; tests drive the handlers directly.

#include <array>
#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/Timer.h"
#include "boards/KPAD7SEG/DigitArt.h"

namespace hc11 {

class Platform;

class frmKPAD_7SEGS : public Form {
public:
    static constexpr int kKeyCount = 12;
    static constexpr int kColumnCount = 3;
    static constexpr int kRowCount = 4;
    static constexpr int kDigitCount = 4;
    static constexpr int kTestTickMs = 10;
    static constexpr int kTestCounterLimit = 10000;
    // Key codes of F1 and F12 as the views report them to Board_KeyDown.
    static constexpr int kKeyCodeF1 = 0x70;
    static constexpr int kKeyCodeF12 = 0x7B;

    explicit frmKPAD_7SEGS(Platform& platform);
    ~frmKPAD_7SEGS() override;

    // --- controls ---
    CaptionedControl keypad1{"keypad1"};
    std::array<CommandButton, kKeyCount> keyb;
    std::array<CheckBox, kColumnCount> BitIn;    // column inputs
    std::array<CheckBox, kRowCount> BitOut;      // row outputs, locked against the user
    CaptionedControl framLEDS{"framLEDS"};
    std::array<PictureBox, kDigitCount> Picture2;  // index 0 is the right-most digit
    std::array<CheckBox, kDigitCount> SevSegEnable;
    CaptionedControl Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"};
    CommandButton SevSegVal{"SevSegVal"};
    CommandButton Command1{"Command1"};
    std::array<TextBox, 3> TxtInput;  // Latch, DataIn, DataOut
    Timer Timer1{"Timer1"};

    // --- board state ---
    bool keyOn(int key) const { return validKey(key) && keyState_[static_cast<std::size_t>(key)]; }
    int activeKey() const { return activeKey_; }
    // The last value taken by the Latch box (0) and the DataIn box (1), 0 to 255.
    int portValue(int entry) const { return entry == 0 || entry == 1 ? portValues_[static_cast<std::size_t>(entry)] : 0; }
    int testCounter() const { return testCounter_; }
    // The segment byte a digit last latched on a rising edge of its enable; -1 before any.
    int latchedSegments(int digit) const { return digit >= 0 && digit < kDigitCount ? latched_[static_cast<std::size_t>(digit)] : -1; }
    // The picture the display test draws for a decimal digit; empty text outside 0..9.
    const std::string& digitPicture(int digit) const;

    // What the ports drive, as a value: the port values, the digits (their pictures and the
    // segments they latched), the latch enables, the column inputs, the row outputs and the
    // three boxes' texts. Step Back takes it before a line writes a port and puts it back
    // without any of the reactions a change would start; the keys, which only the person at
    // the board presses, are not in it.
    struct PortState {
        std::array<int, 2> portValues{};
        std::array<int, kDigitCount> latched{};
        std::array<std::vector<std::string>, kDigitCount> digits;
        std::array<int, kDigitCount> enables{};
        std::array<int, kColumnCount> columns{};
        std::array<int, kRowCount> rows{};
        std::array<std::string, 3> boxes;
        bool operator==(const PortState&) const = default;
    };
    PortState portState() const;
    void restorePortState(const PortState& state);

    // --- handlers ---
    void keyb_Click(int index);
    // A character typed while key button `index` has the focus. The key is always
    // swallowed: the buttons take no text, and a blank must not click them as well.
    void keyb_KeyPress(int index, int& keyAscii);
    void BitIn_Click();
    void BitOut_Click();
    void SevSegEnable_Click(int digit);
    void TxtInput_Change(int index);
    void SevSegVal_Click();
    void Timer1_Timer();
    void Command1_Click();
    // A key pressed while any button, check box or input box of the board has the focus.
    void Board_KeyDown(int keyCode);

    // The board hid itself with its Hide button.
    Signal<> hiddenByHideButton;
    // F1 to F12: the main window is wanted in front.
    Signal<> mainWindowWanted;

private:
    void createControls();
    void wireHandlers();
    void Form_Load();
    void ToggleKey(int key);
    void buildDigitPictures();
    void draw(int digit, const std::string& picture);
    void takeLatchBit(int bit, int level);
    static bool validKey(int key) { return key >= 0 && key < kKeyCount; }

    Platform& platform_;
    std::array<bool, kKeyCount> keyState_{};
    int activeKey_ = 0;
    std::array<int, 2> portValues_{};
    std::array<std::string, 10> digitPictures_;
    int testCounter_ = 0;
    std::array<int, kDigitCount> lastShown_{};
    std::array<int, kDigitCount> latched_{-1, -1, -1, -1};
    bool busy_ = false;
};

}  // namespace hc11
