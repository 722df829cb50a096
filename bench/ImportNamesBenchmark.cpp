// Translates a source whose names all share their first six characters (COUNTER000001,
// COUNTER000002, ...: RMB variables, each used once), the case in which every name must be
// made anew: each one shortened, none two alike. Checks the names the translation gave:
// one report row per variable, each a distinct name of at most six characters.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_set>

#include "import/ImportNames.h"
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

// Empty when every variable got a name of its own of at most six characters.
std::string CheckNames(const ImportResult& result, int names) {
    std::unordered_set<std::string> given;
    for (const ImportReportEntry& e : result.report) {
        const std::string name = WrittenAs(e.what);
        if (name.empty()) continue;
        if (name.size() > kImportNameLength || !given.insert(NameKey(name)).second)
            return "the name " + name + " is too long or given twice";
    }
    if (static_cast<int>(given.size()) != names) return "not every variable got a name of its own";
    return {};
}

void BM_ImportSharedPrefixNames(benchmark::State& state) {
    const int names = static_cast<int>(state.range(0));
    const std::string source = SharedPrefixSource(names);
    for (auto _ : state) {
        const ImportResult result = TranslateOrdinarySource(source);

        state.PauseTiming();
        const std::string fault = CheckNames(result, names);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["names"] = names;
    state.counters["source_bytes"] = static_cast<double>(source.size());
}
BENCHMARK(BM_ImportSharedPrefixNames)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
