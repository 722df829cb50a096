/*
 * Turns the command line into one StartOptions value and answers it on the given streams when no
 * window is needed. argumentsOf drops the program's name, parseStartOptions reads the rest from
 * left to right, and answerWithoutWindow acts on the result: an exit code means the program ends
 * there, nullopt means it goes on to start.
 */
#include "qt/StartOptions.h"

#include "version/Version.h"

namespace hc11::qt {

namespace {

constexpr const char* kProgramName = "hc11sim";
constexpr int kUsageError = 2;

constexpr const char* kHelp =
    "Usage: hc11sim [OPTION]... [PROGRAM-FILE]\n"
    "Starts the 68HC11 CPU teaching simulator, opening PROGRAM-FILE (an .a11 program\n"
    "file) when one is named.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

StartOptions answerOnly(StartOptions::Action action) {
    StartOptions options;
    options.action = action;
    return options;
}

}  // namespace

StartOptions parseStartOptions(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" or an empty argument counts as a program file, and after "--" so does a name
        // such as "-x.a11".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (options.programFile) {
                // The first refusal is kept and the loop goes on, because a later --help or
                // --version still returns its own answer: "a.a11 b.a11 --help" prints the help.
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
    return std::nullopt;
}

std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
    // With argc 0 the range from argv + 1 to argv + argc would run backwards.
    if (argc < 2) return {};
    return {argv + 1, argv + argc};
}

}  // namespace hc11::qt
