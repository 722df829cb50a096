// SPDX-License-Identifier: GPL-3.0-or-later
// hc11run grading a class as a grader runs it: the real program, one process per pass, on
// 1,000 small program files (50 lines each, a loop of 46 lines run 20 times) generated into a
// scratch folder, with one job and with 2, 4, ... jobs up to one per core. Every pass reads
// the JSON line of every file and compares it with the object the file's program must leave
// (registers, flags, the RAM it stores to, what it printed, how the run ended and its line
// count); a wrong object fails the benchmark. Only the process is timed, not the checking.
// Reports files per second, the speed-up over one job measured side by side, and the
// processor time a file took (user and system, from the finished process's usage), whose
// growth with the jobs is what they cost each other, apart from what a busy machine takes
// from the wall clock.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"

namespace {

using namespace hc11;
namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kFiles = 1000;
constexpr int kLoopPasses = 20;
constexpr int kBodyLines = 45;

// LDX #passes; a body of loads, adds and stores that differ from file to file; DEX; BNE
// back to the body; OUTA; STOP.
std::vector<std::string> classProgram(int file) {
    std::vector<std::string> lines;
    lines.push_back(FormatInstructionLine(code::LD, kRegX, kModeImmediate, "", "$" + Num2HexStr(kLoopPasses, 16), -1));
    for (int j = 0; j < kBodyLines; ++j) {
        const std::string byte = "$" + Num2HexStr((file + j) & 0xFF, 8);
        switch (j % 3) {
            case 0: lines.push_back(FormatInstructionLine(code::LDA, kRegA, kModeImmediate, "", byte, -1)); break;
            case 1: lines.push_back(FormatInstructionLine(code::ADD, kRegA, kModeImmediate, "", "$03", -1)); break;
            default: lines.push_back(FormatInstructionLine(code::STA, kRegA, kModeDirect, "", "$" + Num2HexStr(j, 8), -1));
        }
    }
    lines.push_back(FormatInstructionLine(code::DE, kRegX, kModeImmediate, "", "", -1));
    const int back = 1 - static_cast<int>(lines.size() + 1);  // to the first body line
    lines.push_back(FormatInstructionLine(code::BNE, kRegNone, kModeTarget, "", "$" + Num2HexStr(back, 8), -1));
    lines.push_back(FormatInstructionLine(code::OUTA, kRegA, kModeImmediate, "", "", -1));
    lines.push_back(std::string(kStopLine));
    return lines;
}

// What file `file`'s run must leave, worked out from its program rather than from a run: each
// store writes the load two lines above it plus 3; A ends as the last store; X counts down to 0.
struct ExpectedRun {
    int a = 0;
    std::map<int, int> ram;  // address -> byte
    long long lines = 0;
};

ExpectedRun expectedRun(int file) {
    ExpectedRun run;
    for (int j = 2; j < kBodyLines; j += 3) run.ram[j] = (file + j - 2 + 3) & 0xFF;
    run.a = run.ram.rbegin()->second;
    // LDX, the passes of body, DEX and BNE, then OUTA and STOP, where the run ends.
    run.lines = 1 + static_cast<long long>(kLoopPasses) * (kBodyLines + 2) + 2;
    return run;
}

// Empty when `object` is what `file`'s program leaves; else what differs.
std::string objectFault(const Json& object, int file) {
    const ExpectedRun want = expectedRun(file);
    const auto fault = [&](const std::string& what) { return "student" + std::to_string(file) + ": " + what; };
    if (!object.is_object() || !object.contains("registers")) return fault("no state in " + object.dump());
    const Json& reg = object["registers"];
    if (reg.value("A", -1) != want.a) return fault("A is " + reg["A"].dump());
    if (reg.value("X", -1) != 0) return fault("X is " + reg["X"].dump());
    // STA sets N from A's bit 7 and clears V; the last DEX, to 0, sets Z (flags as SXHINZVC,
    // capital when set).
    const std::string flags = object.value("flags", "");
    if (flags.size() != 8) return fault("the flags are '" + flags + "'");
    if ((flags[4] == 'N') != ((want.a & 0x80) != 0)) return fault("N is not A's bit 7 in '" + flags + "'");
    if (flags[5] != 'Z') return fault("DEX to 0 left Z clear in '" + flags + "'");
    if (flags[6] != 'v') return fault("STA left V set in '" + flags + "'");
    const std::string ram = object.value("ram", "");
    if (ram.size() != 2U * kRamSize) return fault("the RAM has " + std::to_string(ram.size()) + " digits");
    for (int address = 0; address < kRamSize; ++address) {
        const auto stored = want.ram.find(address);
        const int byte = stored == want.ram.end() ? 0 : stored->second;
        if (std::stoi(ram.substr(2 * address, 2), nullptr, 16) != byte)
            return fault("RAM " + std::to_string(address) + " holds " + ram.substr(2 * address, 2));
    }
    // OUTA's byte as the JSON carries it: a byte above $7F as the character of that code; 0
    // clears the status box and prints nothing.
    const std::string printedByte = want.a == 0   ? std::string()
                                    : want.a < 0x80 ? std::string(1, static_cast<char>(want.a))
                                                  : std::string{static_cast<char>(0xC0 | (want.a >> 6)),
                                                                static_cast<char>(0x80 | (want.a & 0x3F))};
    if (object.value("output", "") != printedByte) return fault("printed " + object["output"].dump());
    const Json& run = object["run"];
    if (run.value("ended", "") != "stop") return fault("ended " + run["ended"].dump());
    if (run.value("lines", -1LL) != want.lines) return fault("ran " + run["lines"].dump() + " lines");
    return {};
}

struct ClassFolder {
    fs::path folder = fs::temp_directory_path() / ("hc11run-bench-" + std::to_string(::getpid()));
    std::string fileArguments;  // every file, quoted for the shell
    std::map<std::string, int> fileNumber;

