// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportSourceLine.h"

#include "import/ImportMnemonics.h"

namespace hc11 {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool isQuote(char c) { return c == '\'' || c == '"'; }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

// The end of a character constant "'c" (with an optional closing "'") that starts at i.
std::size_t endOfCharConstant(std::string_view text, std::size_t i) {
    std::size_t end = std::min(i + 2, text.size());
    if (end < text.size() && text[end] == '\'') ++end;
    return end;
}

// The end of a quoted string starting at i, past its closing quote; npos without one.
std::size_t endOfString(std::string_view text, std::size_t i) {
    const std::size_t close = text.find(text[i], i + 1);
    return close == std::string_view::npos ? close : close + 1;
}

// The end of the operand field that starts at i.
std::size_t endOfOperand(std::string_view text, std::size_t i, OperandSyntax syntax) {
    if (syntax == OperandSyntax::None) return i;
    if (syntax == OperandSyntax::Rest) {
        const std::size_t semicolon = text.find(';', i);
        return semicolon == std::string_view::npos ? text.size() : semicolon;
    }
    if (syntax == OperandSyntax::Delimited && i < text.size()) {
        const std::size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return text.size();
        i = close + 1;
    }
    const bool strings = syntax != OperandSyntax::Plain;
    char previous = '\0';  // the last character of the operand so far
    while (i < text.size() && text[i] != ';') {
        if (isBlank(text[i])) {
            // Blanks after "#" or around a comma stay inside the operand ("1, 2", "0, X").
            const std::size_t next = skipBlanks(text, i);
            const bool joins = next < text.size() && (previous == ',' || previous == '#' || text[next] == ',');
            if (!joins) break;
            i = next;
            continue;
        }
        previous = text[i];
        if (strings && isQuote(text[i])) {
            const std::size_t end = endOfString(text, i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        i = text[i] == '\'' ? endOfCharConstant(text, i) : i + 1;
    }
    return i;
}

bool endsLabel(char c) { return isBlank(c) || c == ':' || c == ';' || c == '='; }

std::size_t mnemonicEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && !isBlank(text[i]) && text[i] != ';') ++i;
    return i;
}

// An instruction or a directive written in column 1, where labels stand, with no mnemonic
// after it: the author forgot the indent ("RTS" alone, "LDAA #1", "org $8000"). START is
// left a label, as which it is common, and so are the words that only name something.
bool readsAsMnemonic(std::string_view label, std::string_view next) {
    if (label.empty() || FindMnemonicRule(next)) return false;
    const std::string word = upper(label);
    const MnemonicRule* rule = FindMnemonicRule(word);
    if (!rule || word == "START") return false;
    return rule->action != ImportAction::Equ && rule->action != ImportAction::Set;
}

// The old two-field form names the accumulator apart: "LDA A #5", "STA B 0,X", "PSH X".
// These stems are no instruction by themselves, so the register always joins them.
bool joinsRegister(std::string_view stem, std::string_view field) {
    static constexpr std::string_view kStems[] = {"LDA", "STA", "ADD", "ADC", "SUB", "SBC", "AND", "ORA",
                                                  "EOR", "CMP", "BIT", "PSH", "PUL"};
    if (field.size() != 1) return false;
    const char r = static_cast<char>(field[0] & ~0x20);
    const bool stack = stem == "PSH" || stem == "PUL";
    if (!(r == 'A' || r == 'B' || (stack && (r == 'X' || r == 'Y')))) return false;
    for (std::string_view s : kStems)
        if (s == stem) return true;
    return false;
}

}  // namespace

std::string_view CommentText(std::string_view text) {
    text = trimRight(text);
    const std::size_t i = skipBlanks(text, 0);
    if (i == text.size() || (text[i] != '*' && text[i] != ';')) return {};
    return text.substr(i + 1);
}

OrdinaryLine SplitOrdinaryLine(std::string_view text, bool columnOneIsLabel) {
    OrdinaryLine line;
    text = trimRight(text);
    std::size_t i = skipBlanks(text, 0);
    if (i == text.size()) return line;
    if (text[i] == '*' || text[i] == ';') {
        line.kind = OrdinaryLine::Kind::Comment;
        return line;
    }
    line.kind = OrdinaryLine::Kind::Statement;

    // A label stands in column 1; elsewhere a word ended by ":" is a label as well.
    std::size_t end = i;
    while (end < text.size() && !endsLabel(text[end])) ++end;
    const bool colon = end < text.size() && text[end] == ':';
    if (i == 0 || colon) {
        line.label = text.substr(i, end - i);
        i = skipBlanks(text, colon ? end + 1 : end);
    }
    if (i < text.size() && text[i] == '=') {
        line.mnemonic = "EQU";
        i = skipBlanks(text, i + 1);
    } else {
        end = mnemonicEnd(text, i);
        line.mnemonic = upper(text.substr(i, end - i));
        if (!colon && !columnOneIsLabel && readsAsMnemonic(line.label, line.mnemonic)) {
            line.mnemonic = upper(line.label);
            line.label = {};
            line.labelReadAsMnemonic = true;
        } else {
            i = end;
        }
        i = skipBlanks(text, i);
        // "LDA A #5": the register's field joins the stem.
        const std::size_t fieldEnd = mnemonicEnd(text, i);
        if (joinsRegister(line.mnemonic, text.substr(i, fieldEnd - i))) {
            line.mnemonic += static_cast<char>(text[i] & ~0x20);
            line.registerField = true;
            i = skipBlanks(text, fieldEnd);
        }
    }
    if (line.mnemonic.empty()) return line;

    const MnemonicRule* rule = FindMnemonicRule(line.mnemonic);
    const OperandSyntax syntax = rule ? rule->syntax : OperandSyntax::Plain;
    if (i < text.size() && text[i] != ';') {
        end = endOfOperand(text, i, syntax);
        line.operand = trimRight(text.substr(i, end - i));
    }
    return line;
}

std::vector<DataItem> SplitDataItems(std::string_view operand, bool delimitedString) {
    std::vector<DataItem> items;
    std::size_t i = 0;
    if (delimitedString && !operand.empty()) {
        const std::size_t close = operand.find(operand[0], 1);
        const std::size_t stop = close == std::string_view::npos ? operand.size() : close;
        items.push_back({true, std::string(operand.substr(1, stop - 1))});
        i = close == std::string_view::npos ? operand.size() : close + 1;
        if (i >= operand.size()) return items;
        if (operand[i] != ',') {
            items.push_back({false, std::string(operand.substr(i))});
            return items;
        }
        ++i;
    }
    while (true) {
        i = skipBlanks(operand, i);
        const std::size_t start = i;
        bool quotedString = false;
        if (i < operand.size() && isQuote(operand[i])) {
            const std::size_t end = endOfString(operand, i);
            if (end != std::string_view::npos) {
                const std::size_t after = skipBlanks(operand, end);
                if (after == operand.size() || operand[after] == ',') {
                    items.push_back({true, std::string(operand.substr(i + 1, end - i - 2))});
                    i = after;
                    quotedString = true;
                }
            }
        }
        if (!quotedString) {
            while (i < operand.size() && operand[i] != ',')
                i = operand[i] == '\'' ? endOfCharConstant(operand, i) : i + 1;
            std::string_view item = trimRight(operand.substr(start, i - start));
            items.push_back({false, std::string(item)});
        }
        if (i >= operand.size()) break;
        ++i;  // the comma
    }
    return items;
}

}  // namespace hc11
