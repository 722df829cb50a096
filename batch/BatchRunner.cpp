// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "batch/BlockedOutput.h"
#include "batch/FileRun.h"
#include "batch/Grading.h"
#include "batch/HtmlReport.h"
#include "batch/JunitReport.h"

namespace hc11::batch {

namespace {

// A file's result as it is printed: the JSON text is made by the worker that ran it (and
// for one plain file, printed by it).
struct PrintedOutcome {
    int status;
    std::string text;
    std::vector<std::string> errors;
    std::optional<SubmissionGrade> grade;  // with --expect, for the reports
};

// Results land in their file's slot as workers finish them and are printed in order by
// the worker whose result completes the run at the front, while the others go on running:
// no thread waits to print, and none waits for another, even one the system has paused in
// the middle of its printing (a busy machine does that to some thread every few files).
class OrderedPrinter {
public:
    using Print = std::function<void(std::size_t index, PrintedOutcome& outcome)>;
    OrderedPrinter(std::size_t count, Print print) : slots_(count), ready_(count), print_(std::move(print)) {}

    void put(std::size_t index, PrintedOutcome outcome) {
        slots_[index] = std::move(outcome);
        ready_[index].store(true);
        for (;;) {
            if (printing_.exchange(true)) return;  // the printing worker finds it when it comes to it
            while (next_ < slots_.size() && ready_[next_].load()) {
                print_(next_, *slots_[next_]);
                slots_[next_].reset();
                ++next_;
            }
            const std::size_t waiting = next_;
            printing_.store(false);
            // A result may have come in after the last look and found the printing taken:
            // printed here unless another worker has taken the printing since.
            if (waiting == slots_.size() || !ready_[waiting].load()) return;
        }
    }

private:
    std::vector<std::optional<PrintedOutcome>> slots_;
    std::vector<std::atomic<bool>> ready_;  // the slot is filled
    std::atomic<bool> printing_{false};     // a worker is printing; only one at a time
    std::size_t next_ = 0;                  // the first file not printed yet; the printing worker's
    Print print_;
};

std::string printed(const Json& object, bool pretty) {
    // Names of files come from the command line as they are; a byte that is not UTF-8
    // is shown as U+FFFD rather than refused.
    return object.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json withFileFirst(const std::string& path, Json members) {
    Json object = Json::object();
    object["file"] = path;
    for (auto& [name, value] : members.items()) object[name] = std::move(value);
    return object;
}

Json printedObject(const std::string& path, const BatchOptions& options, Json object) {
    return options.files.size() > 1 ? withFileFirst(path, std::move(object)) : std::move(object);
}

// `printTo`: where a file's result is printed as it is made, when only one is made.
PrintedOutcome runAndPrint(const std::string& path, const BatchOptions& options, const Assignment* assignment,
                           std::ostream* trace, std::ostream* printTo) {
    if (assignment) {
        SubmissionGrade grade = GradeSubmission(path, options, *assignment, trace);
        const std::string text = printed(printedObject(path, options, std::move(grade.object)), options.pretty);
        grade.object = nullptr;
        std::vector<std::string> errors = grade.errors;
        return PrintedOutcome{grade.status, text, std::move(errors), std::move(grade)};
    }
    FileOutcome outcome = RunFile(path, options, trace, {}, ResultText{true, printTo});
    std::vector<std::string> errors;
    if (!outcome.error.empty()) errors.push_back(std::move(outcome.error));
    return PrintedOutcome{outcome.status, std::move(outcome.text), std::move(errors), std::nullopt};
}

// Writes a report file whole; false, with the reason on `err`, when any of it failed.
bool writeReport(const std::string& path, const std::string& text, const char* what, std::ostream& err) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (file) file << text;
    if (file) file.close();
    if (!file) {
        err << "hc11run: the " << what << " " << path << " could not be written\n";
        return false;
    }
    return true;
}

unsigned workerCount(const BatchOptions& options) {
    const unsigned wanted = options.jobs != 0 ? options.jobs : std::max(1U, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(wanted, options.files.size()));
}

// An output file that is one of the files the command reads (a slip of the teacher's hand:
// --report expect.json) is refused before anything runs, so no input is written over.
std::optional<std::string> outputOverInput(const BatchOptions& options) {
    std::vector<std::string> inputs = options.files;
    if (options.expectPath) inputs.push_back(*options.expectPath);
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
        {"--trace", &options.tracePath}, {"--report", &options.reportPath}, {"--junit", &options.junitPath}};
    for (const auto& [option, path] : outputs) {
        if (!*path) continue;
        for (const std::string& input : inputs) {
            std::error_code error;
            if (**path == input || std::filesystem::equivalent(**path, input, error)) {
                return std::string(option) + " " + **path + " would write over " + input + ", which this command reads";
            }
        }
    }
    return std::nullopt;
}

}  // namespace

int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err) {
    if (const auto refused = outputOverInput(options)) {
        err << "hc11run: " << *refused << '\n';
        return kExitUsage;
    }
    // The expectations are read before any submission runs: a file that cannot be used costs nothing.
    std::optional<Assignment> assignment;
    if (options.expectPath) {
        std::string why;
        assignment = ReadExpectations(*options.expectPath, why);
        if (!assignment) {
            err << "hc11run: " << why << '\n';
            return kExitUsage;
        }
    }
    std::ofstream traceFile;
    if (options.tracePath) {
        traceFile.open(*options.tracePath, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!traceFile) {
            err << "hc11run: cannot write the trace file " << *options.tracePath << '\n';
            return kExitUsage;
        }
    }
    std::ostream* trace = options.tracePath ? &traceFile : nullptr;

    const std::vector<std::string>& files = options.files;
    int status = kExitDone;
    std::vector<SubmissionGrade> grades;
    BlockedOutput printed(out, err);
    OrderedPrinter printer(files.size(), [&](std::size_t i, PrintedOutcome& outcome) {
        status = std::max(status, outcome.status);
        for (const std::string& error : outcome.errors) printed.toErr("hc11run: " + files[i] + ": " + error + '\n');
        outcome.text += '\n';
        printed.toOut(outcome.text);
        if (outcome.grade) grades.push_back(std::move(*outcome.grade));
    });
    std::atomic<std::size_t> nextFile{0};
    // One plain file's result is printed as it is made; the others are made whole by their
    // workers and printed in the order given.
    std::ostream* printTo = files.size() == 1 && !assignment ? &out : nullptr;
    {
        std::vector<std::jthread> workers;
        for (unsigned w = 0; w < workerCount(options); ++w) {
            workers.emplace_back([&] {
                for (std::size_t i = nextFile++; i < files.size(); i = nextFile++) {
                    printer.put(i, runAndPrint(files[i], options, assignment ? &*assignment : nullptr, trace, printTo));
                }
            });
        }
    }  // every file printed once the workers are joined
    printed.finish();
    if (options.reportPath && !writeReport(*options.reportPath, HtmlReport(*assignment, grades), "report", err)) {
        status = std::max(status, kExitUsage);
    }
    if (options.junitPath && !writeReport(*options.junitPath, JunitReport(*assignment, grades), "JUnit file", err)) {
        status = std::max(status, kExitUsage);
    }
    out.flush();
    if (!out) {
        err << "hc11run: the results could not be written to standard output\n";
        status = std::max(status, kExitUsage);
    }
    if (trace) {
        traceFile.close();
        if (!traceFile) {
            err << "hc11run: the trace file " << *options.tracePath << " could not be written to its end\n";
            status = std::max(status, kExitUsage);
        }
    }
    return status;
}

}  // namespace hc11::batch
