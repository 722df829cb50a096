// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BlockedOutput.h"

namespace hc11::batch {

// The writer thread may run at once, so the members it uses have to be declared before writer_, as
// members are initialised in order of declaration.
BlockedOutput::BlockedOutput(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), writer_([this] { writeBlocks(); }) {}

BlockedOutput::~BlockedOutput() { finish(); }

void BlockedOutput::toOut(std::string_view text) {
    std::unique_lock lock(mutex_);
    const bool wasEmpty = pending_.empty();
    const bool wasBelowBlock = pending_.out.size() < kBlockBytes;
    pending_.out.append(text);
    // Wakes the writer only for what it waits for: the first text after nothing, and a block
    // becoming full.
    if (wasEmpty || (wasBelowBlock && pending_.out.size() >= kBlockBytes)) {
        given(wasEmpty);
        lock.unlock();
        wake_.notify_one();
    }
}

void BlockedOutput::toErr(std::string_view text) {
    std::unique_lock lock(mutex_);
    const bool wasEmpty = pending_.empty();
    // Notes how much output came before the error, so that write() can restore the order.
    pending_.errs.emplace_back(pending_.out.size(), std::string(text));
    if (wasEmpty) {
        given(true);
        lock.unlock();
        wake_.notify_one();
    }
}

void BlockedOutput::given(bool wasEmpty) {
    // Only the oldest waiting text sets the time, so later additions cannot put off the writing.
    if (wasEmpty) firstGivenAt_ = std::chrono::steady_clock::now();
}

void BlockedOutput::finish() {
    {
        std::lock_guard lock(mutex_);
        // The destructor calls this again after an explicit finish(), and a thread can be joined
        // only once.
        if (finishing_) return;
        finishing_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void BlockedOutput::writeBlocks() {
    Pending writing;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return finishing_ || !pending_.empty(); });
        if (!finishing_ && pending_.out.size() < kBlockBytes) {
            // A block fills soon while results come fast; a slow one is written anyway.
            wake_.wait_until(lock, firstGivenAt_ + kLongestWait,
                             [&] { return finishing_ || pending_.out.size() >= kBlockBytes; });
        }
        // Finishing ends the loop only when nothing is pending, so the last texts are still
        // written.
        if (pending_.empty() && finishing_) return;
        // Swapping lets callers go on adding while the slow writing runs without the lock.
        std::swap(writing, pending_);
        lock.unlock();
        write(writing);
        writing.out.clear();
        writing.errs.clear();
        lock.lock();
    }
}

void BlockedOutput::write(const Pending& pending) {
    std::size_t written = 0;
    for (const auto& [before, text] : pending.errs) {
        // With "AAABBB" and an error noted at 3, writes "AAA", the error, then "BBB".
        out_.write(pending.out.data() + written, static_cast<std::streamsize>(before - written));
        written = before;
        // An error follows the results before it, as when both streams go to one terminal.
        out_.flush();
        err_ << text;
    }
    out_.write(pending.out.data() + written, static_cast<std::streamsize>(pending.out.size() - written));
    out_.flush();
}

}  // namespace hc11::batch
