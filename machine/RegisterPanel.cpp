#include "machine/RegisterPanel.h"

#include "numtext/NumberText.h"

namespace hc11 {

namespace {

constexpr std::string_view kNoLineHex = "----";
constexpr std::string_view kNoLineBinary = "---- ---- ---- ----";
constexpr std::int32_t kNeverShown = -0x7FFFFFFF;

// The condition box's marks, one bit each: signed >, =, <, then unsigned >, =, <.
std::int32_t conditionMarks(const ConditionSummary& s) {
    const bool marks[6] = {s.signedGreater,  s.signedGreaterOrEqual && s.signedLessOrEqual,   s.signedLess,
                           s.unsignedHigher, s.unsignedHigherOrSame && s.unsignedLowerOrSame, s.unsignedLower};
    std::int32_t packed = 0;
    for (int i = 0; i < 6; ++i) packed |= (marks[i] ? 1 : 0) << i;
    return packed;
}

char charAt(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(position) - 1] : '\0';
}

// The CCR value a binary text gives: blanks removed, the right-most eight digits.
std::int32_t ccrValueOf(const std::string& text) {
    std::int32_t value = 0;
    int bit = 0;
    for (std::size_t i = text.size(); i-- > 0 && bit < 8;) {
        if (text[i] == ' ') continue;
        if (text[i] == '1') value |= 1 << bit;
        ++bit;
    }
    return value;
}

int widthOf(int code) { return kRegisters[static_cast<std::size_t>(code)].width; }

}  // namespace

RegisterPanel::RegisterPanel(Machine& machine, const RegisterBoxes& boxes) : machine_(machine), boxes_(boxes) {
    for (Snapshot& s : registers_) s.value = kNeverShown;
    install();
    // Typing, or a new font size, in the boxes a refresh reads or writes.
    for (TextBox* box : {boxes_.binary[kRegCCR], boxes_.hex[kRegCCR], boxes_.carry[0], boxes_.carry[1], boxes_.conditions}) {
        if (box) watched_.emplace_back(box, box->changed.connect([this](Property) { flagBoxChanged(); }));
    }
    machine_.attachDisplay(this);
}

RegisterPanel::~RegisterPanel() {
    for (auto& [box, connection] : watched_) box->changed.disconnect(connection);
    machine_.attachDisplay(nullptr);
}

void RegisterPanel::install() {
    for (int code = 0; code < kRegisterCount; ++code) {
        const auto i = static_cast<std::size_t>(code);
        if (TextBox* box = boxes_.hex[i]) {
            const std::string before = box->text();
            box->renderFrom([this, code](std::string& out) { renderHex(code, out); }, &registers_[i].revision);
            // Until a register is first shown its boxes keep the text they had.
            box->setText(before);
        }
        if (TextBox* box = boxes_.binary[i]) {
            const std::string before = box->text();
            box->renderFrom([this, code](std::string& out) { renderBinary(code, out); }, &registers_[i].revision);
            box->setText(before);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (TextBox* box = boxes_.character[i]) {
            const std::string before = box->text();
            box->renderFrom([this, i](std::string& out) { out.push_back(static_cast<char>(characters_[i].value)); },
                            &characters_[i].revision);
            box->setText(before);
        }
        if (TextBox* box = boxes_.carry[i]) {
            const std::string before = box->text();
            box->renderFrom(
                [this](std::string& out) {
                    if (carry_.value) out.push_back(static_cast<char>(carry_.value));
                },
                &carry_.revision);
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
                    if ((conditions_.value >> i) & 1) out[static_cast<std::size_t>(i < 3 ? 3 + i : 11 + i - 3)] = marks[i];
                }
            },
            &conditions_.revision);
        box->setText(before);
    }
}

void RegisterPanel::renderHex(int code, std::string& out) const {
    const std::int32_t value = registers_[static_cast<std::size_t>(code)].value;
    if (code == kRegPC && value < 0) {
        out = kNoLineHex;
        return;
    }
    AppendHex(out, static_cast<std::uint32_t>(value), widthOf(code) / 4);
}

void RegisterPanel::renderBinary(int code, std::string& out) const {
    const std::int32_t value = registers_[static_cast<std::size_t>(code)].value;
    if (code == kRegPC && value < 0) {
        out = kNoLineBinary;
        return;
    }
    AppendBinary(out, static_cast<std::uint32_t>(value), widthOf(code) / 4);
}

void RegisterPanel::show(Snapshot& snapshot, std::int32_t value) {
    if (snapshot.value == value) return;
    snapshot.value = value;
    ++snapshot.revision;
}

void RegisterPanel::ShowRegister(int code) {
    if (code < 0 || code >= kRegisterCount) return;
    const auto i = static_cast<std::size_t>(code);
    const std::int32_t value = machine_.reg(code);
    show(registers_[i], value);
    clear(boxes_.hex[i]);
    clear(boxes_.binary[i]);
    if (code == kRegA || code == kRegB) {
        show(characters_[i], value & 0xFF);
        clear(boxes_.character[i]);
    }
}

