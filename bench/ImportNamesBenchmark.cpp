// SPDX-License-Identifier: GPL-3.0-or-later
// Translates a source whose names all share their first six characters (COUNTER000001,
// COUNTER000002, ...: RMB variables, each used once), the case in which every name must be
// made anew: each one shortened, none two alike. Checks the names the translation gave:
// one report row per variable, each a distinct name of at most six characters.
//
// The second case is the worst a large file gives: some 50 MB made of nothing but long line
// labels (LONGLABEL0000001 NOP, ...), each renamed and, past the address label table's 101
// rows, left out: two report rows for almost every line. The third is 50 MB of random bytes.
// Both report the translation's peak memory and fail above a bound for their size.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "import/ImportNames.h"
#include "program/SymbolTables.h"
#include "import/ImportTranslator.h"

namespace {

using namespace hc11;

std::string SharedPrefixSource(int names) {
    std::string source;
    char line[64];
    for (int k = 1; k <= names; ++k) {
        std::snprintf(line, sizeof line, "COUNTER%06d RMB 1\n", k);
        source += line;
    }
    source += " ORG $C000\n";
    for (int k = 1; k <= names; ++k) {
        std::snprintf(line, sizeof line, " INC COUNTER%06d\n", k);
        source += line;
    }
    return source;
}

// The name a report row says a source name was written as: "name X written as Y (...)".
std::string WrittenAs(const std::string& what) {
    const std::size_t as = what.find(" written as ");
    if (!what.starts_with("name ") || as == std::string::npos) return {};
    const std::size_t start = as + 12;
    return what.substr(start, what.find(' ', start) - start);
}

// A name of at most six characters as a number, by its NameKey: small enough to keep
// millions of them while the translation is still held.
std::uint64_t Packed(const std::string& name) {
    std::uint64_t packed = 0;
    for (char c : NameKey(name)) packed = packed << 8 | static_cast<unsigned char>(c);
    return packed;
}

// Empty when every variable got a name of its own of at most six characters.
std::string CheckNames(const ImportResult& result, int names) {
    std::vector<std::uint64_t> given;
    for (const ImportReportEntry& e : result.report) {
        const std::string name = WrittenAs(e.what);
        if (name.empty()) continue;
        if (name.size() > kImportNameLength) return "the name " + name + " is too long";
        given.push_back(Packed(name));
    }
    std::sort(given.begin(), given.end());
    if (std::adjacent_find(given.begin(), given.end()) != given.end()) return "a name is given twice";
    if (static_cast<int>(given.size()) != names) return "not every variable got a name of its own";
    return {};
}

// Translates `source` once an iteration and checks each result, stopping at a fault.
using ResultCheck = std::string (*)(const ImportResult& result, int count);
void TranslateChecked(benchmark::State& state, const std::string& source, ResultCheck check, int count) {
    for (auto _ : state) {
        const ImportResult result = TranslateOrdinarySource(source);

        state.PauseTiming();
        const std::string fault = check(result, count);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["source_bytes"] = static_cast<double>(source.size());
}

void BM_ImportSharedPrefixNames(benchmark::State& state) {
    const int names = static_cast<int>(state.range(0));
    TranslateChecked(state, SharedPrefixSource(names), CheckNames, names);
    state.counters["names"] = names;
}
BENCHMARK(BM_ImportSharedPrefixNames)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

std::string LongLabelSource(int labels) {
    std::string source;
    source.reserve(static_cast<std::size_t>(labels) * 21);
    char line[64];
    for (int k = 1; k <= labels; ++k) {
        std::snprintf(line, sizeof line, "LONGLABEL%07d NOP\n", k);
        source += line;
    }
    return source;
}

// Empty when every label got a name of its own of at most six characters, and every label
// past the table's rows was reported left out, each row on its label's line.
std::string CheckLongLabels(const ImportResult& result, int labels) {
    const std::string fault = CheckNames(result, labels);
    if (!fault.empty()) return fault;
    int leftOut = 0;
    for (const ImportReportEntry& e : result.report) {
        char written[32];
        std::snprintf(written, sizeof written, "LONGLABEL%07d", e.sourceLine);
        if (e.sourceText != std::string(written) + " NOP") return "a row on the wrong line: " + std::string(e.sourceText);
        if (e.what.starts_with("the address label table holds 101 names: label ")) ++leftOut;
        else if (!e.what.starts_with("name " + std::string(written) + " written as ")) return "an odd row: " + e.what.text();
    }
    if (static_cast<int>(result.report.size()) != 2 * labels - kSymbolTableRows || leftOut != labels - kSymbolTableRows)
        return "not every label past the table was reported left out";
    return {};
}

// The process's peak resident memory since the last call, in megabytes, or -1 where the
// system does not tell: Linux keeps the peak as VmHWM, which writing 5 to clear_refs sets
// back to what is resident now, once the heap has given back what an earlier case freed.
double PeakMegabytesSinceLastCall() {
    double peak = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024.0;  // kilobytes
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

// What a translation may hold at its peak for each byte of its source, the source included,
// besides what the process holds anyway. Each 21-byte line of the long labels holds its
// statement record (104 bytes), its symbol (40) with its slot in the index by written name
// (4 to 8) and its name's in the book (12 to 24), and two report rows of 48 bytes that view
// the source rather than copy it: some 290 bytes with the rest, 13.9 times the line. A row,
// a statement or a symbol that grew back by a string or a view, or a book or an index back
// to a node of a map a name, adds 16 to 50 bytes a line: 16 lets most fail and leaves the
// random bytes (4.3 times) far inside.
constexpr double kPeakPerSourceByte = 16;
constexpr double kProcessMb = 64;

// Translates `source`, checked, and fails when its peak passes the bound.
void TranslateWithinMemory(benchmark::State& state, const std::string& source, ResultCheck check, int count) {
    TranslateChecked(state, source, check, count);
    const double peakMb = PeakMegabytesSinceLastCall();
    const double boundMb = kProcessMb + kPeakPerSourceByte * static_cast<double>(source.size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMb;
    state.counters["bound_MB"] = boundMb;
    if (peakMb > boundMb) state.SkipWithError("the translation's peak memory is above its bound");
}

// 50 MB of random bytes, the same each time: lines of any length, words of any kind.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(22);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Empty when the translation has text for what it read, each row on a line of the source in
// line order, each translated line from a line of the source.
std::string CheckRandomBytes(const ImportResult& result, int lines) {
    if (result.translatedLines + result.untranslatedLines == 0) return "nothing was read";
    int last = 0;
    for (const ImportReportEntry& e : result.report) {
        if (e.sourceLine < last || e.sourceLine > lines) return "a row off its line: " + std::to_string(e.sourceLine);
        last = e.sourceLine;
    }
    const auto textLines = std::count(result.text.begin(), result.text.end(), '\n');
    if (static_cast<std::size_t>(textLines) != result.sourceLineOfOutput.size()) return "a translated line without its source";
    for (const int source : result.sourceLineOfOutput)
        if (source < 0 || source > lines) return "a translated line from no line of the source";
    return {};
}

void BM_ImportRandomBytes(benchmark::State& state) {
    PeakMegabytesSinceLastCall();
    const std::string source = RandomBytes(static_cast<std::size_t>(state.range(0)));
    // Lines as the translation counts them: a CR LF, a CR or a LF ends one.
    int lines = 1;
    for (std::size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n' || (source[i] == '\r' && (i + 1 == source.size() || source[i + 1] != '\n'))) ++lines;
    TranslateWithinMemory(state, source, CheckRandomBytes, lines);
}
BENCHMARK(BM_ImportRandomBytes)->Arg(50000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportLongLabels(benchmark::State& state) {
    PeakMegabytesSinceLastCall();
    const int labels = static_cast<int>(state.range(0));
    TranslateWithinMemory(state, LongLabelSource(labels), CheckLongLabels, labels);
    state.counters["labels"] = labels;
}
// 2,380,952 lines of 21 bytes: 50 MB.
BENCHMARK(BM_ImportLongLabels)->Arg(238095)->Arg(2380952)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
