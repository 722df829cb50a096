// SPDX-License-Identifier: GPL-3.0-or-later
// The name index finds each name as NameKey compares names, through growth and through
// names whose slots collide, and finds nothing for a name it was not given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/NameIndex.h"

namespace hc11 {
namespace {

struct Names {
    std::vector<std::string> written;
    auto nameOf() const {
        return [this](int item) -> std::string_view { return written[static_cast<std::size_t>(item)]; };
    }
};

TEST(NameIndex, FindsEachNameInAnyCaseAndNoOther) {
    Names names;
    NameIndex index;
    EXPECT_EQ(index.find("A", names.nameOf()), -1) << "an empty index";
    // Enough names to grow from the smallest table many times over, one character apart.
    for (int k = 0; k < 5000; ++k) names.written.push_back("Name" + std::to_string(k));
    names.written.push_back("");
    names.written.push_back(std::string(200, 'x'));
    for (int k = 0; k < static_cast<int>(names.written.size()); ++k) index.add(k, names.nameOf());
    const struct {
        std::string name;
        int item;
    } cases[] = {
        {"Name0", 0},   {"NAME0", 0},     {"name4999", 4999}, {"nAmE123", 123}, {"", 5000},
        {std::string(200, 'X'), 5001},    {"Name5000", -1},   {"Name", -1},     {"Name0 ", -1},
        {std::string(199, 'x'), -1},      {"Name_0", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(index.find(c.name, names.nameOf()), c.item) << '"' << c.name << '"';
}

// Room reserved after names were added keeps them; names added after it are found too.
TEST(NameIndex, ReservingKeepsWhatWasAdded) {
    Names names{{"ALPHA", "beta", "Gamma"}};
    NameIndex index;
    index.add(0, names.nameOf());
    index.add(1, names.nameOf());
    index.reserve(1000, names.nameOf());
    index.add(2, names.nameOf());
    EXPECT_EQ(index.find("alpha", names.nameOf()), 0);
    EXPECT_EQ(index.find("BETA", names.nameOf()), 1);
    EXPECT_EQ(index.find("gamma", names.nameOf()), 2);
    EXPECT_EQ(index.find("delta", names.nameOf()), -1);
}

}  // namespace
}  // namespace hc11
