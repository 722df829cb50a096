// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GapVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace hc11 {
namespace {

// Random edits at random places, and runs of edits walking up and down the sequence (the
// way the symbol maintenance deletes lines), read back after every step as a vector would.
TEST(GapVector, ReadsAsAVectorEditedTheSameWay) {
    std::mt19937 random(9);
    auto pick = [&](std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random);
    };
    GapVector<std::string> gapped;
    std::vector<std::string> plain;
    std::size_t walk = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::size_t size = plain.size();
        std::size_t at = 0;
        switch (pick(0, 5)) {
            case 0: at = size; break;                  // at the end
            case 1: at = size ? pick(0, size - 1) : 0; break;
            case 2: at = walk = std::min(walk + 1, size); break;  // walking up
            case 3: at = walk = walk ? walk - 1 : 0; break;        // walking down
            default: at = size ? pick(0, size) : 0; break;
        }
        const bool remove = size > 0 && at < size && pick(0, 2) == 0;
        if (remove) {
            gapped.erase(at);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            // Long enough to live outside the string's own buffer.
            const std::string text = "item number " + std::to_string(step) + " of the walk";
            gapped.insert(at, text);
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), text);
        }
        ASSERT_EQ(gapped.size(), plain.size()) << "step " << step;
        for (std::size_t i = 0; i < plain.size(); i += 1 + plain.size() / 16) ASSERT_EQ(gapped[i], plain[i]) << step;
        if (step % 500 == 0) {
            ASSERT_EQ(gapped.compact(), plain) << "step " << step;
        }
    }
    EXPECT_EQ(gapped.compact(), plain);
    gapped.clear();
    EXPECT_TRUE(gapped.empty());
}

TEST(GapVector, HoldsMoveOnlyElements) {
    GapVector<std::unique_ptr<int>> slots;
    for (int i = 0; i < 40; ++i) slots.insert(slots.size(), std::make_unique<int>(i));
    slots.insert(0, nullptr);
    slots.erase(20);
    EXPECT_EQ(slots.size(), 40u);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(*slots[1], 0);
    EXPECT_EQ(*slots[19], 18);
    EXPECT_EQ(*slots[20], 20);
    EXPECT_EQ(*slots[39], 39);
}

}  // namespace
}  // namespace hc11