std::uint8_t RegisterPanel::rereadBits(char& carry) const {
    const TextBox* ccr = boxes_.binary[kRegCCR];
    if (!overridden(ccr)) {
        const auto bits = static_cast<std::uint8_t>(registers_[kRegCCR].value & 0xFF);
        carry = (bits & 1) ? '1' : '0';
        return bits;
    }
    const std::string& text = ccr->text();
    std::uint8_t bits = 0;
    for (int position : {kFlagC, kFlagH, kFlagV, kFlagZ, kFlagN}) {
        if (charAt(text, position) == '1') bits |= static_cast<std::uint8_t>(1 << CcrBit(position));
    }
    carry = charAt(text, kFlagC);
    return bits;
}

bool RegisterPanel::flagBoxesPlain() const {
    if (!plainKnown_) {
        plain_ = !overridden(boxes_.binary[kRegCCR]) && !overridden(boxes_.hex[kRegCCR]) &&
                 !overridden(boxes_.carry[0]) && !overridden(boxes_.carry[1]) && !overridden(boxes_.conditions) &&
                 (!boxes_.conditions || boxes_.conditions->fontSize() == 10);
        plainKnown_ = true;
    }
    return plain_;
}

void RegisterPanel::flagBoxChanged() {
    plainKnown_ = false;
    machine_.setDisplaySteady(false);
}

void RegisterPanel::RefreshFlags(int code) {
    const bool plain = flagBoxesPlain();
    if (plain && registers_[kRegCCR].value == refreshedFrom_) {
        // Reading the same CCR text again would change nothing.
        machine_.setDisplaySteady(registers_[kRegCCR].value == machine_.reg(kRegCCR));
        if (code == kRegA || code == kRegB || code == kRegD) joinAccumulators(code);
        return;
    }
    refreshedFrom_ = plain ? registers_[kRegCCR].value : -1;
    char carry = 0;
    machine_.rereadFlags(rereadBits(carry));
    show(carry_, static_cast<unsigned char>(carry));
    for (TextBox* box : boxes_.carry) clear(box);
    show(conditions_, conditionMarks(machine_.conditions()));
    if (boxes_.conditions) {
        boxes_.conditions->setFontSize(10);
        clear(boxes_.conditions);
    }
    machine_.setDisplaySteady(flagBoxesPlain() && registers_[kRegCCR].value == machine_.reg(kRegCCR) &&
                              refreshedFrom_ == registers_[kRegCCR].value);
    if (code == kRegA || code == kRegB || code == kRegD) joinAccumulators(code);
}

void RegisterPanel::joinAccumulators(int code) {
    TextBox *hexA = boxes_.hex[kRegA], *hexB = boxes_.hex[kRegB], *hexD = boxes_.hex[kRegD];
    TextBox *binA = boxes_.binary[kRegA], *binB = boxes_.binary[kRegB], *binD = boxes_.binary[kRegD];
    if (code == kRegD) {
        // The character boxes follow their accumulators too.
        for (int r : {kRegA, kRegB}) {
            show(characters_[static_cast<std::size_t>(r)], machine_.reg(r) & 0xFF);
            clear(boxes_.character[static_cast<std::size_t>(r)]);
        }
        if (!overridden(hexD) && !overridden(binD)) {
            const std::int32_t d = registers_[kRegD].value & 0xFFFF;
            show(registers_[kRegA], d / 256);
            show(registers_[kRegB], d % 256);
            for (TextBox* box : {hexA, hexB, binA, binB}) clear(box);
            return;
        }
        // Typed text in D's boxes is split as it stands.
        const std::string hex = hexD ? hexD->text() : std::string();
        const std::string bin = binD ? binD->text() : std::string();
        if (hexA) hexA->setText(std::string_view(hex).substr(0, 2));
        if (hexB) hexB->setText(hex.size() > 2 ? std::string_view(hex).substr(2) : std::string_view{});
        if (binA) binA->setText(std::string_view(bin).substr(0, 9));
        if (binB) binB->setText(bin.size() > 10 ? std::string_view(bin).substr(10) : std::string_view{});
        return;
    }
    if (!overridden(hexA) && !overridden(hexB) && !overridden(binA) && !overridden(binB)) {
        show(registers_[kRegD], (registers_[kRegA].value & 0xFF) * 256 + (registers_[kRegB].value & 0xFF));
        clear(hexD);
        clear(binD);
        return;
    }
    if (hexD && hexA && hexB) hexD->setText(hexA->text() + hexB->text());
    if (binD && binA && binB) binD->setText(binA->text() + " " + binB->text());
}

std::int32_t RegisterPanel::ccrValueWith(int position, char digit) const {
    const TextBox* ccr = boxes_.binary[kRegCCR];
    const int bit = CcrBit(position);
    if (!overridden(ccr) && bit >= 0) {
        const std::int32_t value = registers_[kRegCCR].value & 0xFF;
        return digit == '1' ? (value | (1 << bit)) : (value & ~(1 << bit));
    }
    std::string text = ccr ? ccr->text() : std::string();
    if (static_cast<int>(text.size()) < position) text.resize(static_cast<std::size_t>(position), '0');
    text[static_cast<std::size_t>(position) - 1] = digit;
    return ccrValueOf(text);
}

std::string RegisterPanel::hexText(int code) const {
    if (code < 0 || code >= kRegisterCount || !boxes_.hex[static_cast<std::size_t>(code)]) return {};
    return boxes_.hex[static_cast<std::size_t>(code)]->text();
}

}  // namespace hc11
