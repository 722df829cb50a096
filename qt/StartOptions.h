// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks of the simulator: start with an optional program file, at an
// optional zoom, or answer --version or --help and end without opening a window.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hc11::qt {

struct StartOptions {
    enum class Action { Start, PrintVersion, PrintHelp, Refuse };
    Action action = Action::Start;
    std::optional<std::string> programFile;
    std::optional<int> zoomPercent;  // --zoom PERCENT (or --zoom=PERCENT), 100 to 300
    std::string refusal;  // why the command line was refused
};

// The arguments after the program's name. --version and --help win over anything else
// (so they answer even beside options only Qt knows); "--" ends the options.
StartOptions parseStartOptions(const std::vector<std::string>& arguments);
// The percentage a --zoom names: whole, from 100 to 300; nothing for anything else.
std::optional<int> parseZoomPercent(const std::string& text);

// Prints what an answer-only command line asks for and gives the exit code; nothing and
// no code when the simulator is to start.
std::optional<int> answerWithoutWindow(const StartOptions& options, std::ostream& out, std::ostream& err);

// argv[1] .. argv[argc - 1].
std::vector<std::string> argumentsOf(int argc, const char* const* argv);

}  // namespace hc11::qt
