// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/AnswerText.h"

#include <limits>

#include "numtext/NumberText.h"

namespace hc11 {

std::int32_t ReadNumberAnswer(std::string_view answer) {
    if (const auto value = ConvertNumberText(ApplyHexPrefix(answer))) return *value;
    const std::string trimmed = TrimBlanks(answer);
    // No value was converted, so the first nonblank character picks the limit.
    return !trimmed.empty() && trimmed[0] == '-' ? std::numeric_limits<std::int32_t>::min()
                                                 : std::numeric_limits<std::int32_t>::max();
}

// Blanks are not trimmed here: " $10" gives false.
bool IsHexAnswer(std::string_view answer) {
    if (answer.starts_with('$')) return true;
    return answer.size() >= 2 && answer[0] == '&' && (answer[1] == 'h' || answer[1] == 'H');
}

}  // namespace hc11
