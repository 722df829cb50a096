// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-byte counter a student writes to see how fast a free run goes, as source, and
// where a given number of processed lines leaves it, worked out without the simulator.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace hc11::test {

inline constexpr const char* kCounterSource =
    "        CLR  $10\r\n"
    "        CLR  $11\r\n"
    "        CLR  $12\r\n"
    "LOOP    INC  $10\r\n"
    "        BNE  LOOP\r\n"
    "        INC  $11\r\n"
    "        BNE  LOOP\r\n"
    "        INC  $12\r\n"
    "        BRA  LOOP\r\n";

// Sanitizer builds run the loop at a small part of the speed: their long runs are this much
// shorter.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HC11_SANITIZED_BUILD
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(HC11_SANITIZED_BUILD)
inline constexpr long long kSlowBuildScale = 20;
#else
inline constexpr long long kSlowBuildScale = 1;
#endif

// The list the source reads into: the label has a line of its own, where the branches go.
// The counter as a source file of this process's own, so suites running at once never share it.
inline std::filesystem::path WriteCounterSource(const std::string& stem) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".asm");
    std::ofstream(path, std::ios::binary) << kCounterSource;
    return path;
}

inline constexpr int kCounterLines = 10;
inline constexpr int kCounterLoopLine = 3;

struct CounterState {
    std::array<int, 3> bytes{};  // $10, $11, $12
    int line = 0;                // the line to process next
};

inline CounterState CounterAfter(long long lines) {
    CounterState s;
    bool zero = false;
    for (long long n = 0; n < lines; ++n) {
        switch (s.line) {
            case 0: case 1: case 2: s.bytes[static_cast<std::size_t>(s.line)] = 0; ++s.line; break;
            case 3: ++s.line; break;
            case 4: case 6: case 8: {
                int& byte = s.bytes[static_cast<std::size_t>((s.line - 4) / 2)];
                byte = (byte + 1) & 0xff;
                zero = byte == 0;
                ++s.line;
                break;
            }
            case 5: case 7: s.line = zero ? s.line + 1 : kCounterLoopLine; break;
            default: s.line = kCounterLoopLine; break;  // BRA LOOP
        }
    }
    return s;
}

}  // namespace hc11::test
