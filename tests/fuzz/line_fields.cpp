// SPDX-License-Identifier: GPL-3.0-or-later
// Instruction lines: the field readers on any text, and the writer's line for in-range
// fields read back field by field, also through the list's cache of parsed fields; the
// equate row texts of the symbol table read back to their names.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "machine/Operand.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::fuzz {
namespace {

// The longest name the readers may return, and also the longest that fieldsFrom makes, so that a
// generated name should come back uncut.
constexpr std::size_t kNameLength = 6;

// The codes whose line is free text starting with an asterisk. checkReaders expects one of them
// for such a line, and fieldsFrom avoids them because they have no columns to read back.
bool isSpecialCode(MnemonicCode code) { return code == code::COMMENT || code == code::START || code == code::STOP; }

// Any text: the readers stay within their columns.
void checkReaders(std::string_view line) {
    const MnemonicCode code = LineCode(line);
    if (line.starts_with('*')) {
        HC11_FUZZ_REQUIRE(isSpecialCode(code) && LineSymbolIndex(line) == -1, Quoted(line));
    }
    // The longest operand fieldsFrom can lead to is a six-character name with ",X", eight
    // characters in all, so generated lines stay within this limit.
    HC11_FUZZ_REQUIRE(LineOperandText(line).size() <= 10, Quoted(line));
    const std::string label = LineLabelName(line);
    const std::string name = LineOperandName(line);
    HC11_FUZZ_REQUIRE(label.size() <= kNameLength && name.size() <= kNameLength, Quoted(line));
    // Trimming again must change nothing, which shows that the readers have already removed the
    // padding of their columns.
    HC11_FUZZ_REQUIRE(TrimBlanks(label) == label && TrimBlanks(name) == name, Quoted(line));
    (void)LineMode(line);
    (void)LineRegister(line);
    (void)LineOperandValue(LineOperandText(line));
}

// The name is never empty, and maxLength must be at least 1. Once the input is used up the
// provider returns the lowest value of each range, so the name becomes "A".
std::string nameFrom(FuzzedDataProvider& in, std::size_t maxLength) {
    static constexpr std::string_view kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(1, maxLength);
    std::string name;
    for (std::size_t i = 0; i < length; ++i)
        name.push_back(kNameChars[in.ConsumeIntegralInRange<std::size_t>(0, kNameChars.size() - 1)]);
    return name;
}

struct Fields {
    MnemonicCode code;
    std::string label;
    std::string operand;
    AddressingMode mode;
    Register reg;
    int symbol;
    // It stays -1 for a name or no operand, which tells checkRoundTrip to leave out the value
    // comparison.
    int hexValue = -1;  // the operand's value when it is "$" and hexadecimal digits
};

// Fields as the program writes them: a code of the set, a name of at most six characters,
// an operand that is "$" and two or four digits or a name, any mode, register and row.
Fields fieldsFrom(FuzzedDataProvider& in) {
    // The braces zero the members without an initializer and still leave hexValue at -1.
    Fields f{};
    f.code = MnemonicNumbered(in.ConsumeIntegralInRange(0, kInstructionCount - 1));
    // A free-text code would make the writer ignore the fields, so LABEL takes its place and the
    // round trip stays meaningful.
    if (isSpecialCode(f.code)) f.code = code::LABEL;
    if (in.ConsumeBool()) f.label = nameFrom(in, kNameLength);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: break;
        case 1: {
            // The width is drawn apart from the value, so a small number can also be written long:
            // 0x2C may become "$2C" or "$002C".
            const bool word = in.ConsumeBool();
            f.hexValue = word ? in.ConsumeIntegralInRange(0, 0xFFFF) : in.ConsumeIntegralInRange(0, 0xFF);
            f.operand = "$" + Num2HexStr(f.hexValue, word ? 16 : 8);
            break;
        }
        default: f.operand = nameFrom(in, kNameLength); break;
    }
    // Mode and register are drawn without regard to the code, so the line format is tested on
    // combinations that no real instruction has.
    f.mode = ModeNumbered(in.ConsumeIntegralInRange(NumberOf(kModeNone), NumberOf(kModeTarget)));
    f.reg = RegisterNumbered(in.ConsumeIntegralInRange(NumberOf(kRegNone), NumberOf(kRegPC)));
    // Four kinds of reference are tried: none, the two placeholders, and a real row of a table,
    // whose last index is kSymbolTableRows - 1.
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: f.symbol = -1; break;
        case 1: f.symbol = kLabelPlaceholder; break;
        case 2: f.symbol = kEquatePlaceholder; break;
        default: f.symbol = in.ConsumeIntegralInRange(0, kSymbolTableRows - 1); break;
    }
    return f;
}

