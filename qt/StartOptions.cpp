// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/StartOptions.h"

#include <charconv>

#include "qt/Zoom.h"
#include "version/Version.h"

namespace hc11::qt {

namespace {

// Turns the command line into a StartOptions and, where no window is needed, into printed text and
// an exit code. argumentsOf drops the program's name, parseStartOptions reads the rest from left
// to right, and answerWithoutWindow acts on the resulting action. The first problem is only noted
// in refusal while reading goes on, so a later --version or --help can still win.
constexpr const char* kProgramName = "hc11sim";
constexpr int kUsageError = 2;

constexpr const char* kHelp =
    "Usage: hc11sim [OPTION]... [PROGRAM-FILE]\n"
    "Starts the 68HC11 CPU teaching simulator, opening PROGRAM-FILE (an .a11 program\n"
    "file) when one is named.\n"
    "\n"
    "      --zoom PERCENT  draw the windows at PERCENT of their size, from 100 to 300\n"
    "                      (for a projector; Zoom In and Zoom Out in the Notes menu)\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n";

constexpr const char* kZoomOption = "--zoom";

// Starts from fresh options, so a refusal, file or zoom gathered earlier is dropped.
StartOptions answerOnly(StartOptions::Action action) {
    StartOptions options;
    options.action = action;
    return options;
}

}  // namespace

std::optional<int> parseZoomPercent(const std::string& text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, percent);
    // from_chars stops at the first character that is not part of the number, so "150%" leaves
    // stop short of end and is refused, as is a number too large for int.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (percent < Zoom::kSmallest || percent > Zoom::kLargest) return std::nullopt;
    return percent;
}

StartOptions parseStartOptions(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool optionsEnded = false;
    const std::string zoomWithValue = std::string(kZoomOption) + "=";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is too short to be an option and counts as a program file, as does everything
        // after "--".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (isOption && (argument == kZoomOption || argument.starts_with(zoomWithValue))) {
            const bool separate = argument == kZoomOption;
            // An option after --zoom is not its value: "--zoom --help" still helps.
            const bool missing =
                separate && (i + 1 == arguments.size() || (arguments[i + 1].size() > 1 && arguments[i + 1][0] == '-'));
            // The increment consumes the value, so "--zoom 150 a.a11" does not take 150 for the
            // program file. When the value is missing, i stays put and the next argument is read
            // as an option.
            const std::string value = separate ? (missing ? "" : arguments[++i]) : argument.substr(zoomWithValue.size());
            // A later --zoom replaces an earlier one, but a refusal already noted stays.
            options.zoomPercent = parseZoomPercent(value);
            if (!options.zoomPercent && options.refusal.empty()) {
                options.refusal = missing ? "--zoom needs a percentage from 100 to 300"
                                          : "--zoom takes a whole percentage from 100 to 300, not '" + value + "'";
            }
            continue;
        }
        if (!isOption) {
            if (options.programFile) {
                if (options.refusal.empty()) options.refusal = "only one program file can be opened";
            } else {
                options.programFile = argument;
            }
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--version") {
            return answerOnly(StartOptions::Action::PrintVersion);
        } else if (argument == "--help" || argument == "-h") {
            return answerOnly(StartOptions::Action::PrintHelp);
        } else if (options.refusal.empty()) {
            options.refusal = "unknown option '" + argument + "'";
        }
    }
    // Decided only after the last argument, since --version and --help return from inside the
    // loop.
    if (!options.refusal.empty()) options.action = StartOptions::Action::Refuse;
    return options;
}

std::optional<int> answerWithoutWindow(const StartOptions& options, std::ostream& out, std::ostream& err) {
    switch (options.action) {
        case StartOptions::Action::PrintVersion:
            out << kProgramName << ' ' << kVersion << '\n';
            return 0;
        case StartOptions::Action::PrintHelp:
            out << kHelp;
            return 0;
        case StartOptions::Action::Refuse:
            err << kProgramName << ": " << options.refusal << "\nTry '" << kProgramName << " --help'.\n";
            return kUsageError;
        case StartOptions::Action::Start:
            break;
    }
    // No exit code tells the caller to go on and start.
    return std::nullopt;
}

std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
    // With argc 0, argv + 1 would lie beyond argv + argc and the range would be invalid.
    if (argc < 2) return {};
    return {argv + 1, argv + argc};
}

}  // namespace hc11::qt
