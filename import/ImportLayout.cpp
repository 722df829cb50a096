// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportLayout.h"

#include <algorithm>

#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Turns the parts of a translated line into text that fits narrow source columns: statements at
// fixed columns, values in hexadecimal, long remarks as several comment lines. No state is kept
// between calls. LaidLine and CommentLines both build the plain form first and rearrange it only
// when it comes out too long.
constexpr std::size_t kMnemonicColumn = 8;  // 1-based
constexpr std::size_t kOperandColumn = 15;

// A label of 4 characters is filled to 7, so the mnemonic starts at column 8; one of 7 gets a
// single blank and pushes it to column 9, which keeps the parts from running together.
void padTo(std::string& line, std::size_t column) {
    if (line.size() < column - 1) line.resize(column - 1, ' ');
    else line += ' ';
}

bool isWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void trimRight(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string LaidLine(std::string_view label, std::string_view mnemonic, std::string_view operand) {
    std::string line(label);
    if (mnemonic.empty()) return line;
    padTo(line, kMnemonicColumn);
    line += mnemonic;
    if (operand.empty()) return line;
    padTo(line, kOperandColumn);
    line += operand;
    if (line.size() <= kReaderColumns) return line;
    // The blank after the label stays even when the label is empty, as a mnemonic in column 1
    // would stand where labels do.
    std::string tight(label);
    tight += ' ';
    tight += mnemonic;
    tight += ' ';
    tight += operand;
    return tight;
}

std::string HexNumber(std::int64_t value, int digits) {
    return "$" + Num2HexStr(static_cast<std::int32_t>(value & 0xFFFFFFFF), digits * 4);
}

std::string EquateValueText(std::int64_t value) { return HexNumber(value, value > 0xFF ? 4 : 2); }

std::vector<std::string> CommentLines(std::string_view lead, std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    trimRight(clean);
    std::string whole = std::string(lead) + clean;
    trimRight(whole);
    if (whole.size() <= kCommentColumns) return {whole};

    const std::size_t width = kCommentColumns - lead.size();
    // Continuation lines repeat the text's own indent, capped at half the width so that words
    // still have room: a lead of 1 character gives a width of 28 and a cap of 14.
    const std::size_t indent = std::min(clean.find_first_not_of(' '), width / 2);
    std::vector<std::string> lines;
    std::string line = std::string(lead) + std::string(indent, ' ');
    const std::size_t empty = line.size();
    auto flush = [&] {
        if (line.size() > empty) lines.push_back(line);
        line.resize(empty);
    };
    std::size_t at = clean.find_first_not_of(' ');
    while (at < clean.size()) {
        std::size_t end = clean.find(' ', at);
        if (end == std::string::npos) end = clean.size();
        std::string_view word = std::string_view(clean).substr(at, end - at);
        at = clean.find_first_not_of(' ', end);
        if (line.size() > empty && line.size() + 1 + word.size() <= kCommentColumns) {
            line += ' ';
            line += word;
            continue;
        }
        flush();
        const std::size_t room = kCommentColumns - empty;
        // With 27 columns of room, 40 stars are cut to 27, while a word of 60 letters becomes
        // pieces of 27, 27 and 6.
        if (word.size() > room && std::none_of(word.begin(), word.end(), isWordCharacter)) word = word.substr(0, room);
        while (word.size() > room) {
            line += word.substr(0, room);
            flush();
            word.remove_prefix(room);
        }
        line += word;
    }
    flush();
    return lines;
}

}  // namespace hc11
