// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/SourceLineNotes.h"

#include <cstdint>
#include <optional>

#include "asmfile/AsciiCase.h"
#include "import/ImportMnemonics.h"
#include "asmfile/LoadReportMessages.h"
#include "asmfile/MnemonicLookup.h"
#include "entry/QuestionTexts.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/LineScanner.h"
#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Works out what the reader will make of one source line and collects messages about the
// surprises. SourceLineNotes::note uses the same split, mnemonic lookup and mode choice as the
// replay plan, so it must change together with that plan. Messages follow the order cut text,
// label, then the skipped word or the operand. The names in byCut_ are kept between calls, so
// lines must come in file order, and an object used for a second reading would still know the
// names of the first.
constexpr std::size_t kNameLength = ask::kNameLength;  // what label and equate entry keep

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An operand the reader takes as a symbol's name: letters, digits and "_", and no number.
bool isName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (CharClass(std::string_view(&c, 1)) <= 0) return false;
    }
    std::string copy(text);
    return !IsNumStr(copy);
}

bool sameFields(const SourceFields& a, const SourceFields& b) {
    // The text field is left out because it differs whenever something visible was cut; only the
    // fields that steer the reading count.
    return a.label == b.label && a.mnemonic == b.mnemonic && a.immediate == b.immediate && a.operand == b.operand;
}

load_message::SkippedWord kindOf(std::string_view word) {
    const MnemonicRule* rule = FindMnemonicRule(AsciiUpper(word));
    if (rule == nullptr) return load_message::SkippedWord::Unknown;
    // An instruction whose rule lacks only an include is grouped with the directives, as is a
    // known word that is no instruction.
    if (IsInstructionAction(rule->action) && rule->lack != ImportLack::Include) {
        return load_message::SkippedWord::MissingInstruction;
    }
    return load_message::SkippedWord::Directive;
}

// What stands after the label where the reader found no mnemonic; empty when the line
// ends there or goes on with a comment.
std::string unreadRest(const std::string& text) {
    int position = 1;
    GetToken(text, position);
    if (position == -1) return {};
    // The scanner's position is 1-based, substr counts from 0.
    std::string rest = text.substr(static_cast<std::size_t>(position) - 1);
    if (rest.starts_with(';') || rest.starts_with('*')) return {};
    return rest;
}

std::optional<std::int32_t> numberValue(const std::string& operand) {
    std::string text = operand;
    // Without this test a name would convert to 0 and be judged as address 0.
    if (!IsNumStr(text)) return std::nullopt;
    return ConvertNumberText(text);
}

void noteOperand(const MnemonicMatch& match, const SourceFields& fields, const AddressingChoice& choice,
                 std::vector<std::string>& notes) {
    const std::string prefixed = ApplyHexPrefix(fields.operand);
    const bool memory = choice.mode == kModeDirect || choice.mode == kModeExtended;
    // ChooseAddressingMode knows only the upper-case suffixes, so an operand with ',x' stays whole
    // and ends up direct or extended. One message is enough, hence the break.
    if (!fields.immediate && memory) {
        for (std::string_view suffix : {",x", ",y"}) {
            if (prefixed.find(suffix) == std::string::npos) continue;
            notes.push_back(load_message::LowerCaseIndex(suffix, fields.operand, choice.mode == kModeExtended));
            break;
        }
    }
    if (match.code == code::EQU && isName(choice.operand)) {
        notes.push_back(load_message::EquateValueIsAName(choice.operand, fields.label));
        return;
    }
    const std::optional<std::int32_t> value = numberValue(choice.operand);
    if (!value) return;
    if (match.code == code::ORG) {
        // Both 0 and kLastOrigin are accepted. ORG returns here, so the address checks below do
        // not apply to it.
        if (*value > ask::kLastOrigin || *value < 0) notes.push_back(load_message::OrgOutsideRam(fields.operand));
        return;
    }
    const Family family = InstructionFor(match.code).family;
    // Past this point the operand is the address of a data cell. Immediate values, indexed offsets
    // and the operands of pseudo instructions, branches and jumps are not measured against the
    // RAM's end.
    if (fields.immediate || !memory || family == Family::Pseudo || family == Family::Branch ||
        family == Family::Jump) {
        return;
    }
    if (*value > kLastAddress) {
        notes.push_back(load_message::AddressBeyondRam(fields.operand));
    } else if (*value == kLastAddress && RegisterWidth(match.reg) == 16) {
        notes.push_back(load_message::WordBeyondRam(fields.operand));
    }
}

}  // namespace

LineNotes SourceLineNotes::note(int number, std::string_view line) {
    LineNotes result;
    std::vector<std::string>& notes = result.found;
    const SourceFields fields = SplitSourceLine(line);
    // Done before the return for comments, so that a comment that lost its end is reported too.
    noteCut(line, fields, notes);
    if (fields.comment) return result;

    // The label goes before the operand, so when both shorten to the same name, the label is the
    // one remembered as written first.
    if (!fields.label.empty()) noteName(number, fields.label, notes);
    if (fields.mnemonic.empty()) {
        const std::string rest = unreadRest(fields.text);
        if (!rest.empty()) {
            notes.push_back(fields.label.empty() ? load_message::UnreadLine(rest)
                                                 : load_message::UnreadAfterLabel(rest, fields.label));
        }
        return result;
    }
    const MnemonicMatch match = MnemonicToCode(fields.mnemonic);
    if (match.code == kNotAMnemonic) {
        notes.push_back(load_message::Skipped(fields.mnemonic, kindOf(fields.mnemonic), fields.label));
        // The operand of a skipped word is not looked at, and its name is not remembered, as the
        // replay does not enter it either.
        return result;
    }
    const AddressingChoice choice = ChooseAddressingMode(ApplyHexPrefix(fields.operand), fields.immediate);
    if (isName(choice.operand)) noteName(number, choice.operand, notes);
    std::string operand = choice.operand;
    // Wider than isName: an operand containing other characters also counts, as long as it is not
    // a number.
    result.namesSymbol = !operand.empty() && !IsNumStr(operand);
    noteOperand(match, fields, choice, notes);
    return result;
}

void SourceLineNotes::noteCut(std::string_view line, const SourceFields& fields,
                              std::vector<std::string>& notes) const {
    // A line of exactly 30 characters loses nothing, and blanks or tabs beyond that column are not
    // worth a message.
    if (line.size() <= kSourceSignificantColumns) return;
    const std::string_view lost = trimmed(line.substr(kSourceSignificantColumns));
    if (lost.empty()) return;
    if (fields.comment) {
        notes.push_back(load_message::CommentCut(lost));
    } else if (sameFields(fields, SplitSourceLine(line, std::string_view::npos))) {
        notes.push_back(load_message::CommentOnlyCut(lost));
    } else {
        notes.push_back(load_message::FieldsCut(lost, fields.text));
    }
}

void SourceLineNotes::noteName(int number, const std::string& name, std::vector<std::string>& notes) {
    const std::string cut = name.substr(0, kNameLength);
    const auto [seen, first] = byCut_.try_emplace(cut, FirstWritten{name, number});
    const bool other = !first && seen->second.name != name;
    // A long name is reported each time it occurs, with an empty earlier name if there is no
    // clash.
    if (name.size() > kNameLength) {
        notes.push_back(load_message::NameCut(name, cut, other ? seen->second.name : "", seen->second.line));
    } else if (other) {
        notes.push_back(load_message::NameSameAsCut(name, seen->second.name, seen->second.line));
    }
}

}  // namespace hc11
