// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchOptions.h"

#include <algorithm>
#include <charconv>

namespace hc11::batch {

namespace {

// The highest --jobs value accepted, itself included; the refusal message takes its upper number
// from here.
constexpr unsigned kMostJobs = 1024;

// Written by hand, apart from the code it describes: an option added to ParseCommandLine, or a
// change to kDefaultMaxLines, has to be repeated in this text.
constexpr std::string_view kHelp =
    "Usage: hc11run [OPTION]... FILE...\n"
    "Runs 68HC11 CPU programs without a window and prints what each did as JSON.\n"
    "\n"
    "Each FILE is read as \"Open as New\" reads it in the simulator: a program file when its\n"
    "name ends in \".a11\" (any case), otherwise assembly source replayed through the\n"
    "mnemonic buttons, so every instruction it holds executes. The start-up sequence runs\n"
    "first, as in the window; then the program runs, and one JSON object per FILE is\n"
    "printed on standard output, in the order given. Every message box is answered with\n"
    "its first button (OK or Yes) and every input box with its default text; all are\n"
    "recorded. With several FILEs each is run on a fresh machine of its own, several at a\n"
    "time, and each object begins with the member \"file\".\n"
    "\n"
    "Options:\n"
    "      --seed N            seed the random start-up register values, so that runs\n"
    "                          with the same seed give the same result (default: the\n"
    "                          clock)\n"
    "      --init REG=VALUE,...\n"
    "                          set registers (A, B, D, CCR, X, Y, SP) after the start-up\n"
    "                          values and before loading; VALUE is \"$\" hexadecimal or\n"
    "                          decimal, for example --init A=$12,SP=$1ef\n"
    "      --from WHERE        where the run starts: first (the first line, the\n"
    "                          default), current (the line selected after loading) or\n"
    "                          start (the START line)\n"
    "      --import            read each FILE as \"Import Assembly Source...\" does: a\n"
    "                          source for an ordinary Motorola 68HC11 assembler,\n"
    "                          translated into the simulator's own and replayed into\n"
    "                          a new program\n"
    "      --cpu-flags RULES   which rules the flags follow: taught (the simulator's own\n"
    "                          simplified rules, the default) or real (the CPU reference\n"
    "                          manual's, as Notes \"Real CPU flags\" chooses in the\n"
    "                          window); with real, each object has the member cpu_flags\n"
    "      --no-run            only load\n"
    "      --max-lines N       end a run after N processed lines (default 10000000), so a\n"
    "                          loop that never ends cannot hang a script\n"
    "      --pretty            indent the JSON\n"
    "      --trace FILE        write one JSON object per processed line (JSON Lines): its\n"
    "                          index and text, the registers and the flags after it; with\n"
    "                          one program FILE only\n"
    "      --jobs N            run N files at a time (default: the number of cores)\n"
    "      --expect FILE       grade each FILE against the expectations of FILE (JSON):\n"
    "                          registers and flags, RAM bytes and words by address or\n"
    "                          by equate name, the output, how the run ended, at most\n"
    "                          N lines, no message box of a title; each with points,\n"
    "                          and for several cases a fresh run of each (see below)\n"
    "      --report FILE       with --expect, write the grades as one HTML page\n"
    "      --junit FILE        with --expect, write the grades as JUnit XML\n"
    "  -h, --help              show this help and exit\n"
    "      --version           show the version and exit\n"
    "\n"
    "Output members, in order: registers (A, B, D, CCR, X, Y, SP, PC; PC is -1 when no line\n"
    "is selected), flags, cpu_flags (\"real\", only with --cpu-flags real), ram (512\n"
    "bytes as hexadecimal digits, address 0 first), lines, labels, equates, output (the\n"
    "characters OUTA wrote), status (the status box),\n"
    "messages (every box, in order), run (lines processed; ended: done, stop, max-lines or\n"
    "not-run), boards (leds, dataout, latched) and, for a FILE read as assembly source,\n"
    "load_report (what the reading did that the author may not expect: one object per\n"
    "finding with line, text, what and instruction_line, the line it produced or -1).\n"
    "Texts are given byte for byte, each byte as the ISO 8859-1 character of that code.\n"
    "A file that could not be run is reported by an object with the members error and\n"
    "status.\n"
    "\n"
    "Expectations (--expect): a JSON object with an optional \"title\", checks under\n"
    "\"expect\" and test cases under \"cases\", each run on a fresh machine with its own\n"
    "registers (\"init\", as --init) and RAM (\"ram\") set after the reading and before\n"
    "the run; the checks under \"expect\" apply to every case, a case's own to it:\n"
    "  {\"title\": \"Add two bytes\",\n"
    "  \"expect\": {\"ended\": \"stop\", \"max_lines\": 100, \"no_box\": \"Error\"},\n"
    "  \"cases\": [{\"name\": \"small\", \"init\": \"A=5\", \"ram\": {\"$40\": 3},\n"
    "  \"expect\": {\"registers\": {\"A\": 8, \"CCR\": {\"value\": 0, \"mask\": \"$04\"}},\n"
    "  \"flags\": {\"Z\": 0}, \"output\": {\"regex\": \"^OK\"},\n"
    "  \"ram\": {\"SUM\": 8, \"SUM+1\": {\"value\": \"$0102\", \"width\": 2, \"points\": 2}}}}]}\n"
    "Registers are A, B, D, CCR, X, Y, SP and PC; flags S, X, H, I, N, Z, V and C (0 or\n"
    "1); a RAM place is an address or an equate's name with an offset, a byte or with\n"
    "\"width\": 2 a word; values are numbers or \"$\" hexadecimal text. \"output\" is the\n"
    "exact text or {\"regex\": R}, searched for; \"ended\" is done, stop, max-lines or\n"
    "not-run. A check is a value or {\"value\": V} with \"mask\" and \"points\" (1 unless\n"
    "told). Each object gains \"expect\": passed, points, max_points and every check\n"
    "with its case, name, passed, expected and actual; with \"cases\", the runs' members\n"
    "are under \"cases\", one object per case. An expectations file that cannot be\n"
    "used is named with the place and the reason before any FILE runs.\n"
    "\n"
    "Exit status:\n"
    "  0  every file was run (and with --expect, every check passed)\n"
    "  1  with --expect, some check failed\n"
    "  2  a usage error, a file or the expectations could not be read, or the output\n"
    "     (standard output, --trace, --report, --junit) could not be written\n"
    "  3  a file asks a question only a person can answer (picking a branch target line\n"
    "     or a table row, or typing a name); the message names the source line\n"
    "With several FILEs, the highest status of any file.\n";

// Accepts text only when all of it is one decimal number that fits Number. std::from_chars skips
// no spaces and takes no plus sign, and it takes a minus sign only for signed types, so "-1" is no
// number for --seed but is one for --max-lines, which has to check the sign itself.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // For "12x" the conversion succeeds with 12 but stops before the x, so the end is compared
    // too. A number too large for the type comes back as an error and is refused, not clipped.
    if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Starts from a new CommandLine, so options read before the mistake are not passed on with the
// refusal.
CommandLine refuse(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = std::move(why);
    return line;
}

// The options that name a file, and where each keeps it.
std::optional<std::string>* pathOption(BatchOptions& o, const std::string& name) {
    if (name == "--trace") return &o.tracePath;
    if (name == "--expect") return &o.expectPath;
    if (name == "--report") return &o.reportPath;
    if (name == "--junit") return &o.junitPath;
    // Null also serves ParseCommandLine as the sign that a name is not one of the path options
    // when it looks for unknown ones.
    return nullptr;
}

}  // namespace

std::string_view HelpText() { return kHelp; }

// Works in three steps: a search for help and version, a pass from left to right that fills the
// options, and checks of combinations once all of them are known. The first mistake met ends the
// reading with its reason.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    // Looks at every argument up to "--" before any is judged, so "--bogus --help" prints the help
    // instead of a refusal. It doesn't consider an argument's role either: in "--trace --help" the
    // second word asks for help and is not a file name.
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") return CommandLine{CommandLine::Action::PrintHelp, {}, {}};
        if (argument == "--version") return CommandLine{CommandLine::Action::PrintVersion, {}, {}};
    }

    CommandLine line;
    // Refers into line, so whatever is stored through o is part of the result returned at the end.
    BatchOptions& o = line.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes as a FILE everything after "--", and before it whatever does not begin with "--":
        // "prog.a11", a lone "-" and an empty argument all end up in files.
        if (optionsEnded || argument.size() < 2 || !argument.starts_with("--")) {
            // A single dash with more behind it, such as "-x", is refused here instead of being
            // taken for a file name. "-h" was already answered by the search above.
            if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
                return refuse("unknown option '" + argument + "'");
            }
            o.files.push_back(argument);
            continue;
        }
        // Only the first "--" is dropped. A second one no longer gets here, because optionsEnded
        // sends it to the files.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first "=" only, as values may hold more of them: "--init=A=5,B=3" gives
        // the name "--init" and the value "A=5,B=3". Without "=", equals is npos and substr
        // returns the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Tells an empty value from none: "--trace=" has the value "" and leaves the next argument
        // alone, while "--trace" takes the next argument as its value.
        std::optional<std::string> attached;
        if (equals != std::string::npos) attached = argument.substr(equals + 1);

        if (name == "--no-run" || name == "--pretty" || name == "--import") {
            if (attached) return refuse("option '" + name + "' takes no value");
            if (name == "--no-run") o.run = false;
            else if (name == "--import") o.import = true;
            else o.pretty = true;
            continue;
        }
        // Checked before a value is fetched, so a misspelled option is reported as unknown and not
        // as lacking a value. The chain below relies on this list: its last branch takes whatever
        // is left as --jobs, so a new option with a value needs both a place here and a branch of
        // its own.
        if (name != "--seed" && name != "--init" && name != "--from" && name != "--max-lines" && name != "--trace" &&
            name != "--jobs" && name != "--cpu-flags" && !pathOption(o, name)) {
            return refuse("unknown option '" + argument + "'");
        }
        std::string value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            // Taken whatever it looks like, so "--trace --pretty" names a trace file "--pretty".
            // Moving i on keeps the loop from reading the value again as a FILE.
            value = arguments[++i];
        } else {
            return refuse("option '" + name + "' needs a value");
        }

        if (name == "--seed") {
            // The optional is tested, not the number, so 0 is a valid seed. When the option is
            // repeated, the last seed counts.
            o.seed = wholeNumber<std::uint64_t>(value);
            if (!o.seed) return refuse("--seed takes a whole number from 0 to 18446744073709551615, not '" + value + "'");
        } else if (name == "--init") {
            std::string why;
            auto settings = ParseRegisterList(value, why);
            if (!settings) return refuse("--init: " + why);
            // Repeated --init options add up in the order given, unlike the other options with a
            // value, where a later one replaces the earlier.
            o.init.insert(o.init.end(), settings->begin(), settings->end());
        } else if (name == "--from") {
            if (value == "first") o.from = RunFrom::First;
            else if (value == "current") o.from = RunFrom::Current;
            else if (value == "start") o.from = RunFrom::Start;
            else return refuse("--from takes first, current or start, not '" + value + "'");
        } else if (name == "--cpu-flags") {
            const auto rules = FlagRulesNamed(value);
            if (!rules) return refuse("--cpu-flags takes taught or real, not '" + value + "'");
            o.cpuFlags = *rules;
        } else if (name == "--max-lines") {
            const auto lines = wholeNumber<long long>(value);
            // Zero is accepted as a limit; only negative numbers and text that is no whole number
            // are refused.
            if (!lines || *lines < 0) return refuse("--max-lines takes a whole number of 0 or more, not '" + value + "'");
            o.maxLines = *lines;
        } else if (std::optional<std::string>* path = pathOption(o, name)) {
            // The pointer leads straight into o, so one branch stores the value for all the path
            // options. An empty name can come from "--report=" or from an empty argument.
            if (value.empty()) return refuse(name + " needs a file name");
            *path = value;
        } else {  // --jobs
            const auto jobs = wholeNumber<unsigned>(value);
            // Zero is refused because in BatchOptions it stands for one job per core, which is
            // chosen by leaving the option out.
            if (!jobs || *jobs < 1 || *jobs > kMostJobs) {
                return refuse("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs) + ", not '" + value + "'");
            }
            o.jobs = *jobs;
        }
    }
    // These checks wait until all arguments are read, since options may come in any order:
    // "--report r.html --expect e.json" is valid although --report comes first.
    if (o.files.empty()) return refuse("no FILE to run");
    // RunBatch opens a single trace stream and hands it to all its workers, so the lines of
    // several files would share it.
    if (o.tracePath && o.files.size() > 1) return refuse("--trace takes one FILE; run the others without it");
    // Both reports are built from the assignment that --expect names; RunBatch dereferences it
    // without a further check, so this rule has to hold before it is called.
    if ((o.reportPath || o.junitPath) && !o.expectPath) return refuse("--report and --junit grade: they need --expect");
    return line;
}

}  // namespace hc11::batch
