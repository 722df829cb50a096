// SPDX-License-Identifier: GPL-3.0-or-later
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"

#include "numtext/NumberText.h"
#include "numtext/PortText.h"
#include "platform/Platform.h"
#include "boards/KPAD7SEG/KpadLayout.h"

namespace hc11 {

namespace {

// Models a matrix keypad and four latched digits driven by port texts. A text in the Latch box is
// split into bits that set the digit enables and the column inputs; a text in DataIn is only
// stored until an enable rises and its digit draws it. A column change or a key press alters the
// row outputs, whose click handler writes them to DataOut. The display test is a separate path, in
// which a timer draws a decimal counter on the same digits. busy_ keeps texts the board writes
// itself from being taken as port input.
std::string indexed(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// The layout gives positions relative to the frame, so the frame's corner is added. Digit 0 is at
// 3600 in a frame at 3960, which gives 7560 twips.
Geometry inFrame(const Geometry& frame, int left, int top, int width, int height) {
    return GeometryFromTwips(frame.left + left, frame.top + top, width, height);
}

constexpr int kPressShift = kpad::kKeyPressShrink / 2;
// If half the shrink is a whole number of units, the full shrink is exactly twice that. A pressed
// key then keeps its centre, and releasing it restores the exact geometry without rounding drift.
static_assert(kPressShift % kTwipsPerUnit == 0, "a pressed key moves by whole window units");
constexpr int kPressShiftUnits = kPressShift / kTwipsPerUnit;
constexpr int kPressShrinkUnits = kpad::kKeyPressShrink / kTwipsPerUnit;

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// Form_Load must come after wireHandlers, because it relies on the row outputs' click handler to
// fill DataOut.
frmKPAD_7SEGS::frmKPAD_7SEGS(Platform& platform) : Form("frmKPAD_7SEGS"), platform_(platform) {
    createControls();
    wireHandlers();
    platform_.attachTimer(Timer1);
    Form_Load();
}

// Members are destroyed after this body, so Timer1 still exists when the platform lets go of it.
frmKPAD_7SEGS::~frmKPAD_7SEGS() { platform_.detachTimer(Timer1); }

// Returns a reference, so the empty text for a digit out of range has to be a static that outlives
// the call.
const std::string& frmKPAD_7SEGS::digitPicture(int digit) const {
    static const std::string kNone;
    return digit >= 0 && digit <= 9 ? digitPictures_[at(digit)] : kNone;
}

void frmKPAD_7SEGS::createControls() {
    using namespace kpad;
    setCaption(std::string(kCaption));
    setGeometry(GeometryFromTwips(kWindow));
    setBackColour(kWindowColour);
    setFontName(std::string(kFontName));
    setFontSize(kFontSize);
    setVisible(false);  // a board starts hidden

    keypad1.setGeometry(GeometryFromTwips(kKeypadFrame));
    keypad1.setBackColour(kKeypadColour);
    registerControl(keypad1);
    for (int k = 0; k < kKeyCount; ++k) {
        const MatrixPosition place = kKeyMatrix[at(k)];
        CommandButton& key = keyb[at(k)];
        key.setName(indexed("keyb", k));
        key.setCaption(std::string(kKeyCaptions[at(k)]));
        key.setGeometry(inFrame(kKeypadFrame, kKeyLeft[at(place.column)], kKeyTop[at(place.row)], kKeyWidth, kKeyHeight));
        key.setBackColour(kKeyOffColour);
        registerControl(key);
    }
    for (int c = 0; c < kColumnCount; ++c) {
        BitIn[at(c)].setName(indexed("BitIn", c));
        BitIn[at(c)].setGeometry(inFrame(kKeypadFrame, kColumnInputLeft[at(c)], kColumnInputTop, kBitBoxWidth, kBitBoxHeight));
        registerControl(BitIn[at(c)]);
    }
    for (int r = 0; r < kRowCount; ++r) {
        BitOut[at(r)].setName(indexed("BitOut", r));
        BitOut[at(r)].setGeometry(inFrame(kKeypadFrame, kRowOutputLeft, kRowOutputTop[at(r)], kBitBoxWidth, kBitBoxHeight));
        registerControl(BitOut[at(r)]);
    }

    framLEDS.setGeometry(GeometryFromTwips(kDigitsFrame));
    framLEDS.setBackColour(kDigitsFrameColour);
    registerControl(framLEDS);
    for (int d = 0; d < kDigitCount; ++d) {
        PictureBox& digit = Picture2[at(d)];
        digit.setName(indexed("Picture2", d));
        digit.setGeometry(inFrame(kDigitsFrame, kDigitLeft[at(d)], kDigitTop, kDigitWidth, kDigitHeight));
        digit.setBackColour(kDigitColour);
        digit.setForeColour(kSegmentColour);
        digit.setFontName(std::string(kFontName));
        digit.setFontSize(kFontSize);
        registerControl(digit);
        SevSegEnable[at(d)].setName(indexed("SevSegEnable", d));
        SevSegEnable[at(d)].setGeometry(inFrame(kDigitsFrame, kEnableLeft[at(d)], kEnableTop, kEnableWidth, kEnableHeight));
        registerControl(SevSegEnable[at(d)]);
    }
    Label1.setCaption(std::string(kReminderCaption));
    Label1.setGeometry(inFrame(kDigitsFrame, kReminder.left, kReminder.top, kReminder.width, kReminder.height));
    Label1.setBackColour(kReminderColour);
    registerControl(Label1);

    SevSegVal.setCaption(std::string(kTestCaption));
    SevSegVal.setGeometry(GeometryFromTwips(kTestButton));
    registerControl(SevSegVal);
    Command1.setCaption(std::string(kHideCaption));
    Command1.setGeometry(GeometryFromTwips(kHideButton));
    registerControl(Command1);

    // Same order as the TxtInput boxes, so one index serves the caption, its label and the box
    // below it.
    CaptionedControl* const inputCaptions[] = {&Label2, &Label3, &Label4};
    for (int i = 0; i < 3; ++i) {
        CaptionedControl& label = *inputCaptions[i];
        label.setCaption(std::string(kInputCaptions[at(i)]));
        label.setGeometry(GeometryFromTwips(kInputLeft[at(i)], kInputCaptionTop, kInputCaptionWidth[at(i)], kInputCaptionHeight));
        registerControl(label);
        TxtInput[at(i)].setName(indexed("TxtInput", i));
        TxtInput[at(i)].setGeometry(GeometryFromTwips(kInputLeft[at(i)], kInputTop, kInputWidth, kInputHeight));
        registerControl(TxtInput[at(i)]);
    }
    registerControl(Timer1);
}

void frmKPAD_7SEGS::wireHandlers() {
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
    for (int k = 0; k < kKeyCount; ++k) keyb[at(k)].onClick = [this, k] { keyb_Click(k); };
    for (CheckBox& column : BitIn) column.onClick = [this] { BitIn_Click(); };
    for (CheckBox& row : BitOut) row.onClick = [this] { BitOut_Click(); };
    for (int d = 0; d < kDigitCount; ++d) SevSegEnable[at(d)].onClick = [this, d] { SevSegEnable_Click(d); };
    for (int i = 0; i < 3; ++i) TxtInput[at(i)].textChanged.connect([this, i] { TxtInput_Change(i); });
    SevSegVal.onClick = [this] { SevSegVal_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmKPAD_7SEGS::Form_Load() {
    busy_ = false;
    activeKey_ = 0;
    for (CheckBox& row : BitOut) row.setValue(1);  // all rows high; DataOut follows to '$0f'
    for (CheckBox& row : BitOut) row.setEnabled(false);
    testCounter_ = 0;
    buildDigitPictures();
    // With no key on, activeKey_ = 0 only names a valid key; keyOn tells whether it is pressed.
    keyState_.fill(false);
    // No digit equals -1, so the first tick of the display test draws all four positions.
    lastShown_.fill(-1);
}

frmKPAD_7SEGS::PortState frmKPAD_7SEGS::portState() const {
    PortState state;
    state.portValues = portValues_;
    state.latched = latched_;
    for (int d = 0; d < kDigitCount; ++d) {
        state.digits[at(d)] = Picture2[at(d)].lines();
        state.enables[at(d)] = SevSegEnable[at(d)].value();
    }
    for (int c = 0; c < kColumnCount; ++c) state.columns[at(c)] = BitIn[at(c)].value();
    for (int r = 0; r < kRowCount; ++r) state.rows[at(r)] = BitOut[at(r)].value();
    for (int i = 0; i < 3; ++i) state.boxes[at(i)] = TxtInput[at(i)].text();
    return state;
}

// Check boxes go back through restoreValue rather than setValue, so no enable latches a digit and
// no column drives a row. The digit pictures and latched bytes are restored from the state itself.
void frmKPAD_7SEGS::restorePortState(const PortState& state) {
    portValues_ = state.portValues;
    latched_ = state.latched;
    for (int d = 0; d < kDigitCount; ++d) {
        Picture2[at(d)].setLines(state.digits[at(d)]);
        SevSegEnable[at(d)].restoreValue(state.enables[at(d)]);
    }
    for (int c = 0; c < kColumnCount; ++c) BitIn[at(c)].restoreValue(state.columns[at(c)]);
    for (int r = 0; r < kRowCount; ++r) BitOut[at(r)].restoreValue(state.rows[at(r)]);
    busy_ = true;  // texts put back, not port texts to take
    for (int i = 0; i < 3; ++i) TxtInput[at(i)].setText(state.boxes[at(i)]);
    busy_ = false;
}

void frmKPAD_7SEGS::buildDigitPictures() {
    for (int digit = 0; digit <= 9; ++digit) digitPictures_[at(digit)] = DecimalDigitArt(digit);
}

void frmKPAD_7SEGS::draw(int digit, const std::string& picture) {
    PictureBox& box = Picture2[at(digit)];
    // The old picture is cleared first, so none of its marks remain beside the new ones.
    box.cls();
    box.print(picture);
}

// With key 5 on, a click on key 8 only releases 5; a second click on 8 then turns it on.
void frmKPAD_7SEGS::keyb_Click(int index) {
    if (!validKey(index)) return;
    // Only one key is on at a time: the next action on the keypad turns it off.
    ToggleKey(keyOn(activeKey_) ? activeKey_ : index);
}

void frmKPAD_7SEGS::keyb_KeyPress(int index, int& keyAscii) {
    // The character is copied before keyAscii is cleared, since clearing it is what swallows the
    // key.
    const int typed = keyAscii;
    keyAscii = 0;
    int key = -1;
    if (typed == ' ') {
        key = index;
    } else if (typed >= '0' && typed < '0' + kKeyCount) {
        // "0" to "9", then ":" and ";" for "#" and "*", the two characters after "9".
        key = typed - '0';
        // Focus moves to the typed key even if the action below only releases another one.
        setFocus(keyb[at(key)]);
    }
    // Any other character leaves key at -1 and ends here, already swallowed.
    if (!validKey(key)) return;
    ToggleKey(keyOn(activeKey_) ? activeKey_ : key);
}

// Flips one key and drives its row. The key must be valid, which both callers check. They pass the
// key that is on, if there is one, so at most one key is ever on.
void frmKPAD_7SEGS::ToggleKey(int key) {
    const std::size_t k = at(key);
    const kpad::MatrixPosition place = kpad::kKeyMatrix[k];
    CommandButton& button = keyb[k];
    // The new size is worked out from the current one, not from the layout, so presses and
    // releases have to alternate, as the flip of keyState_ ensures.
    Geometry g = button.geometry();
    keyState_[k] = !keyState_[k];
    if (keyState_[k]) {
        // Key 5 is at row 1, column 1. If that column is low, row 1 goes low and the row value
        // drops from 15 to 13.
        BitOut[at(place.row)].setValue(BitIn[at(place.column)].value());  // on: row out = column in
        g = Geometry{g.left + kPressShiftUnits, g.top + kPressShiftUnits, g.width - kPressShrinkUnits,
                     g.height - kPressShrinkUnits};
        button.setBackColour(kpad::kKeyOnColour);
    } else {
        BitOut[at(place.row)].setValue(1);  // off: row out = high
        g = Geometry{g.left - kPressShiftUnits, g.top - kPressShiftUnits, g.width + kPressShrinkUnits,
                     g.height + kPressShrinkUnits};
        button.setBackColour(kpad::kKeyOffColour);
    }
    button.setGeometry(g);
    // Recorded on release too, so activeKey_ is the key last toggled, whether on or off.
    activeKey_ = key;
}

void frmKPAD_7SEGS::BitIn_Click() {
    // Whichever column changed, the key that is on follows its own column.
    if (keyOn(activeKey_)) {
        const kpad::MatrixPosition place = kpad::kKeyMatrix[at(activeKey_)];
        BitOut[at(place.row)].setValue(BitIn[at(place.column)].value());
    }
    // activeKey_ starts at 0 and is set only by ToggleKey, so it is a valid index even when no key
    // is on.
    if (visible()) setFocus(keyb[at(activeKey_)]);
}

void frmKPAD_7SEGS::BitOut_Click() {
    int rows = 0;
    // Row r becomes bit r: with only row 1 low the sum is 1 + 4 + 8 = 13.
    for (int r = 0; r < kRowCount; ++r) rows |= BitOut[at(r)].value() << r;
    TxtInput[2].setText(PortByteText(rows));
}

void frmKPAD_7SEGS::SevSegEnable_Click(int digit) {
    // A digit takes the segment data on a rising edge of its enable only.
    if (SevSegEnable[at(digit)].value() != 1) return;
    // Takes the DataIn value as it stands now, so DataIn has to be written before the enable
    // rises. Later DataIn values leave the digit alone until the next edge.
    latched_[at(digit)] = portValues_[1];
    draw(digit, DigitArt(portValues_[1]));
}

void frmKPAD_7SEGS::TxtInput_Change(int index) {
    if ((index != 0 && index != 1) || busy_) return;  // DataOut is only read
    TextBox& box = TxtInput[at(index)];
    const std::optional<std::string_view> number = PortTextNumber(box.text());
    if (!number) return;
    const std::optional<std::int32_t> read = NumberFormValue(*number);
    if (!read) platform_.showMessage(NumberFormError(*number));
    // A number that does not convert is reported and then taken as 0, so it still replaces the
    // stored value.
    const std::int32_t value = read.value_or(0);
    busy_ = true;
    box.setText(PortByteText(value));
    busy_ = false;
    // Kept within 0 to 255: 300 is stored as 44 and -1 as 255.
    portValues_[at(index)] = value & 0xFF;
    // DataIn stops here, as its byte waits for a digit's enable; only Latch goes on to act on its
    // bits.
    if (index != 0) return;
    if (const auto refused = TakePortBits(value, [this](int bit, int level) { takeLatchBit(bit, level); }))
        platform_.showMessage(PortBitError(*refused));
}

// Bits 0 to 3 are the enables of digits 0 to 3, bits 4 to 6 the columns in reverse, and bit 7 does
// nothing. For 33, bit 0 raises the enable of digit 0 and bit 5 sets column 6 - 5 = 1.
void frmKPAD_7SEGS::takeLatchBit(int bit, int level) {
    if (bit < kDigitCount) {
        SevSegEnable[at(bit)].setValue(level);
    } else if (bit < kDigitCount + kColumnCount) {
        BitIn[at(kDigitCount + kColumnCount - 1 - bit)].setValue(level);  // bit 4 column 2 ... bit 6 column 0
    }
}

void frmKPAD_7SEGS::SevSegVal_Click() {
    buildDigitPictures();
    // An interval of 0 serves as the stopped state, so the same button starts and stops the test.
    // testCounter_ is not reset, so a restart goes on from the last count.
    const bool stopped = Timer1.interval() == 0;
    Timer1.setInterval(stopped ? kTestTickMs : 0);
    Timer1.setTicking(stopped);
}

void frmKPAD_7SEGS::Timer1_Timer() {
    // Four digits hold up to 9999, after which the count wraps to 0.
    testCounter_ = (testCounter_ + 1) % kTestCounterLimit;
    int rest = testCounter_;
    for (int d = 0; d < kDigitCount; ++d, rest /= 10) {
        // The units come off first and go to digit 0, on the right: 1234 gives 4, 3, 2, 1. Leading
        // zeros are drawn as well.
        const int digit = rest % 10;
        // Skips positions whose digit has not changed since the last tick: 1233 to 1234 redraws
        // one, 1299 to 1300 three.
        if (digit == lastShown_[at(d)]) continue;
        // Draws directly without touching latched_, so latchedSegments still reports the byte
        // taken from the port.
        draw(d, digitPictures_[at(digit)]);
        lastShown_[at(d)] = digit;
    }
}

void frmKPAD_7SEGS::Command1_Click() {
    // Hidden before the signal goes out, so listeners see the final state.
    setVisible(false);
    hiddenByHideButton.notify();
}

// keyCode comes by value, so unlike keyb_KeyPress this handler cannot swallow the key; it only
// raises the signal.
void frmKPAD_7SEGS::Board_KeyDown(int keyCode) {
    if (keyCode >= kKeyCodeF1 && keyCode <= kKeyCodeF12) mainWindowWanted.notify();
}

}  // namespace hc11
