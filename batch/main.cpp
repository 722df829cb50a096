// SPDX-License-Identifier: GPL-3.0-or-later
// hc11run: runs 68HC11 CPU programs without a window and prints what they did as JSON.

#include <malloc.h>

#include <iostream>

#include "batch/BatchOptions.h"
#include "batch/BatchRunner.h"
#include "version/Version.h"

namespace {

// What was printed reached standard output, or the status says it did not.
int printed(int status) {
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "hc11run: the text could not be written to standard output\n";
    return hc11::batch::kExitUsage;
}

// Every job builds and drops a whole machine and window per file. glibc gives each thread
// an arena of its own, but grows and trims its heap a little at a time, and every grow or
// trim takes the process's memory-map lock that all the jobs' page faults wait on: grow in
// large steps and keep what was freed for the next file.
void keepEachJobsMemory() {
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hc11::batch;
    std::ios::sync_with_stdio(false);
    keepEachJobsMemory();
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::PrintHelp: std::cout << HelpText(); return printed(kExitDone);
        case CommandLine::Action::PrintVersion: std::cout << "hc11run " << hc11::kVersion << '\n'; return printed(kExitDone);
        case CommandLine::Action::Refuse:
            std::cerr << "hc11run: " << line.refusal << "\nTry 'hc11run --help'.\n";
            return kExitUsage;
        case CommandLine::Action::Run: break;
    }
    return RunBatch(line.options, std::cout, std::cerr);
}
