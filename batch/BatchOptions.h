// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch runner's command line: what to run, how, and what to print.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/RegisterInit.h"
#include "machine/FlagRules.h"

namespace hc11::batch {

enum class RunFrom { First, Current, Start };

inline constexpr long long kDefaultMaxLines = 10'000'000;
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // some expectation failed
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNeedsPerson = 3;

struct BatchOptions {
    std::optional<std::uint64_t> seed;
    std::vector<RegisterSetting> init;
    RunFrom from = RunFrom::First;
    bool run = true;
    bool import = false;  // each FILE read as File "Import Assembly Source..." reads it
    FlagRules cpuFlags = FlagRules::Taught;
    long long maxLines = kDefaultMaxLines;
    bool pretty = false;
    std::optional<std::string> tracePath;
    std::optional<std::string> expectPath;  // the assignment's expectations
    std::optional<std::string> reportPath;  // the HTML page of the grades
    std::optional<std::string> junitPath;   // the grades as JUnit XML
    unsigned jobs = 0;  // 0: one per core
    std::vector<std::string> files;
};

struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Run;
    BatchOptions options;
    std::string refusal;  // why the command line was refused
};

// The arguments after the program's name. --help and --version win over anything else;
// "--" ends the options. Options take their value as the next argument or after "=".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text; the man page is made from it.
std::string_view HelpText();

}  // namespace hc11::batch
