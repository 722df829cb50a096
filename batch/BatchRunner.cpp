#include "batch/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "batch/FileRun.h"

namespace hc11::batch {

namespace {

// Results land in their file's slot as workers finish them; the printer takes them in
// order, each as soon as it and all before it are there.
class ResultSlots {
public:
    explicit ResultSlots(std::size_t count) : slots_(count) {}

    void put(std::size_t index, FileOutcome outcome) {
        {
            std::lock_guard lock(mutex_);
            slots_[index] = std::move(outcome);
        }
        ready_.notify_all();
    }

    FileOutcome take(std::size_t index) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return slots_[index].has_value(); });
        FileOutcome outcome = std::move(*slots_[index]);
        slots_[index].reset();
        return outcome;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::optional<FileOutcome>> slots_;
};

unsigned workerCount(const BatchOptions& options) {
    const unsigned wanted = options.jobs != 0 ? options.jobs : std::max(1U, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(wanted, options.files.size()));
}

}  // namespace

int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err) {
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
    ResultSlots results(files.size());
    std::atomic<std::size_t> nextFile{0};
    // One file's result is printed as it is made; several are made whole by their workers
    // and printed in the order given.
    std::ostream* printTo = files.size() == 1 ? &out : nullptr;
    std::vector<std::jthread> workers;
    for (unsigned w = 0; w < workerCount(options); ++w) {
        workers.emplace_back([&] {
            for (std::size_t i = nextFile++; i < files.size(); i = nextFile++) {
                results.put(i, RunFile(files[i], options, trace, printTo));
            }
        });
    }

    int status = kExitDone;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileOutcome outcome = results.take(i);
        status = std::max(status, outcome.status);
        if (!outcome.error.empty()) err << "hc11run: " << files[i] << ": " << outcome.error << '\n';
        out << outcome.text << '\n';
    }
    out.flush();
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
