// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output and standard error for many files' results, written by a thread of its
// own in large blocks, in the order the texts were given. A worker that prints a result only
// copies it; a pipe's reader is woken once a block rather than once a file, and no worker
// waits for it to read. A text given waits at most kLongestWait before it is written.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace hc11::batch {

class BlockedOutput {
public:
    static constexpr std::size_t kBlockBytes = 64 << 10;  // a pipe's capacity
    static constexpr std::chrono::milliseconds kLongestWait{10};

    BlockedOutput(std::ostream& out, std::ostream& err);
    // Writes what is left.
    ~BlockedOutput();
    BlockedOutput(const BlockedOutput&) = delete;
    BlockedOutput& operator=(const BlockedOutput&) = delete;

    void toOut(std::string_view text);
    void toErr(std::string_view text);
    // Writes what is left and waits until it is written; nothing may be given after.
    void finish();

private:
    // What waits to be written: the standard output's text, and standard error's texts,
    // each with the length of the output's text given before it.
    struct Pending {
        std::string out;
        std::vector<std::pair<std::size_t, std::string>> errs;
        bool empty() const { return out.empty() && errs.empty(); }
    };

    void given(bool wasEmpty);
    void writeBlocks();
    void write(const Pending& pending);

    std::ostream& out_;
    std::ostream& err_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Pending pending_;
    std::chrono::steady_clock::time_point firstGivenAt_{};  // of what is pending
    bool finishing_ = false;
    std::thread writer_;
};

}  // namespace hc11::batch
