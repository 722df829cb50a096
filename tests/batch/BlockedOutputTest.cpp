// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BlockedOutput.h"

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hc11::batch {
namespace {

// Both streams into one text, as a terminal shows them, each piece tagged with its stream.
class Terminal {
public:
    struct Tagged : std::stringbuf {
        Tagged(Terminal& terminal, char tag) : terminal_(terminal), tag_(tag) {}
        std::streamsize xsputn(const char* text, std::streamsize count) override {
            std::lock_guard lock(terminal_.mutex_);
            if (count > 0) terminal_.shown_ += tag_ + std::string(text, static_cast<std::size_t>(count)) + '|';
            return count;
        }
        int overflow(int c) override {
            const char one = static_cast<char>(c);
            return c == EOF ? 0 : (xsputn(&one, 1), c);
        }
        Terminal& terminal_;
        char tag_;
    };
    std::string shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    Tagged outBuffer{*this, 'o'}, errBuffer{*this, 'e'};
    std::ostream out{&outBuffer}, err{&errBuffer};

private:
    std::mutex mutex_;
    std::string shown_;
};

// The output's text alone and the errors in order, with the output's length before each.
struct Seen {
    std::string out;
    std::vector<std::pair<std::size_t, std::string>> errs;
};

Seen seenOn(const std::string& shown) {
    Seen seen;
    std::size_t at = 0;
    while (at < shown.size()) {
        const std::size_t end = shown.find('|', at + 1);
        const std::string piece = shown.substr(at + 1, end - at - 1);
        if (shown[at] == 'o') seen.out += piece;
        else seen.errs.emplace_back(seen.out.size(), piece);
        at = end + 1;
    }
    return seen;
}

TEST(BlockedOutput, KeepsTheOrderOfOutputAndErrorsAcrossBlocks) {
    // Results of a pipe's capacity and more, small ones between, and errors at the start,
    // right after a block fills and at the very end.
    const std::size_t block = BlockedOutput::kBlockBytes;
    const std::vector<std::pair<char, std::string>> given = {
        {'e', "first error\n"}, {'o', std::string(block - 1, 'a')}, {'o', "b\n"}, {'e', "after a full block\n"},
        {'o', std::string(3 * block, 'c')}, {'o', "d\n"}, {'o', ""}, {'e', "last error\n"},
    };
    Terminal terminal;
    Seen want;
    {
        BlockedOutput output(terminal.out, terminal.err);
        for (const auto& [stream, text] : given) {
            if (stream == 'o') {
                output.toOut(text);
                want.out += text;
            } else {
                output.toErr(text);
                want.errs.emplace_back(want.out.size(), text);
            }
        }
        output.finish();
        const Seen seen = seenOn(terminal.shown());
        EXPECT_EQ(seen.out, want.out);
        EXPECT_EQ(seen.errs, want.errs);
    }
}

TEST(BlockedOutput, WritesWhatItWasGivenWithoutWaitingForTheEnd) {
    Terminal terminal;
    BlockedOutput output(terminal.out, terminal.err);
    output.toOut("one result\n");
    output.toErr("one error\n");
    // No time limit here: only that the text comes out while the output is still open.
    while (terminal.shown() != "oone result\n|eone error\n|") std::this_thread::yield();
    output.toOut("more\n");
    output.finish();
    output.finish();  // a second finish has nothing left to do
    EXPECT_EQ(terminal.shown(), "oone result\n|eone error\n|omore\n|");
}

TEST(BlockedOutput, ManyWritersKeepEachTextWhole) {
    Terminal terminal;
    constexpr int kWriters = 8, kTexts = 500;
    {
        BlockedOutput output(terminal.out, terminal.err);
        std::vector<std::jthread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&output, w] {
                for (int t = 0; t < kTexts; ++t) output.toOut("<" + std::to_string(w) + ":" + std::to_string(t) + ">");
            });
        }
    }
    const std::string out = seenOn(terminal.shown()).out;
    std::vector<int> nextOf(kWriters, 0);
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('>', at);
        ASSERT_EQ(out[at], '<');
        const std::string text = out.substr(at + 1, end - at - 1);
        const int writer = std::stoi(text.substr(0, text.find(':')));
        EXPECT_EQ(std::stoi(text.substr(text.find(':') + 1)), nextOf[writer]++) << "writer " << writer;
        at = end + 1;
    }
    EXPECT_EQ(nextOf, std::vector<int>(kWriters, kTexts));
}

}  // namespace
}  // namespace hc11::batch
