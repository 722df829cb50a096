#include "machine/Machine.h"

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {

// The flags that RefreshFlags re-reads from the CCR text; S, X and I change only through
// SetFlag and ClearFlag.
constexpr std::array<int, 5> kRereadFlags{kFlagC, kFlagH, kFlagV, kFlagZ, kFlagN};

char charAt(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(position) - 1]
                                                                        : '\0';
}

bool validRegister(int code) { return code >= 0 && code < kRegisterCount; }

}  // namespace

Machine::Machine(const RegisterPanel& panel, const ListBox& instructionList)
    : panel_(panel), instructionList_(instructionList) {
    scratch_.reserve(32);
}

std::int32_t Machine::reg(int code) const {
    return validRegister(code) ? registers_[static_cast<std::size_t>(code)] : 0;
}

void Machine::setRegister(int code, std::int32_t value) {
    if (!validRegister(code)) return;
    registers_[static_cast<std::size_t>(code)] = value;
    if (code == kRegA || code == kRegB) {
        registers_[kRegD] = registers_[kRegA] * 256 + registers_[kRegB];
    } else if (code == kRegD) {
        const std::int32_t d = value & 0xFFFF;
        registers_[kRegA] = d / 256;
        registers_[kRegB] = d % 256;
    }
}

int Machine::flag(int position) const {
    return position >= 1 && position <= kFlagPositions ? flags_[static_cast<std::size_t>(position)] : 0;
}

void Machine::SetFlag(int position) { changeFlag(position, '1'); }

void Machine::ClearFlag(int position) { changeFlag(position, '0'); }

void Machine::changeFlag(int position, char digit) {
    if (position < 1 || position > kFlagPositions) return;
    if (charAt(panel_.binary[kRegCCR]->text(), position) == digit && stillRendered(kRegCCR)) {
        // The text already holds the digit and is as ShowRegister made it: the value and
        // both texts stay, only the flag table entry and the refresh remain.
        flags_[static_cast<std::size_t>(position)] = digit == '1' ? 1 : 0;
        RefreshFlags(kRegCCR);
        return;
    }
    std::string text = panel_.binary[kRegCCR]->text();
    if (static_cast<int>(text.size()) < position) text.resize(static_cast<std::size_t>(position), '0');
    text[static_cast<std::size_t>(position) - 1] = digit;
    flags_[static_cast<std::size_t>(position)] = digit == '1' ? 1 : 0;
    // Re-normalise: the right-most eight digits of the text without blanks give the value,
    // from which both CCR texts are rebuilt.
    std::int32_t value = 0;
    int bit = 0;
    for (std::size_t i = text.size(); i-- > 0 && bit < 8;) {
        if (text[i] == ' ') continue;
        if (text[i] == '1') value |= 1 << bit;
        ++bit;
    }
    registers_[kRegCCR] = value;
    ShowRegister(kRegCCR);
    RefreshFlags(kRegCCR);
}

void Machine::SetNZ(int code) {
    const std::int32_t value = reg(code);
    setFlagTo(kFlagZ, value == 0);
    setFlagTo(kFlagN, (value & 0x80) != 0);
}

std::string Machine::FlagsString() const {
    std::string text;
    for (const FlagInfo& f : kFlags) {
        text.push_back(isSet(f.position) ? f.letter : static_cast<char>(f.letter - 'A' + 'a'));
    }
    return text;
}

bool Machine::stillRendered(int code) const {
    const auto i = static_cast<std::size_t>(code);
    const Rendered& r = rendered_[i];
    if (r.value != registers_[i] || r.hexRevision != panel_.hex[i]->revision() ||
        r.binaryRevision != panel_.binary[i]->revision())
        return false;
    if ((code == kRegA || code == kRegB) && panel_.character[i])
        return r.characterRevision == panel_.character[i]->revision();
    return true;
}

