// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A regular expression an expectation matches the program's output against: POSIX extended
// syntax, searched for anywhere in the text (anchor it with ^ and $). The C library's matcher
// keeps its work off the call stack, so a long output cannot overflow it, and NUL bytes the
// program wrote are matched like any other.

#include <optional>
#include <string>
#include <string_view>

#include <regex.h>

namespace hc11::batch {

class OutputPattern {
public:
    // No value, and `why` says what is wrong, for a pattern that does not compile.
    static std::optional<OutputPattern> compile(const std::string& pattern, std::string& why);

    OutputPattern(OutputPattern&& other) noexcept;
    OutputPattern& operator=(OutputPattern&&) = delete;
    OutputPattern(const OutputPattern&) = delete;
    OutputPattern& operator=(const OutputPattern&) = delete;
    ~OutputPattern();

    bool foundIn(std::string_view text) const;

private:
    OutputPattern() = default;
    regex_t compiled_{};
    bool owned_ = false;
};

}  // namespace hc11::batch
