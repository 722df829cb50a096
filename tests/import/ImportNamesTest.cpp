// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hc11 {
namespace {

// The names handed out for one wanted name, in order: the counter moves into the name as
// it grows, until not one character of the wanted name is left room.
TEST(ImportNameBook, CountersGrowIntoTheNameUntilNoRoomIsLeft) {
    ImportNameBook book;
    struct Row {
        int call;  // 1-based: the how-manyth name made from "ABCDEFGH"
        const char* name;
    };
    const Row rows[] = {
        {1, "ABCDEF"},      {2, "ABCDE1"},      {10, "ABCDE9"},     {11, "ABCD10"},
        {100, "ABCD99"},    {101, "ABC100"},    {1000, "ABC999"},   {1001, "AB1000"},
        {10000, "AB9999"},  {10001, "A10000"},  {100000, "A99999"},  // the last that keeps a letter
        {100001, "G1"},     {100002, "G2"},
    };
    std::size_t next = 0;
    for (int call = 1; call <= 100002; ++call) {
        const std::string name = book.make("ABCDEFGH", {}, kAddedName);
        ASSERT_LE(name.size(), kImportNameLength) << name;
        if (next < std::size(rows) && rows[next].call == call) {
            EXPECT_EQ(name, rows[next].name) << "call " << call;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(rows));
}

// Room reserved for more names, before or after some are taken, keeps every owner; the
// empty name and the longest are names like any other, and a longer one is never taken.
TEST(ImportNameBook, ReservingKeepsEveryOwner) {
    ImportNameBook book;
    const std::string taken[] = {"", "A", "ab_9", "ZZZZZZ", "Z"};
    for (std::size_t i = 0; i < std::size(taken); ++i) ASSERT_TRUE(book.claim(taken[i], static_cast<NameOwner>(i)));
    book.reserve(100000);
    EXPECT_FALSE(book.claim("SEVENCH", 9)) << "longer than a name";
    EXPECT_FALSE(book.claim("zzzzzz", 9)) << "taken whatever its case";
    for (int k = 0; k < 1000; ++k) ASSERT_TRUE(book.claim("N" + std::to_string(k), 100 + k));
    book.reserve(10);
    for (std::size_t i = 0; i < std::size(taken); ++i) EXPECT_EQ(book.ownerOf(taken[i]), static_cast<NameOwner>(i)) << taken[i];
    EXPECT_EQ(book.ownerOf("n999"), 1099);
    EXPECT_EQ(book.ownerOf("N1000"), std::nullopt);
    EXPECT_EQ(book.ownerOf("SEVENCH"), std::nullopt);
}

// The plain names: a letter and at most five base-36 digits, never more than six characters.
TEST(ImportNameBook, PlainNamesKeepToSixCharacters) {
    constexpr long long kPerLetter = 36LL * 36 * 36 * 36 * 36;
    const std::pair<long long, const char*> rows[] = {
        {1, "G1"},          {9, "G9"},          {10, "GA"},     {35, "GZ"},          {36, "G10"},
        {99999, "G255R"},   {100000, "G255S"},  {kPerLetter - 1, "GZZZZZ"},          {kPerLetter, "H0"},
        {kPerLetter + 1, "H1"}, {20 * kPerLetter - 1, "ZZZZZZ"},
    };
    for (const auto& [number, name] : rows) EXPECT_EQ(FallbackName(number), name) << number;
}

// A name the source holds already, in any case, is passed over; a suffix keeps its place.
TEST(ImportNameBook, TakenNamesArePassedOverWhateverTheirCase) {
    struct Case {
        std::vector<std::string> taken;
        const char* wanted;
        const char* suffix;
        std::vector<std::string> made;
    };
    const Case cases[] = {
        {{"abcdef", "ABCDE1"}, "ABCDEFGH", "", {"ABCDE2", "ABCDE3"}},
        {{}, "LIST", "P1", {"LISTP1", "LIS1P1", "LIS2P1"}},
        {{"LIS1P1"}, "LIST", "P1", {"LISTP1", "LIS2P1"}},
        {{}, "X", "P12345", {"G1", "G2"}},      // a suffix of six leaves no room
        {{"G1"}, "1ABC", "", {"G2", "G3"}},     // a leading digit cannot start a name
        {{}, "CONT", "", {"CONT", "CONT1", "CONT2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        ImportNameBook book;
        constexpr NameOwner kTaken = 1;
        constexpr NameOwner kMade = 2;
        for (const std::string& name : c.taken) ASSERT_TRUE(book.claim(name, kTaken));
        std::vector<std::string> made;
        for (std::size_t i = 0; i < c.made.size(); ++i) made.push_back(book.make(c.wanted, c.suffix, kMade));
        EXPECT_EQ(made, c.made);
        for (const std::string& name : made) EXPECT_EQ(book.ownerOf(name), kMade);
        for (const std::string& name : c.taken) EXPECT_EQ(book.ownerOf(NameKey(name)), kTaken);
        EXPECT_EQ(book.ownerOf("NOSUCH"), std::nullopt);
    }
}

// Two wanted names that share their first six characters share their counters too.
TEST(ImportNameBook, NamesSharingTheirFirstSixCharactersNeverMeet) {
    ImportNameBook book;
    EXPECT_EQ(book.make("COUNTER1", {}, 0), "COUNTE");
    EXPECT_EQ(book.make("COUNTER2", {}, 1), "COUNT1");
    EXPECT_EQ(book.make("counterX", {}, 2), "count2");
    EXPECT_TRUE(book.claim("COUNT3", 3));
    EXPECT_FALSE(book.claim("count3", 4));
    EXPECT_EQ(book.make("COUNTERY", {}, 5), "COUNT4");
    EXPECT_EQ(book.ownerOf("Count3"), 3);
}

}  // namespace
}  // namespace hc11