    ClassFolder() {
        fs::create_directories(folder);
        for (int f = 0; f < kFiles; ++f) {
            const fs::path path = folder / ("student" + std::to_string(f) + ".a11");
            std::ofstream out(path, std::ios::binary);
            out << "   \r\n===\r\n   \r\n===\r\n";
            for (const std::string& line : classProgram(f)) out << line << "\r\n";
            fileArguments += " '" + path.string() + "'";
            fileNumber[path.string()] = f;
        }
    }
    ~ClassFolder() { fs::remove_all(folder); }
};

const ClassFolder& classFolder() {
    static const ClassFolder folder;
    return folder;
}

// Runs hc11run on the whole class with `jobs` jobs: what it printed, or empty with `fault` said.
std::string gradeTheClass(unsigned jobs, std::string& fault) {
    const std::string command = "'" HC11RUN "' --seed 1 --jobs " + std::to_string(jobs) + " --" + classFolder().fileArguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        fault = "hc11run could not be started";
        return {};
    }
    std::string printed;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.append(buffer, n);
    if (const int status = ::pclose(pipe); status != 0) fault = "hc11run ended with status " + std::to_string(status);
    return printed;
}

// Empty when `printed` is every file's right object, one a line in the order given; else the first fault.
std::string printedFault(const std::string& printed) {
    const ClassFolder& cls = classFolder();
    std::size_t start = 0;
    int objects = 0;
    for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
        const Json object = Json::parse(printed.begin() + static_cast<std::ptrdiff_t>(start),
                                        printed.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        const auto named = object.is_object() ? cls.fileNumber.find(object.value("file", "")) : cls.fileNumber.end();
        if (named == cls.fileNumber.end()) return "a line that names no file of the class";
        if (named->second != objects) return "student" + std::to_string(named->second) + " printed out of order";
        if (std::string fault = objectFault(object, named->second); !fault.empty()) return fault;
        ++objects;
    }
    if (objects != kFiles || start != printed.size()) return "printed " + std::to_string(objects) + " objects, not one a file";
    return {};
}

// The user and system time of every finished child so far.
double childrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One grading of the class: how long the process took, the processor time it used, and
// what was wrong with what it printed, if anything.
struct Pass {
    double seconds = 0;
    double cpuSeconds = 0;
    std::string fault;
};

Pass gradeAndCheck(unsigned jobs) {
    Pass pass;
    const double cpuBefore = childrenCpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    const std::string printed = gradeTheClass(jobs, pass.fault);
    pass.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    pass.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    if (pass.fault.empty()) pass.fault = printedFault(printed);
    return pass;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration grades the class with one job and then with `jobs`, back to back, so that
// both passes find the shared machine alike; the speed-up is the median of the pairs'
// ratios. The iteration's time is the `jobs` pass alone.
void BM_GradeAClass(benchmark::State& state) {
    const auto jobs = static_cast<unsigned>(state.range(0));
    classFolder();
    double seconds = 0, cpuSeconds = 0, oneJobSeconds = 0, oneJobCpuSeconds = 0;
    std::vector<double> speedups, cpuGrowths;
    for (auto _ : state) {
        const Pass one = gradeAndCheck(1);
        const Pass many = jobs == 1 ? one : gradeAndCheck(jobs);
        for (const Pass* pass : {&one, &many}) {
            if (!pass->fault.empty()) {
                state.SkipWithError(pass->fault.c_str());
                return;
            }
        }
        state.SetIterationTime(many.seconds);
        seconds += many.seconds;
        cpuSeconds += many.cpuSeconds;
        oneJobSeconds += one.seconds;
        oneJobCpuSeconds += one.cpuSeconds;
        speedups.push_back(one.seconds / many.seconds);
        cpuGrowths.push_back(many.cpuSeconds / one.cpuSeconds);
    }
    const auto files = static_cast<double>(state.iterations()) * kFiles;
    state.counters["jobs"] = jobs;
    state.counters["files_per_second"] = files / seconds;
    state.counters["one_job_files_per_second"] = files / oneJobSeconds;
    state.counters["speedup_over_1_job"] = median(speedups);
    state.counters["speedup_per_job"] = median(speedups) / jobs;
    state.counters["cpu_us_per_file"] = cpuSeconds / files * 1e6;
    state.counters["one_job_cpu_us_per_file"] = oneJobCpuSeconds / files * 1e6;
    state.counters["cpu_per_file_over_1_job"] = median(cpuGrowths);
}

void jobCounts(benchmark::internal::Benchmark* bench) {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned jobs = 1; jobs < cores; jobs *= 2) bench->Arg(jobs);
    bench->Arg(cores);
}
BENCHMARK(BM_GradeAClass)->Apply(jobCounts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

}  // namespace

BENCHMARK_MAIN();
