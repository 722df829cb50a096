// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportOperands.h"

#include "import/ImportAddressing.h"
#include "import/ImportLayout.h"
#include "import/ImportMessages.h"
#include "import/ImportRamCells.h"
#include "program/SymbolTables.h"

namespace hc11 {

namespace {

namespace msg = import_message;

// Bounds two things here: the addresses memoryText may write by name, and the unsigned 8-bit
// offset of an indexed operand.
constexpr std::int64_t kLastDirect = 0xFF;
constexpr std::int64_t kRegisterBlockFirst = 0x1000;
constexpr std::int64_t kRegisterBlockLast = 0x103F;

using Addressed = AddressedOperand;

bool inRegisterBlock(std::int64_t address) { return address >= kRegisterBlockFirst && address <= kRegisterBlockLast; }

// A byte access may use $1FF, a word access needs the cell after it as well.
bool inRam(std::int64_t address, int width) {
    return address >= 0 && address <= kImportLastRamCell && !(width == 16 && address == kImportLastRamCell);
}

// Expects an address that inRam has refused. The last RAM cell can then only have failed as a word
// access, which is why it gets its own message.
std::string outsideRam(std::int64_t address) {
    if (inRegisterBlock(address)) return msg::RegisterBlock(address);
    if (address == kImportLastRamCell) return msg::WordPastRam(address);
    return msg::OutsideRam(address);
}

// The symbol must have a value, so callers test asEquate first. Cutting to 16 bits turns an equate
// of -1 into 65535, which therefore does not match an 8-bit immediate already masked to 255.
std::int64_t equateValue(const ImportSymbol& symbol) { return *symbol.value & 0xFFFF; }

}  // namespace

// For 8 bits the accepted range is -128 to 255, so both -1 and 255 pass while 256 and -129 do not.
bool FitsBits(std::int64_t value, int bits) {
    const std::int64_t span = std::int64_t{1} << bits;
    return value >= -(span / 2) && value < span;
}

// Both references are kept, so the analysis and the name book must outlive this object. The
// analysis' own equates are charged against the table first; valueText spends what is left.
ImportOperands::ImportOperands(const ImportAnalysis& analysis, ImportNameBook& names, LineSink addEquate,
                               LineSink note)
    : analysis_(analysis), names_(names), addEquate_(std::move(addEquate)), note_(std::move(note)) {
    equateRows_ = kSymbolTableRows;
    for (const ImportSymbol& symbol : analysis.symbols())
        if (symbol.asEquate) --equateRows_;
}

// The value of a name SET more than once depends on how far the translation has come, so set()
// must run before the operands after that SET are written. Until its first set(), such a name
// reads as the analysis has it.
NameValue ImportOperands::lookup(std::string_view written) const {
    const ImportSymbol* symbol = analysis_.find(written);
    if (symbol && symbol->kind == ImportSymbolKind::Set && symbol->definitions > 1) {
        const auto current = setValues_.find(symbol);
        if (current != setValues_.end()) return {NameValue::Kind::Value, current->second};
    }
    return analysis_.lookup(written);
}

ExpressionValue ImportOperands::evaluate(std::string_view text, std::optional<std::int64_t> location) const {
    return EvaluateExpression(text, [this](std::string_view written) { return lookup(written); }, location);
}

// Tries the forms in order: an equate that already has the value, a number if no name can serve as
// base, an equate generated earlier, then a new one. `value` is what the operand must carry after
// masking or moving, so it can differ from the value in `ev`.
std::string ImportOperands::valueText(const ImportStatement& st, const ExpressionValue& ev,
                                      std::string_view expression, std::int64_t value, int digits) {
    const ImportSymbol* base = nullptr;
    for (const std::string& written : ev.names) {
        const ImportSymbol* symbol = analysis_.find(written);
        if (!symbol || symbol->kind == ImportSymbolKind::Line) continue;
        // The search goes on after a base is found, since a later name may match exactly: with
        // ZERO at 0 and PORT at 5, ZERO+PORT is written as PORT.
        if (symbol->asEquate && equateValue(*symbol) == value) return symbol->name;
        if (!base) base = symbol;
    }
    // A lone name whose equate does not carry the value becomes a number; a generated equate is
    // kept for real expressions.
    if (!base || ev.bareName) return HexNumber(value, digits);

    // Keyed by value, not by spelling, so BUF+2 and BUF+1+1 share one equate and use one table
    // row.
    const std::string key = NameKey(base->name) + " " + std::to_string(value);
    const auto known = generated_.find(key);
    if (known != generated_.end()) return known->second;
    // A full table costs only the readable name: the operand is still written, as a number.
    if (equateRows_ <= 0) {
        note_(st, msg::EquatesFull("\"" + std::string(expression) + "\"", true));
        return HexNumber(value, digits);
    }
    const std::int64_t offset = value - lookup(analysis_.written(*base)).value;
    // With BUF at 16 and a value of 18 the suffix is P2 and the name BUFP2; a value of 15 gives
    // M1. An offset of five digits fills all six characters, so the book falls back to a plain
    // numbered name.
    const std::string suffix = (offset >= 0 ? "P" : "M") + std::to_string(offset >= 0 ? offset : -offset);
    std::string name = names_.make(base->name, suffix, kAddedName);
    addEquate_(st, LaidLine(name, "EQU", EquateValueText(value)));
    --equateRows_;
    note_(st, msg::GeneratedEquate(expression, name, value));
    generated_.emplace(key, name);
    return name;
}

// An address in data that an ORG outside the RAM placed: where that data went. Data
// names already carry their RAM address.
std::optional<std::int64_t> ImportOperands::movedTo(const ExpressionValue& ev, std::int64_t address) const {
    for (const std::string& written : ev.names) {
        const ImportSymbol* symbol = analysis_.find(written);
        if (symbol && symbol->kind == ImportSymbolKind::Data) return std::nullopt;
    }
    for (const ImportDataGroup& group : analysis_.groups()) {
        if (!group.moved() || !group.origin || !group.base) continue;
        // The end is exclusive. For a group of 16 bytes moved from $C000 to $20, $C005 becomes
        // $25, while $C010 is no longer part of it.
        if (address < *group.origin || address >= *group.origin + group.size) continue;
        return *group.base + (address - *group.origin);
    }
    return std::nullopt;
}

std::int64_t ImportOperands::mapped(const ImportStatement& st, const ExpressionValue& ev, std::int64_t address) {
    const std::optional<std::int64_t> moved = movedTo(ev, address);
    if (!moved) return address;
    note_(st, msg::AddressMoved(address, *moved));
    return *moved;
}

// The reader takes a name for a direct address, so addresses above $FF go as numbers.
std::string ImportOperands::memoryText(const ImportStatement& st, const ExpressionValue& ev,
                                       std::string_view expression, std::int64_t address) {
    if (address <= kLastDirect) return valueText(st, ev, expression, address, 2);
    // Only an expression with names loses something by becoming a number, so a plain number passes
    // without a note.
    if (!ev.names.empty()) note_(st, msg::ExtendedByNumber(expression, address));
    return HexNumber(address, 4);
}

// The statement must have a rule. On failure `error` is set and `first` stays empty, so callers
// have to look at `error` before using the operand.
ImportOperands::Written ImportOperands::single(const ImportStatement& st) {
    const MnemonicRule& rule = *st.rule;
    Written written;
    const std::optional<Addressed> addressed = SplitAddressed(st.parts.operand, written.error);
    if (!addressed) return written;
    if (addressed->kind == Addressed::Kind::Immediate && rule.action != ImportAction::Operand) {
        written.error = rule.action == ImportAction::Store ? msg::ImmediateStore(rule.word) : msg::MemoryOnly(rule.word);
        return written;
    }
    const ExpressionValue ev = evaluate(addressed->expression, std::nullopt);
    if (!ev.value) {
        written.error = ev.error;
        return written;
    }
    std::int64_t value = *ev.value;
    switch (addressed->kind) {
        case Addressed::Kind::Immediate:
            // Tested before the mask below, which would otherwise quietly turn 256 into 0 for a
            // byte register. After the mask -1 is 255, and the later comparisons see an unsigned
            // value.
            if (!FitsBits(value, rule.width)) {
                written.error = msg::DoesNotFit(addressed->expression, rule.width);
                break;
            }
            value &= (std::int64_t{1} << rule.width) - 1;
            // An immediate operand is a number: it stays what it is, even where it equals
            // an address whose data was moved.
            if (rule.pointer) {
                if (const std::optional<std::int64_t> moved = movedTo(ev, value))
                    note_(st, msg::ImmediateNotMoved(addressed->expression, value, *moved));
                if (inRegisterBlock(value)) note_(st, msg::RegisterBlockPointer(rule.word, value));
            }
            // The value is unsigned by now, so a negative stack address also counts as too high
            // and is brought down to the last data cell. Lower values are written as they are.
            if (rule.word == "LDS" && value > kImportLastDataCell) {
                note_(st, msg::StackMoved(value, kImportLastDataCell));
                written.first = "#" + HexNumber(kImportLastDataCell, 4);
                break;
            }
            written.first = "#" + valueText(st, ev, addressed->expression, value, rule.width / 4);
            break;
        case Addressed::Kind::Memory:
            // Mapping comes before the RAM test: an address outside the RAM is acceptable if its
            // data was moved inside.
            value = mapped(st, ev, value);
            if (!inRam(value, rule.action == ImportAction::Modify ? 8 : rule.width)) written.error = outsideRam(value);
            else written.first = memoryText(st, ev, addressed->expression, value);
            break;
        case Addressed::Kind::IndexX:
        case Addressed::Kind::IndexY:
            // An offset is a distance, not an address, so it is not mapped to moved data, and a
            // negative one is refused rather than wrapped.
            if (value < 0 || value > kLastDirect) written.error = msg::OffsetTooWide(value);
            else written.first = valueText(st, ev, addressed->expression, value, 2) + addressed->index();
            break;
    }
    return written;
}

// The low byte is added first, so that its carry reaches the high byte; in memory the
// low byte is the one after the address.
ImportOperands::Written ImportOperands::bytePair(const ImportStatement& st) {
    Written written;
    const std::optional<Addressed> addressed = SplitAddressed(st.parts.operand, written.error);
    if (!addressed) return written;
    const ExpressionValue ev = evaluate(addressed->expression, std::nullopt);
    if (!ev.value) {
        written.error = ev.error;
        return written;
    }
    std::int64_t value = *ev.value;
    ExpressionValue next = ev;  // names the low byte's address
    // Without this, valueText would treat NUM+1 as the lone name NUM and write a number; now it
    // can add an equate such as NUMP1.
    next.bareName = false;
    const std::string nextExpression = addressed->expression + "+1";
    switch (addressed->kind) {
        case Addressed::Kind::Immediate:
            if (!FitsBits(value, 16)) {
                written.error = msg::DoesNotFit(addressed->expression, 16);
                break;
            }
            // $1234 gives $34 first and $12 second; -2 gives $FE and $FF. The halves go as
            // numbers.
            written.first = "#" + HexNumber(value & 0xFF, 2);
            written.second = "#" + HexNumber((value >> 8) & 0xFF, 2);
            break;
        case Addressed::Kind::Memory:
            value = mapped(st, ev, value);
            // Checked as a word, so the low byte at value + 1 is inside the RAM too.
            if (!inRam(value, 16)) {
                written.error = outsideRam(value);
                break;
            }
            // Each byte picks its own form: with the word at $FF, the high byte may go by name
            // while the low byte at $100 is written as a number.
            written.second = memoryText(st, ev, addressed->expression, value);
            written.first = memoryText(st, next, nextExpression, value + 1);
            break;
        case Addressed::Kind::IndexX:
        case Addressed::Kind::IndexY:
            // Offset 255 is valid in itself, but the low byte would need 256, so the pair is
            // refused with a message of its own.
            if (value < 0 || value > kLastDirect) written.error = msg::OffsetTooWide(value);
            else if (value + 1 > kLastDirect) written.error = msg::ByteOffsetTooWide(value + 1);
            else {
                written.second = valueText(st, ev, addressed->expression, value, 2) + addressed->index();
                written.first = valueText(st, next, nextExpression, value + 1, 2) + addressed->index();
            }
            break;
    }
    return written;
}

}  // namespace hc11