void Machine::ShowRegister(int code) {
    if (!validRegister(code)) return;
    if (stillRendered(code)) return;
    const std::int32_t value = registers_[static_cast<std::size_t>(code)];
    const int digits = kRegisters[static_cast<std::size_t>(code)].width / 4;
    if ((code == kRegA || code == kRegB) && panel_.character[static_cast<std::size_t>(code)]) {
        const char c = static_cast<char>(value & 0xFF);
        panel_.character[static_cast<std::size_t>(code)]->setText(std::string_view(&c, 1));
    }
    if (code == kRegPC && value < 0) {
        // No line selected.
        panel_.hex[kRegPC]->setText("----");
        panel_.binary[kRegPC]->setText("---- ---- ---- ----");
        remember(kRegPC);
        return;
    }
    scratch_.clear();
    AppendHex(scratch_, static_cast<std::uint32_t>(value), digits);
    panel_.hex[static_cast<std::size_t>(code)]->setText(scratch_);
    scratch_.clear();
    AppendBinary(scratch_, static_cast<std::uint32_t>(value), digits);
    panel_.binary[static_cast<std::size_t>(code)]->setText(scratch_);
    remember(code);
}

void Machine::remember(int code) {
    const auto i = static_cast<std::size_t>(code);
    Rendered& r = rendered_[i];
    r.value = registers_[i];
    r.hexRevision = panel_.hex[i]->revision();
    r.binaryRevision = panel_.binary[i]->revision();
    if ((code == kRegA || code == kRegB) && panel_.character[i]) r.characterRevision = panel_.character[i]->revision();
}

void Machine::RefreshFlags(int code) {
    const FlagsRendered now = flagsRevisions();
    const bool fontKept = !panel_.conditions || panel_.conditions->fontSize() == 10;
    if (!(fontKept && now.ccr == flagsRendered_.ccr && now.carryA == flagsRendered_.carryA &&
          now.carryB == flagsRendered_.carryB && now.conditions == flagsRendered_.conditions)) {
        refreshFlagTable();
    }
    if (code == kRegA || code == kRegB || code == kRegD) joinAccumulators(code);
}

void Machine::refreshFlagTable() {
    const std::string& ccr = panel_.binary[kRegCCR]->text();
    for (int position : kRereadFlags) flags_[static_cast<std::size_t>(position)] = charAt(ccr, position) == '1' ? 1 : 0;

    const char carry = charAt(ccr, kFlagC);
    const std::string_view carryText = carry ? std::string_view(&carry, 1) : std::string_view{};
    for (TextBox* box : panel_.carry) {
        if (box) box->setText(carryText);
    }

    const bool n = isSet(kFlagN), z = isSet(kFlagZ), v = isSet(kFlagV), c = isSet(kFlagC);
    ConditionSummary& s = conditions_;
    s.signedLess = n != v;
    s.signedLessOrEqual = z || (n != v);
    s.signedGreaterOrEqual = !(n != v);
    s.signedGreater = !(z || (n != v));
    s.unsignedLower = c;
    s.unsignedLowerOrSame = c || z;
    s.unsignedHigherOrSame = !c;
    s.unsignedHigher = !(c || z);

    if (panel_.conditions) {
        char text[] = " S:   \r\nUS:   ";
        text[3] = s.signedGreater ? '>' : ' ';
        text[4] = (s.signedGreaterOrEqual && s.signedLessOrEqual) ? '=' : ' ';
        text[5] = s.signedLess ? '<' : ' ';
        text[11] = s.unsignedHigher ? '>' : ' ';
        text[12] = (s.unsignedHigherOrSame && s.unsignedLowerOrSame) ? '=' : ' ';
        text[13] = s.unsignedLower ? '<' : ' ';
        panel_.conditions->setFontSize(10);
        panel_.conditions->setText(std::string_view(text, sizeof(text) - 1));
    }
    flagsRendered_ = flagsRevisions();
}

Machine::FlagsRendered Machine::flagsRevisions() const {
    auto revision = [](const TextBox* box) { return box ? box->revision() : 0ull; };
    return {panel_.binary[kRegCCR]->revision(), revision(panel_.carry[0]), revision(panel_.carry[1]),
            revision(panel_.conditions)};
}

std::array<unsigned long long, 6> Machine::accumulatorRevisions() const {
    return {panel_.hex[kRegA]->revision(),    panel_.hex[kRegB]->revision(),    panel_.hex[kRegD]->revision(),
            panel_.binary[kRegA]->revision(), panel_.binary[kRegB]->revision(), panel_.binary[kRegD]->revision()};
}

