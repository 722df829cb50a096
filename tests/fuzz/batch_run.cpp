// SPDX-License-Identifier: GPL-3.0-or-later
// The batch runner end to end on one file: a program file (inputs of even length) or an
// assembly source, run as hc11run runs it from its command line, with a line budget and a
// trace. Whatever the file, the exit status is one the runner promises, the output is one
// JSON object holding the members it promises (a source's load report too) with every
// register within its width, and the trace holds one JSON object per processed line.

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/BatchOptions.h"
#include "batch/BatchRunner.h"
#include "program/SymbolTables.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/ScratchFile.h"

namespace hc11::fuzz {
namespace {

using Json = nlohmann::ordered_json;

// This one constant is both the --max-lines argument and the upper bound of the run's line count
// in checkResult, so the two cannot drift apart. It also ends an input that loops for ever.
constexpr long long kLineBudget = 1000;

// The input's size picks the options, so the file's bytes are left whole. Size 9 is odd, hence a
// source; 9 / 2 = 4 and 4 % 3 = 1 give "current"; 9 / 6 = 1 gives "real". Twelve consecutive sizes
// cover every combination.
const char* const kFrom[] = {"first", "current", "start"};
// "real" must stay at index 1: the entry point tells checkResult to expect the real CPU's flags
// when the same index expression equals 1.
const char* const kCpuFlags[] = {"taught", "real"};

// The false argument turns parse exceptions off, so bad text comes back as a discarded value and
// is reported with the text itself instead of ending in an uncaught exception.
Json parsed(const std::string& text, const std::string& what) {
    Json value = Json::parse(text, nullptr, false);
    HC11_FUZZ_REQUIRE(!value.is_discarded(), what + " is not JSON: " + text);
    return value;
}

// The ordered JSON type keeps members as they stood in the text, so comparing this list checks
// their order as well as their names.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Both bounds are inclusive. The integer test comes first because get would throw on a string and
// would quietly convert a fraction.
bool within(const Json& value, long long low, long long high) {
    return value.is_number_integer() && value.get<long long>() >= low && value.get<long long>() <= high;
}

void checkRegisters(const Json& registers, std::size_t lineCount) {
    const std::vector<std::string> names = {"A", "B", "D", "CCR", "X", "Y", "SP", "PC"};
    // The exact key list is settled first, since the lookups below index a const object and need
    // each member to exist.
    HC11_FUZZ_REQUIRE(registers.is_object() && keysOf(registers) == names, registers.dump());
    for (const char* name : {"A", "B", "CCR"}) HC11_FUZZ_REQUIRE(within(registers[name], 0, 0xFF), registers.dump());
    for (const char* name : {"D", "X", "Y", "SP"})
        HC11_FUZZ_REQUIRE(within(registers[name], 0, 0xFFFF), registers.dump());
    // D is the pair A:B, with A as the high byte: A = 0x2C and B = 0x01 must give 44 * 256 + 1 =
    // 11265, which is 0x2C01. The range checks above have already shown that A and B are integers.
    HC11_FUZZ_REQUIRE(registers["D"] == registers["A"].get<int>() * 256 + registers["B"].get<int>(), registers.dump());
    // PC is held to a line index here, not a memory address: three lines allow -1 to 2, and no
    // lines allow only -1. The cast comes before the subtraction because an unsigned zero minus
    // one would wrap.
    HC11_FUZZ_REQUIRE(within(registers["PC"], -1, static_cast<long long>(lineCount) - 1), registers.dump());
}

// An empty list passes; one item that is not a string fails the whole list.
bool isTextList(const Json& list) {
    if (!list.is_array()) return false;
    for (const Json& item : list) {
        if (!item.is_string()) return false;
    }
    return true;
}

// What the reading of an assembly source reports: one finding per object, each naming the
// source line and the instruction line it produced (-1 for none).
void checkLoadReport(const Json& report, std::size_t lineCount) {
    HC11_FUZZ_REQUIRE(report.is_array(), report.dump());
    for (const Json& finding : report) {
        HC11_FUZZ_REQUIRE(keysOf(finding) == (std::vector<std::string>{"line", "text", "what", "instruction_line"}),
                          finding.dump());
        // Source lines count from 1 and instruction lines from 0. The number of source lines is
        // not known here, so the first bound is only a generous ceiling.
        HC11_FUZZ_REQUIRE(within(finding["line"], 1, 1 << 30) && finding["text"].is_string() &&
                              finding["what"].is_string() &&
                              within(finding["instruction_line"], -1, static_cast<long long>(lineCount) - 1),
                          finding.dump());
    }
}

// The members of a file that was run, in their order; an assembly source's reading adds its
// report, and the real CPU's flags say so.
long long checkResult(const Json& result, bool source, bool realFlags) {
    std::vector<std::string> members = {"registers", "flags",  "ram",      "lines", "labels", "equates",
                                        "output",    "status", "messages", "run",   "boards"};
    // Position 2 puts cpu_flags between "flags" and "ram"; the comparison below depends on that
    // place.
    if (realFlags) members.insert(members.begin() + 2, "cpu_flags");
    if (source) members.push_back("load_report");
    // A missing, extra or misplaced member fails here, before any of the lookups that follow.
    HC11_FUZZ_REQUIRE(keysOf(result) == members, result.dump());
    if (source) checkLoadReport(result["load_report"], result["lines"].size());
    checkRegisters(result["registers"], result["lines"].size());
    HC11_FUZZ_REQUIRE(result["flags"].is_string() && result["flags"].get<std::string>().size() == 8,
                      result["flags"].dump());
    const Json& ram = result["ram"];
    // 512 bytes at two digits each make 1024 characters. Only lower-case digits pass, so "2c" is
    // accepted and "2C" is not.
    HC11_FUZZ_REQUIRE(ram.is_string() && ram.get<std::string>().size() == 2 * 512 &&
                          ram.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos,
                      ram.dump());
    HC11_FUZZ_REQUIRE(isTextList(result["lines"]) && isTextList(result["labels"]) && isTextList(result["equates"]),
                      result.dump());
    HC11_FUZZ_REQUIRE(result["labels"].size() <= kSymbolTableRows && result["equates"].size() <= kSymbolTableRows,
                      result.dump());
    // The status of a finished run is text; that of a failure is the exit number, which the entry
    // point compares itself.
    HC11_FUZZ_REQUIRE(result["output"].is_string() && result["status"].is_string() && result["messages"].is_array(),
                      result.dump());
    const Json& run = result["run"];
    HC11_FUZZ_REQUIRE(run.is_object() && within(run["lines"], 0, kLineBudget), run.dump());
    const std::string ended = run["ended"].is_string() ? run["ended"].get<std::string>() : "";
    HC11_FUZZ_REQUIRE(ended == "done" || ended == "stop" || ended == "max-lines" || ended == "not-run", run.dump());
    HC11_FUZZ_REQUIRE(keysOf(result["boards"]) == (std::vector<std::string>{"leds", "dataout", "latched"}),
                      result["boards"].dump());
    // The count goes back to the caller so that the trace can be held against it.
    return run["lines"].get<long long>();
}

void checkTrace(const std::string& path, long long lines) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long long count = 0;
    // A blank line is not skipped: it fails as JSON. A file that cannot be opened yields no lines,
    // which is accepted only when the run processed none.
    while (std::getline(in, line)) {
        const Json step = parsed(line, "a trace line");
        HC11_FUZZ_REQUIRE(keysOf(step) == (std::vector<std::string>{"index", "text", "registers", "flags"}), line);
        HC11_FUZZ_REQUIRE(step["index"].is_number_integer() && step["index"].get<int>() >= 0, line);
        ++count;
    }
    HC11_FUZZ_REQUIRE(count == lines,
                      std::to_string(count) + " trace lines for " + std::to_string(lines) + " lines run");
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool source = size % 2 == 1;
    const std::string path = WriteScratchFile(source ? "fuzz.asm" : "fuzz.a11", bytes);
    const std::string tracePath = WriteScratchFile("trace.jsonl", "");

