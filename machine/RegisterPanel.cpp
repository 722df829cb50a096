// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/RegisterPanel.h"

#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Renders the register boxes from the values recorded in shown_ and reads typed text back out of
// them. The constructor gives each box a render function with a revision counter to follow, then
// listens for changes. A change marks the panel as no longer plain, so the inline shortcuts of
// RegisterDisplay give way to dropTyping and refreshFlagsFromBoxes, which look at the boxes
// themselves. Both finish by working out again whether anything typed remains, which decides if
// the shortcuts may return.
constexpr std::string_view kNoLineHex = "----";
constexpr std::string_view kNoLineBinary = "---- ---- ---- ----";
// Being negative, it makes PC render as dashes.
constexpr std::int32_t kNeverShown = -0x7FFFFFFF;

// Positions count from 1, as the flag positions do. One outside the text gives a zero character,
// which compares unequal to '1' and so reads as a clear flag.
char charAt(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(position) - 1] : '\0';
}

// The CCR value a binary text gives: blanks removed, the right-most eight digits.
std::int32_t ccrValueOf(const std::string& text) {
    std::int32_t value = 0;
    int bit = 0;
    // Runs from the right, and a blank is skipped without using up a bit: "0101 0001" gives bits
    // 0, 4 and 6, or $51. Digits past the eighth are ignored, and any character but '1' counts as
    // 0.
    for (std::size_t i = text.size(); i-- > 0 && bit < 8;) {
        if (text[i] == ' ') continue;
        if (text[i] == '1') value |= 1 << bit;
        ++bit;
    }
    return value;
}

int widthOf(Register code) { return kRegisters[static_cast<std::size_t>(code)].width; }

}  // namespace

// The order matters: install puts the old texts back before the change handlers are connected, and
// the machine gets the panel only once its boxes can render.
RegisterPanel::RegisterPanel(Machine& machine, const RegisterBoxes& boxes) : machine_(machine), boxes_(boxes) {
    for (ShownValue& s : shown_.registers) s.value = kNeverShown;
    install();
    // Typing in any box, or a new font size in the boxes a refresh reads or writes.
    auto watch = [this](TextBox* box, bool flagBox) {
        // The connection is kept with its box so that the destructor can undo it. Boxes the panel
        // does not have are null and are passed over.
        if (box) watched_.emplace_back(box, box->changed.connect([this, flagBox](Property) { boxChanged(flagBox); }));
    };
    for (const Register code : kAllRegisters) {
        const bool ccr = code == kRegCCR;
        watch(boxes_.binary[static_cast<std::size_t>(code)], ccr);
        watch(boxes_.hex[static_cast<std::size_t>(code)], ccr);
    }
    for (TextBox* box : boxes_.character) watch(box, false);
    for (TextBox* box : boxes_.carry) watch(box, true);
    watch(boxes_.conditions, true);
    machine_.attachDisplay(this);
}

RegisterPanel::~RegisterPanel() {
    // The handlers capture this panel, so they must go before it does; the watched boxes therefore
    // have to outlive it.
    for (auto& [box, connection] : watched_) box->changed.disconnect(connection);
    machine_.attachDisplay(nullptr);
}