void Machine::joinAccumulators(int code) {
    if (code == kRegD) {
        // The character boxes follow their accumulators too, also when only they were
        // typed into since the last join.
        for (int r : {kRegA, kRegB}) {
            if (TextBox* box = panel_.character[static_cast<std::size_t>(r)]) {
                const char ch = static_cast<char>(registers_[static_cast<std::size_t>(r)] & 0xFF);
                box->setText(std::string_view(&ch, 1));
            }
        }
    }
    // The texts of D follow A's and B's, or the other way round; nothing to do when they
    // were brought in step in that direction and no text changed since.
    auto revisions = accumulatorRevisions();
    revisions[0] ^= code == kRegD ? 1ull << 63 : 0;
    if (revisions == accumulatorsJoined_) return;
    if (code == kRegA || code == kRegB) {
        scratch_ = panel_.hex[kRegA]->text();
        scratch_ += panel_.hex[kRegB]->text();
        panel_.hex[kRegD]->setText(scratch_);
        scratch_ = panel_.binary[kRegA]->text();
        scratch_ += ' ';
        scratch_ += panel_.binary[kRegB]->text();
        panel_.binary[kRegD]->setText(scratch_);
    } else {
        const std::string& hex = panel_.hex[kRegD]->text();
        const std::string& bin = panel_.binary[kRegD]->text();
        panel_.hex[kRegA]->setText(std::string_view(hex).substr(0, 2));
        panel_.hex[kRegB]->setText(hex.size() > 2 ? std::string_view(hex).substr(2) : std::string_view{});
        panel_.binary[kRegA]->setText(std::string_view(bin).substr(0, 9));
        panel_.binary[kRegB]->setText(bin.size() > 10 ? std::string_view(bin).substr(10) : std::string_view{});
    }
    accumulatorsJoined_ = accumulatorRevisions();
    accumulatorsJoined_[0] ^= code == kRegD ? 1ull << 63 : 0;
}

const std::string& Machine::hexText(int code) const {
    static const std::string kNone;
    return validRegister(code) && panel_.hex[static_cast<std::size_t>(code)] ? panel_.hex[static_cast<std::size_t>(code)]->text()
                                                                             : kNone;
}

void Machine::ShowPC() {
    registers_[kRegPC] = instructionList_.listIndex();
    ShowRegister(kRegPC);
    RefreshFlags(kRegPC);
}

std::int32_t Machine::ReadMemory(int address, int width) {
    const int last = width == 16 ? address + 1 : address;
    if (address < 0 || last > kLastAddress) return 0;
    if (onPortRead) {
        for (int a = address; a <= last; ++a) onPortRead(a);
    }
    if (width == 16) return ram_[static_cast<std::size_t>(address)] * 256 + ram_[static_cast<std::size_t>(address) + 1];
    return ram_[static_cast<std::size_t>(address)];
}

std::uint8_t Machine::ram(int address) const {
    return address >= 0 && address <= kLastAddress ? ram_[static_cast<std::size_t>(address)] : 0;
}

void Machine::writeRam(int address, std::int32_t value) {
    if (address < 0 || address > kLastAddress) return;
    ram_[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value & 0xFF);
}

void Machine::MemoryWritten(int address) {
    if (address < 0 || address > kLastAddress) return;
    if (onPortWritten) onPortWritten(address);
    if (onGridWritten) onGridWritten(address);
}

void Machine::startUp(Platform& platform) {
    platform.seedRandomFromClock();
    auto randomBelow = [&](int limit) {
        const int value = static_cast<int>(platform.nextRandom() * limit);
        return value < 0 ? 0 : (value >= limit ? limit - 1 : value);
    };
    setRegister(kRegA, randomBelow(255));
    setRegister(kRegB, randomBelow(255));
    registers_[kRegCCR] = 0;
    registers_[kRegPC] = randomBelow(511);
    registers_[kRegX] = randomBelow(65535);
    registers_[kRegY] = randomBelow(65535);
    registers_[kRegSP] = randomBelow(65535);
    ram_.fill(0);
    // The CCR text first, so every refresh below reads clear flags.
    ShowRegister(kRegCCR);
    for (int code = 0; code < kRegisterCount; ++code) {
        ShowRegister(code);
        RefreshFlags(code);
    }
}

}  // namespace hc11
