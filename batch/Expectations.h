// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An assignment's expectations, as --expect reads them from a JSON file: the checks a
// submission's run must pass, and the cases it is run in, each on a fresh machine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/RamPlace.h"
#include "batch/RegisterInit.h"

namespace hc11::batch {

struct Check {
    enum class Kind { Register, Flag, Ram, Output, OutputMatch, Ended, MaxLines, NoBox };
    Kind kind = Kind::Register;
    std::string name;  // as the file names it: "registers.A", "ram.SUM+1", "no_box.Error"
    std::string place;  // where the file says it, for messages: "cases[1].expect.ram.SUM+1"
    int points = 1;

    std::string reg;  // Register: A, B, D, CCR, X, Y, SP or PC; Flag: its letter
    RamPlace ram;     // Ram
    int width = 1;    // Ram: 1 byte or 2 (high byte first)
    std::int32_t value = 0;
    std::optional<std::int32_t> mask;  // only these bits count
    std::string text;  // Output: the text; OutputMatch: the pattern; Ended: the end; NoBox: the title
    long long lines = 0;  // MaxLines
};

struct RamPreset {
    RamPlace place;
    std::vector<std::uint8_t> bytes;  // from the place on
    std::string where;                // in the file, for messages
};

struct TestCase {
    std::string name;  // empty for the one case of a file without "cases"
    std::vector<RegisterSetting> init;
    std::vector<RamPreset> ram;
    std::vector<Check> checks;  // the file's common checks first
};

struct Assignment {
    std::string title;
    bool hasCases = false;  // "cases" given: the runs' members go under "cases"
    std::vector<TestCase> cases;
};

// The assignment of a JSON text; no value and `why` says where and what is wrong ("cases[1].
// expect.registers.Q: Q is not a register ...") for anything else.
std::optional<Assignment> ParseExpectations(const std::string& text, std::string& why);

// The same for a file; `why` then begins with the file's name.
std::optional<Assignment> ReadExpectations(const std::string& path, std::string& why);

}  // namespace hc11::batch