    // The seed is fixed and the other choices follow from the size, so the same input repeats the
    // same run.
    const batch::CommandLine command =
        batch::ParseCommandLine({"--seed", "7", "--max-lines", std::to_string(kLineBudget), "--from",
                                 kFrom[(size / 2) % 3], "--cpu-flags", kCpuFlags[(size / 6) % 2], "--trace", tracePath,
                                 "--jobs", "1", path});
    HC11_FUZZ_REQUIRE(command.action == batch::CommandLine::Action::Run, command.refusal);
    std::ostringstream out, err;
    const int status = batch::RunBatch(command.options, out, err);
    HC11_FUZZ_REQUIRE(status == batch::kExitDone || status == batch::kExitUsage || status == batch::kExitNeedsPerson,
                      std::to_string(status));

    const std::string printed = out.str();
    // The first newline must also be the last character, which proves there is exactly one line:
    // in "{}\n" it is found at 2, and the size is 3.
    HC11_FUZZ_REQUIRE(!printed.empty() && printed.back() == '\n' && printed.find('\n') == printed.size() - 1, printed);
    const Json object = parsed(printed, "the output");
    HC11_FUZZ_REQUIRE(object.is_object(), printed);
    if (status == batch::kExitDone) {
        HC11_FUZZ_REQUIRE(err.str().empty(), err.str());
        // checkResult is an argument here, so the result is checked in full before the trace is
        // opened.
        checkTrace(tracePath, checkResult(object, source, (size / 6) % 2 == 1));
    } else {
        HC11_FUZZ_REQUIRE(object.contains("error") && object["error"].is_string() && object["status"] == status,
                          printed);
        HC11_FUZZ_REQUIRE(!err.str().empty(), "a failure says nothing on standard error");
    }
    return 0;
}
