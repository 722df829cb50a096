// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of hc11run reading and running a generated 55 MB assembly source (1.5 million
// lines, each with a comment the reading cuts, so each has a row in the load report),
// against the same program as a program file. Each is run as its own process, so the peak
// is the whole program's; the results are checked for the lines, the report and the run.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asmfile/ProgramSave.h"
#include "batch/ConsolePlatform.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace {

using namespace hc11;

constexpr int kSourceLines = 1500000;
// Thirty characters are kept: "more" is cut from each, a load report row.
const char* const kLines[] = {
    "        LDAA #$12   load it up more",
    "        STAA $40    keep it up more",
    "        ADDA #$03   add three, more",
    "        LDAB $41    load B now more",
};

void writeSource(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    for (int line = 0; line < kSourceLines; ++line) out << kLines[line % 4] << "\r\n";
}

// The same program as the window saves it.
bool writeProgramFile(const std::filesystem::path& source, const std::filesystem::path& programFile) {
    batch::ConsolePlatform platform(1);
    auto form = std::make_unique<frmCPU_68HC11>(platform);
    form->Form_Load();
    MainWindowParts& parts = test::WindowSide::of(*form);
    return parts.fileMenu.openAsNew(source.string()) && parts.lines.count() == kSourceLines &&
           !SaveProgram(programFile.string(), parts.lines, parts.symbols);
}

struct ChildRun {
    int status = -1;
    double peakMb = 0;
};

// hc11run on the file, its result into `result`.
ChildRun runHc11run(const std::filesystem::path& file, const std::filesystem::path& result) {
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(result.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(126);
        execl(HC11RUN, HC11RUN, "--seed", "1", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

std::string::size_type occurrences(const std::string& text, const std::string& what) {
    std::string::size_type count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// The whole program ran to its last line, and a source's result has a row per line.
std::string resultFault(const std::filesystem::path& result, bool withReport) {
    std::ifstream in(result, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string run = "\"run\":{\"lines\":" + std::to_string(kSourceLines) + ",\"ended\":\"done\"}";
    if (text.find(run) == std::string::npos) return "the run did not process every line to Done";
    const auto rows = occurrences(text, "\"what\":\"cut at 30 characters: \\\"more\\\" is lost, a comment only\"");
    if (rows != (withReport ? static_cast<std::string::size_type>(kSourceLines) : 0)) return "the load report has the wrong rows";
    if (text.find("\"instruction_line\":" + std::to_string(kSourceLines - 1) + "}]") == std::string::npos && withReport)
        return "the last row does not point at the last line";
    return {};
}

void BM_Hc11runPeakMemoryOfALargeSource(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hc11-source-memory-bench";
    std::filesystem::create_directories(folder);
    const auto source = folder / "LARGE.ASM";
    const auto programFile = folder / "LARGE.A11";
    writeSource(source);
    if (!writeProgramFile(source, programFile)) {
        state.SkipWithError("the program file could not be made");
        return;
    }
    ChildRun fromSource, fromProgramFile;
    for (auto _ : state) {
        fromSource = runHc11run(source, folder / "source.json");
        fromProgramFile = runHc11run(programFile, folder / "program.json");
    }
    std::string fault;
    if (fromSource.status != 0 || fromProgramFile.status != 0) fault = "hc11run did not exit with 0";
    if (fault.empty()) fault = resultFault(folder / "source.json", true);
    if (fault.empty()) fault = resultFault(folder / "program.json", false);
    std::filesystem::remove_all(folder);
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    const double ratio = fromSource.peakMb / fromProgramFile.peakMb;
    state.counters["source_peak_mb"] = fromSource.peakMb;
    state.counters["program_file_peak_mb"] = fromProgramFile.peakMb;
    state.counters["source_to_program_file"] = ratio;
    if (ratio > 3) state.SkipWithError("the source took more than three times the program file's memory");
}
BENCHMARK(BM_Hc11runPeakMemoryOfALargeSource)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