std::string describe(const Fields& f, std::string_view line) {
    return "code=" + std::to_string(NumberOf(f.code)) + " label=" + Quoted(f.label) + " operand=" + Quoted(f.operand) +
           " mode=" + std::to_string(NumberOf(f.mode)) + " reg=" + std::to_string(NumberOf(f.reg)) + " symbol=" + std::to_string(f.symbol) +
           " line=" + Quoted(line);
}

void checkRoundTrip(const Fields& f, const std::string& line) {
    const std::string what = describe(f, line);
    HC11_FUZZ_REQUIRE(LineCode(line) == f.code, what);
    HC11_FUZZ_REQUIRE(LineMode(line) == f.mode, what);
    HC11_FUZZ_REQUIRE(LineRegister(line) == f.reg, what);
    HC11_FUZZ_REQUIRE(LineSymbolIndex(line) == f.symbol, what);
    HC11_FUZZ_REQUIRE(LineLabelName(line) == f.label, what);
    HC11_FUZZ_REQUIRE(LineOperandName(line) == f.operand, what);
    // The index register is part of the operand text but not of the operand name. Operand "$10" in
    // mode X must read as "$10,X" here, while LineOperandName above gives "$10". Without an
    // operand there is no suffix, even in an indexed mode.
    const std::string suffix = f.operand.empty()         ? ""
                               : f.mode == kModeIndexedX ? ",X"
                               : f.mode == kModeIndexedY ? ",Y"
                                                         : "";
    HC11_FUZZ_REQUIRE(TrimBlanks(LineOperandText(line)) == f.operand + suffix, what);
    // ORG and FCB take no number sign even in immediate mode, and neither does a line without an
    // operand.
    const bool immediate = !f.operand.empty() && f.mode == kModeImmediate && f.code != code::ORG && f.code != code::FCB;
    // The sign has a fixed place, index 15. The comparison works both ways: a missing sign fails,
    // and so does one where none belongs. The length is tested first so that the index exists.
    HC11_FUZZ_REQUIRE(line.size() > 15 && (line[15] == '#') == immediate, what);
    // The value must be read despite an index suffix: "$10,X" still gives 16.
    if (f.hexValue >= 0) HC11_FUZZ_REQUIRE(LineOperandValue(LineOperandText(line)) == f.hexValue, what);
}

// The list writes lines by its edit mode and caches what it parsed; the cache must follow.
void checkList(FuzzedDataProvider& in) {
    ListBox box("InstructionList");
    MenuItem writeSwitch("mnuInstrnListWrite", "");
    ProgramLines lines(box, writeSwitch);
    lines.setWriteSwitch(true);
    std::vector<Fields> written;
    // At most twelve steps keep an input quick, and the loop ends early once the bytes are used
    // up.
    for (int step = 0; step < 12 && in.remaining_bytes() > 0; ++step) {
        // 1 inserts, 2 overwrites, and 0 and 3 append; 4 deletes and 5 only moves the selection.
        // On an empty list 4 and 5 fall through to an append.
        const int action = in.ConsumeIntegralInRange(0, 5);
        if (action == 4 && lines.count() > 0) {
            // -1 is in the range so that deleting is also tried with nothing selected. The cache
            // left by a deletion is compared after the next write.
            box.setListIndex(in.ConsumeIntegralInRange(-1, lines.count() - 1));
            (void)lines.deleteSelectedLine();
            continue;
        }
        if (action == 5 && lines.count() > 0) {
            box.setListIndex(in.ConsumeIntegralInRange(-1, lines.count() - 1));
            continue;
        }
        lines.setEditMode(action == 1 ? EditMode::Insert : action == 2 ? EditMode::Overwrite : EditMode::Append);
        const Fields f = fieldsFrom(in);
        lines.WriteInstructionLine(f.code, f.reg, f.mode, f.label, f.operand, f.symbol);
        // A write must leave some line selected, because later inserts and overwrites start from
        // the selection.
        HC11_FUZZ_REQUIRE(box.listIndex() >= 0 && box.listIndex() < box.listCount(), describe(f, ""));
        // Every line is compared, not just the new one, since inserting or deleting shifts the
        // rows and could leave cached fields beside the wrong text.
        for (int i = 0; i < lines.count(); ++i) {
            const std::string& text = lines.line(i);
            const LineFields& cached = lines.fields(i);
            HC11_FUZZ_REQUIRE(cached.code == LineCode(text) && cached.mode == LineMode(text) &&
                                  cached.reg == LineRegister(text) && cached.symbol == LineSymbolIndex(text),
                              "line " + std::to_string(i) + " " + Quoted(text));
        }
    }
}