// The render functions and revision pointers refer into this very object, so it has to stay at one
// address while the boxes use them.
void RegisterPanel::install() {
    for (const Register code : kAllRegisters) {
        const auto i = static_cast<std::size_t>(code);
        if (TextBox* box = boxes_.hex[i]) {
            const std::string before = box->text();
            box->renderFrom([this, code](std::string& out) { renderHex(code, out); }, &shown_.registers[i].revision);
            // Until a register is first shown its boxes keep the text they had.
            box->setText(before);
        }
        if (TextBox* box = boxes_.binary[i]) {
            const std::string before = box->text();
            box->renderFrom([this, code](std::string& out) { renderBinary(code, out); }, &shown_.registers[i].revision);
            box->setText(before);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (TextBox* box = boxes_.character[i]) {
            const std::string before = box->text();
            box->renderFrom([this, i](std::string& out) { out.push_back(static_cast<char>(shown_.characters[i].value)); },
                            &shown_.characters[i].revision);
            box->setText(before);
        }
        if (TextBox* box = boxes_.carry[i]) {
            const std::string before = box->text();
            box->renderFrom(
                [this](std::string& out) {
                    // A zero carry leaves the box empty. It arises when a typed CCR text is too
                    // short to reach the C position.
                    if (shown_.carry.value) out.push_back(static_cast<char>(shown_.carry.value));
                },
                &shown_.carry.revision);
            box->setText(before);
        }
    }
    if (TextBox* box = boxes_.conditions) {
        const std::string before = box->text();
        box->renderFrom(
            [this](std::string& out) {
                const char* marks = ">=<>=<";
                out = " S:   \r\nUS:   ";
                for (int i = 0; i < 6; ++i) {
                    // Bits 0 to 2 fill columns 3 to 5 of the first row, bits 3 to 5 fill indexes
                    // 11 to 13, past the line break and "US:". With bits 1 and 3 set, '=' lands at
                    // index 4 and '>' at index 11.
                    if ((shown_.conditions.value >> i) & 1) out[static_cast<std::size_t>(i < 3 ? 3 + i : 11 + i - 3)] = marks[i];
                }
            },
            &shown_.conditions.revision);
        box->setText(before);
    }
}

void RegisterPanel::renderHex(Register code, std::string& out) const {
    const std::int32_t value = shown_.registers[static_cast<std::size_t>(code)].value;
    if (code == kRegPC && value < 0) {
        out = kNoLineHex;
        return;
    }
    AppendHex(out, static_cast<std::uint32_t>(value), widthOf(code) / 4);
}

void RegisterPanel::renderBinary(Register code, std::string& out) const {
    const std::int32_t value = shown_.registers[static_cast<std::size_t>(code)].value;
    if (code == kRegPC && value < 0) {
        out = kNoLineBinary;
        return;
    }
    AppendBinary(out, static_cast<std::uint32_t>(value), widthOf(code) / 4);
}

void RegisterPanel::dropTyping(Register code) {
    if (!noOverrides()) {
        const auto i = static_cast<std::size_t>(code);
        clear(boxes_.hex[i]);
        clear(boxes_.binary[i]);
        // Only A and B have character boxes, and that array has two entries, so another code must
        // not index it.
        if (code == kRegA || code == kRegB) clear(boxes_.character[i]);
    }
    // Decided last, because clear discards the cached answer and this asks the boxes afresh.
    setPlain(noOverrides());
}

std::uint8_t RegisterPanel::rereadBits(char& carry) const {
    const TextBox* ccr = boxes_.binary[IndexOf(kRegCCR)];
    if (!overridden(ccr)) {
        // Untyped, the shown value stands for the text and its whole low byte is returned; the
        // typed path below fills in just the five flags.
        const auto bits = static_cast<std::uint8_t>(shown_.registers[IndexOf(kRegCCR)].value & 0xFF);
        carry = (bits & 1) ? '1' : '0';
        return bits;
    }
    const std::string& text = ccr->text();
    std::uint8_t bits = 0;
    // These are fixed places in the text with blanks counted, unlike ccrValueOf, so typing that
    // shifts the digits shifts which flags they set.
    for (int position : {kFlagC, kFlagH, kFlagV, kFlagZ, kFlagN}) {
        if (charAt(text, position) == '1') bits |= static_cast<std::uint8_t>(1 << CcrBit(position));
    }
    carry = charAt(text, kFlagC);
    return bits;
}

void RegisterPanel::recomputePlain() const {
    bool none = true;
    for (std::size_t i = 0; i < kRegisterCount; ++i) none = none && !overridden(boxes_.binary[i]) && !overridden(boxes_.hex[i]);
    for (const TextBox* box : boxes_.character) none = none && !overridden(box);
    // A condition box whose font size is not 10 also counts as not plain, which sends the next
    // refresh down the path that sets the size back.
    flagBoxesPlain_ = !overridden(boxes_.binary[IndexOf(kRegCCR)]) && !overridden(boxes_.hex[IndexOf(kRegCCR)]) &&
                      !overridden(boxes_.carry[0]) && !overridden(boxes_.carry[1]) && !overridden(boxes_.conditions) &&
                      (!boxes_.conditions || boxes_.conditions->fontSize() == 10);
    noOverrides_ = none && flagBoxesPlain_;
    plainKnown_ = true;
}

void RegisterPanel::boxChanged(bool flagBox) {
    // The boxes are not examined here; the next question about them does that once, however many
    // changes came before.
    plainKnown_ = false;
    setPlain(false);
    if (flagBox) setSteady(false);
}

void RegisterPanel::refreshFlagsFromBoxes(MachineState& state, Register code) {
    if (flagBoxesPlain()) {
        rereadShownCcr(state);
    } else {
        // Typed text in the CCR's boxes is read as it stands, and read again next time.
        shown_.flagsReadFrom = -1;
        char carry = 0;
        const std::uint8_t bits = rereadBits(carry);
        state.rereadFlags(bits);
        // The cast keeps a typed character above 127 from becoming negative.
        shown_.carry.show(static_cast<unsigned char>(carry));
        for (TextBox* box : boxes_.carry) clear(box);
        // The low four bits are N, Z, V and C, which index the sixteen possible sets of marks.
        shown_.conditions.show(kMarksByNzvc[bits & 0x0F]);
        if (boxes_.conditions) {
            boxes_.conditions->setFontSize(10);
            clear(boxes_.conditions);
        }
        // The CCR's own typed text is left standing, so later refreshes must not be skipped as
        // steady.
        setSteady(false);
    }
    // Joining can clear or write boxes, so plain is settled after it.
    if (code == kRegA || code == kRegB || code == kRegD) joinAccumulators(code);
    setPlain(noOverrides());
}

void RegisterPanel::joinAccumulators(Register code) {
    TextBox *hexA = boxes_.hex[IndexOf(kRegA)], *hexB = boxes_.hex[IndexOf(kRegB)], *hexD = boxes_.hex[IndexOf(kRegD)];
    TextBox *binA = boxes_.binary[IndexOf(kRegA)], *binB = boxes_.binary[IndexOf(kRegB)], *binD = boxes_.binary[IndexOf(kRegD)];
    if (code == kRegD) {
        // With D untyped, the machine's A and B are the source, and typing in their boxes gives
        // way.
        if (!overridden(hexD) && !overridden(binD)) {
            shown_.splitD(machine_.reg(kRegA), machine_.reg(kRegB));
            for (TextBox* box : {boxes_.character[0], boxes_.character[1], hexA, hexB, binA, binB}) clear(box);
            return;
        }
        // The character boxes follow their accumulators; typed text in D's boxes is split
        // as it stands.
        for (const Register r : {kRegA, kRegB}) {
            shown_.characters[static_cast<std::size_t>(r)].show(machine_.reg(r) & 0xFF);
            clear(boxes_.character[static_cast<std::size_t>(r)]);
        }
        const std::string hex = hexD ? hexD->text() : std::string();
        const std::string bin = binD ? binD->text() : std::string();
        if (hexA) hexA->setText(std::string_view(hex).substr(0, 2));
        // "12AB" splits into "12" and "AB"; with two digits or fewer B's box becomes empty.
        if (hexB) hexB->setText(hex.size() > 2 ? std::string_view(hex).substr(2) : std::string_view{});
        if (binA) binA->setText(std::string_view(bin).substr(0, 9));
        // In "0001 0010 1010 1011" the first nine characters are A's, index 9 is the blank
        // between, and B's start at index 10.
        if (binB) binB->setText(bin.size() > 10 ? std::string_view(bin).substr(10) : std::string_view{});
        return;
    }
    if (!overridden(hexA) && !overridden(hexB) && !overridden(binA) && !overridden(binB)) {
        shown_.joinIntoD();
        clear(hexD);
        clear(binD);
        return;
    }
    // One typed box among A's and B's is enough to join texts instead of values, so D repeats the
    // typing as it stands. The binary join puts back the blank that the split leaves out.
    if (hexD && hexA && hexB) hexD->setText(hexA->text() + hexB->text());
    if (binD && binA && binB) binD->setText(binA->text() + " " + binB->text());
}

std::int32_t RegisterPanel::ccrValueWith(int position, char digit) const {
    const TextBox* ccr = boxes_.binary[IndexOf(kRegCCR)];
    const int bit = CcrBit(position);
    // Works on the value alone when the text is untyped and the position is a flag's: $50 with '1'
    // at bit 0 gives $51. Other cases edit a copy of the text, and the box itself is unchanged.
    if (!overridden(ccr) && bit >= 0) {
        const std::int32_t value = shown_.registers[IndexOf(kRegCCR)].value & 0xFF;
        return digit == '1' ? (value | (1 << bit)) : (value & ~(1 << bit));
    }
    std::string text = ccr ? ccr->text() : std::string();
    // Short text is padded on the right with zeros: "1" with '1' at position 4 becomes "1001",
    // which is 9. The position must be at least 1.
    if (static_cast<int>(text.size()) < position) text.resize(static_cast<std::size_t>(position), '0');
    text[static_cast<std::size_t>(position) - 1] = digit;
    return ccrValueOf(text);
}

std::string RegisterPanel::hexText(Register code) const {
    // The code is checked before it indexes the array; an invalid code or an absent box gives an
    // empty string.
    if (!IsRegister(code) || !boxes_.hex[static_cast<std::size_t>(code)]) return {};
    return boxes_.hex[static_cast<std::size_t>(code)]->text();
}

}  // namespace hc11
