// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/OutputPattern.h"

#include <array>

namespace hc11::batch {

// Wraps a compiled regex_t whose memory has one owner at a time. The ownership flag is set only
// once compiling has succeeded, so a failed attempt leaves the destructor nothing to free, and the
// message is fetched from the same structure before it goes.
std::optional<OutputPattern> OutputPattern::compile(const std::string& pattern, std::string& why) {
    OutputPattern made;
    const int problem = regcomp(&made.compiled_, pattern.c_str(), REG_EXTENDED | REG_NOSUB);
    if (problem != 0) {
        std::array<char, 256> text{};
        regerror(problem, &made.compiled_, text.data(), text.size());
        why = text.data();
        return std::nullopt;
    }
    made.owned_ = true;
    return made;
}

// The structure is copied as it stands, so both objects refer to the same memory; clearing the
// other's flag keeps it from being freed twice.
OutputPattern::OutputPattern(OutputPattern&& other) noexcept : compiled_(other.compiled_), owned_(other.owned_) {
    other.owned_ = false;
}

OutputPattern::~OutputPattern() {
    if (owned_) regfree(&compiled_);
}

bool OutputPattern::foundIn(std::string_view text) const {
    // The span is given by its ends, so the text needs no terminating NUL.
    regmatch_t span{};
    span.rm_so = 0;
    span.rm_eo = static_cast<regoff_t>(text.size());
    return regexec(&compiled_, text.data(), 1, &span, REG_STARTEND) == 0;
}

}  // namespace hc11::batch