void checkEquateRows(FuzzedDataProvider& in) {
    // The platform is static, so it is built once and shared by all inputs; the list boxes and
    // tables are new for each.
    static test::ScriptedPlatform platform;
    ListBox labels("Labels(0)"), equates("Labels(1)");
    SymbolTables symbols(labels, equates, platform);
    const std::string name = nameFrom(in, kNameLength);
    const auto value = in.ConsumeIntegral<std::int32_t>();
    const std::string row = SymbolTables::EquateRowText(name, value);
    const std::string digits = SymbolTables::EquateHexDigits(value);
    // The digits must start at column 8, so a row is 10 or 12 characters long.
    HC11_FUZZ_REQUIRE(row.size() == 8 + digits.size() && row.ends_with(digits), Quoted(row));
    // Two digits serve only 0 to 255: 255 gives two, while 256 and -1 give four.
    HC11_FUZZ_REQUIRE(digits.size() == (value >= 0 && value < 256 ? 2u : 4u), Quoted(digits));
    const auto added = symbols.addEquate(row);
    // The row number is optional, so it is tested before it is used to fetch the name.
    HC11_FUZZ_REQUIRE(added && symbols.rowName(kEquates, *added) == name, Quoted(row));
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // First the whole input is taken as one line, with any newlines left inside it.
    checkReaders(text);
    // Each line of the input as a line of the list might hold it.
    for (std::size_t start = 0; start <= text.size();) {
        // The last piece has no newline, so find gives npos and min cuts it to the size. As the
        // loop runs while start <= size, "A\n" gives "A" and then an empty line, and an empty
        // input is read once.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        checkReaders(text.substr(start, end - start));
        start = end + 1;
    }

    // The provider starts again from the first byte, so the bytes just read as text now also
    // choose the fields.
    FuzzedDataProvider in(data, size);
    const Fields f = fieldsFrom(in);
    checkRoundTrip(f, FormatInstructionLine(f.code, f.reg, f.mode, f.label, f.operand, f.symbol));

    // The text lines are their text; any other fields and texts give some line.
    const std::string comment = "*" + in.ConsumeRandomLengthString(60);
    const MnemonicCode special = in.PickValueInArray({code::COMMENT, code::START, code::STOP});
    // Whichever of the three codes is passed, the line must be the comment unchanged.
    HC11_FUZZ_REQUIRE(FormatInstructionLine(special, kRegNone, kModeNone, comment, "", -1) == comment, Quoted(comment));
    // The markers count anywhere in the text, and start is looked for first: a comment holding
    // both reads as START.
    const MnemonicCode expected = comment.find(kStartLine) != std::string::npos  ? code::START
                         : comment.find(kStopLine) != std::string::npos ? code::STOP
                                                                        : code::COMMENT;
    HC11_FUZZ_REQUIRE(LineCode(comment) == expected, Quoted(comment));
    // Up to twenty characters is well past the six of a name, so the writer meets texts too long
    // for their columns.
    const std::string label = in.ConsumeRandomLengthString(20);
    const std::string operand = in.ConsumeRandomLengthString(20);
    const MnemonicCode code = MnemonicNumbered(in.ConsumeIntegral<int>());
    const Register reg = RegisterNumbered(in.ConsumeIntegral<int>());
    const AddressingMode mode = ModeNumbered(in.ConsumeIntegral<int>());
    // Such fields need not read back as given; only the readers' limits are checked on the result.
    checkReaders(FormatInstructionLine(code, reg, mode, label, operand, in.ConsumeIntegral<int>()));

    checkEquateRows(in);
    // The list comes last because its loop may take all the bytes that remain.
    checkList(in);
    return 0;
}
