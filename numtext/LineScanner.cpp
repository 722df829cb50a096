// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/LineScanner.h"

namespace hc11 {

namespace {

// Letters, digits and underscore get the positive classes, which GetToken relies on to find where
// a name ends; characters outside ASCII fall through to kClassOther.
int classOf(char c) {
    if (c == '\t' || c == ' ') return kClassWhite;
    if (c >= '0' && c <= '9') return kClassDigit;
    if (c >= 'A' && c <= 'Z') return kClassUpper;
    if (c >= 'a' && c <= 'z') return kClassLower;
    if (c == '_') return kClassUnderscore;
    if (c == '#') return kClassImmediate;
    if (c == '*') return kClassComment;
    return kClassOther;
}

// Compares as signed 64-bit, so the -1 of a used-up text fails the test instead of wrapping to a
// huge unsigned position.
bool inside(std::string_view text, long long position) {
    return position >= 1 && position <= static_cast<long long>(text.size());
}

}  // namespace

int CharClass(std::string_view text) {
    if (text.empty()) return kClassEmpty;
    return classOf(text[0]);
}

std::string CharAt(std::string_view text, int position) {
    if (!inside(text, position)) return {};
    return std::string(1, text[static_cast<std::size_t>(position) - 1]);
}

// For "LDAA  #5" from position 1 this returns "LDAA" and moves to 7, the "#". On a character such
// as "," the token is empty and the position stays put, so a looping caller must step past it
// itself.
std::string GetToken(std::string_view text, int& position) {
    if (!inside(text, position)) {
        position = -1;
        return {};
    }
    const std::size_t start = static_cast<std::size_t>(position) - 1;
    std::size_t i = start;
    while (i < text.size() && classOf(text[i]) > 0) ++i;
    std::string token(text.substr(start, i - start));
    while (i < text.size() && classOf(text[i]) == kClassWhite) ++i;
    position = i < text.size() ? static_cast<int>(i) + 1 : -1;
    return token;
}

// Only a blank or tab ends the word, so "#$41,X" comes back whole.
std::string GetWord(std::string_view text, int start) {
    if (!inside(text, start)) return {};
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    std::size_t i = from;
    while (i < text.size() && classOf(text[i]) != kClassWhite) ++i;
    return std::string(text.substr(from, i - from));
}

bool AndOrAnd(bool a, bool b, bool c, bool d, bool e) { return a && ((b && c) || (d && e)); }

}  // namespace hc11
