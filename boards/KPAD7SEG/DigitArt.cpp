// SPDX-License-Identifier: GPL-3.0-or-later
#include "boards/KPAD7SEG/DigitArt.h"

#include <array>

namespace hc11 {

namespace {

// Turns a segment byte into a text picture. DecimalDigitArt looks up a digit's segments and passes
// them to DigitArt, which builds seven rows from bar and sides and joins them. Each segment has
// its own bit, so a digit is the OR of its segments.
constexpr int kSegA = 1, kSegB = 2, kSegC = 4, kSegD = 8, kSegE = 16, kSegF = 32, kSegG = 64;

// The segments of each decimal digit.
constexpr std::array<int, 10> kDecimalSegments{
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF,  // 0
    kSegB | kSegC,                                  // 1
    kSegA | kSegB | kSegG | kSegE | kSegD,          // 2
    kSegA | kSegB | kSegG | kSegC | kSegD,          // 3
    kSegF | kSegB | kSegG | kSegC,                  // 4
    kSegA | kSegF | kSegG | kSegC | kSegD,          // 5
    kSegF | kSegG | kSegE | kSegC | kSegD,          // 6
    kSegA | kSegB | kSegC,                          // 7
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF | kSegG,  // 8
    kSegA | kSegB | kSegF | kSegG | kSegC,          // 9
};

constexpr int kLineWidth = 7;

// A bar across the middle five positions.
std::string bar(bool on) {
    std::string line(kLineWidth, ' ');
    // Replaces five blanks with five marks from position 1, so the line keeps its seven characters
    // and both edges stay blank.
    if (on) line.replace(1, kLineWidth - 2, kLineWidth - 2, kSegmentMark);
    return line;
}

// Marks at the left and right edges.
std::string sides(bool left, bool right) {
    std::string line(kLineWidth, ' ');
    if (left) line.front() = kSegmentMark;
    if (right) line.back() = kSegmentMark;
    return line;
}

}  // namespace

std::string DigitArt(int v) {
    // Negative values wrap too: -1 becomes 255, which turns on all seven segments.
    v &= 0xFF;
    const auto on = [v](int segment) { return (v & segment) != 0; };
    const std::string upper = sides(on(kSegF), on(kSegB));
    const std::string lower = sides(on(kSegE), on(kSegC));
    const std::array<std::string, 7> lines{bar(on(kSegA)), upper, upper, bar(on(kSegG)), lower, lower, bar(on(kSegD))};
    std::string picture;
    for (const std::string& line : lines) {
        // The first row is seven characters even when blank, so this test puts separators only
        // between rows: 49 characters plus 6 returns.
        if (!picture.empty()) picture += '\r';
        picture += line;
    }
    return picture;
}

std::string DecimalDigitArt(int digit) {
    if (digit < 0 || digit > 9) return {};
    return DigitArt(kDecimalSegments[static_cast<std::size_t>(digit)]);
}

}  // namespace hc11
