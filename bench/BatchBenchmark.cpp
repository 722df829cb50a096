// hc11run grading a class: 1,000 small program files (50 lines each, a loop of 46 lines
// run 20 times) generated into a scratch folder, run as one command line with one job and
// with one job per core. Reports files per second and, for the parallel run, the speed-up
// over one job.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <thread>
#include <unistd.h>

#include "batch/BatchRunner.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"

namespace {

using namespace hc11;
namespace fs = std::filesystem;

constexpr int kFiles = 1000;
constexpr int kLoopPasses = 20;
constexpr int kBodyLines = 45;

// Output nobody reads.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// LDX #passes; a body of loads, adds and stores that differ from file to file; DEX; BNE
// back to the body; OUTA; STOP.
std::vector<std::string> classProgram(int file) {
    std::vector<std::string> lines;
    lines.push_back(FormatInstructionLine(code::LD, "", "$" + Num2HexStr(kLoopPasses, 16), kModeImmediate, kRegX, -1));
    for (int j = 0; j < kBodyLines; ++j) {
        const std::string byte = "$" + Num2HexStr((file + j) & 0xFF, 8);
        switch (j % 3) {
            case 0: lines.push_back(FormatInstructionLine(code::LDA, "", byte, kModeImmediate, kRegA, -1)); break;
            case 1: lines.push_back(FormatInstructionLine(code::ADD, "", "$03", kModeImmediate, kRegA, -1)); break;
            default: lines.push_back(FormatInstructionLine(code::STA, "", "$" + Num2HexStr(j, 8), kModeDirect, kRegA, -1));
        }
    }
    lines.push_back(FormatInstructionLine(code::DE, "", "", kModeImmediate, kRegX, -1));
    const int back = 1 - static_cast<int>(lines.size() + 1);  // to the first body line
    lines.push_back(FormatInstructionLine(code::BNE, "", "$" + Num2HexStr(back, 8), kModeTarget, kRegNone, -1));
    lines.push_back(FormatInstructionLine(code::OUTA, "", "", kModeImmediate, kRegA, -1));
    lines.push_back(std::string(kStopLine));
    return lines;
}

struct ClassFolder {
    fs::path folder = fs::temp_directory_path() / ("hc11run-bench-" + std::to_string(::getpid()));
    std::vector<std::string> files;

    ClassFolder() {
        fs::create_directories(folder);
        for (int f = 0; f < kFiles; ++f) {
            const fs::path path = folder / ("student" + std::to_string(f) + ".a11");
            std::ofstream out(path, std::ios::binary);
            out << "   \r\n===\r\n   \r\n===\r\n";
            for (const std::string& line : classProgram(f)) out << line << "\r\n";
            files.push_back(path.string());
        }
    }
    ~ClassFolder() { fs::remove_all(folder); }
};

const ClassFolder& classFolder() {
    static const ClassFolder folder;
    return folder;
}

double oneJobFilesPerSecond = 0;

void BM_GradeAClass(benchmark::State& state) {
    batch::BatchOptions options;
    options.seed = 1;
    options.jobs = static_cast<unsigned>(state.range(0));
    options.files = classFolder().files;
    NullBuffer nothing;
    std::ostream out(&nothing), err(&nothing);

    long long files = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (batch::RunBatch(options, out, err) != 0) {
            state.SkipWithError("a file of the class did not run");
            return;
        }
        files += kFiles;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double rate = static_cast<double>(files) / seconds;
    if (options.jobs == 1) oneJobFilesPerSecond = rate;
    state.counters["files_per_second"] = rate;
    state.counters["jobs"] = options.jobs;
    if (oneJobFilesPerSecond > 0) state.counters["speedup_over_1_job"] = rate / oneJobFilesPerSecond;
}
// One job first: the parallel run's speed-up is measured against it.
BENCHMARK(BM_GradeAClass)
    ->Arg(1)
    ->Arg(std::max(1U, std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
