// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "controls/Buttons.h"
#include "controls/ListBox.h"
#include "controls/Signal.h"
#include "controls/TextBox.h"

namespace hc11 {
namespace {

TEST(ListBoxModel, SelectionStaysOnItsItemAcrossInsertsAndRemoves) {
    ListBox list;
    for (const char* text : {"a", "b", "c"}) list.addItem(text);
    list.setListIndex(1);
    // The selection follows the item, not the position: b moves from 1 to 2 with this insert and
    // back to 1 with the removal. Removing b itself leaves -1 instead of choosing a neighbour.
    list.addItem("new", 0);  // before the selection
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.list(2), "b");
    list.removeItem(0);  // before the selection
    EXPECT_EQ(list.listIndex(), 1);
    list.removeItem(1);  // the selected item itself
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.listCount(), 2);
}

TEST(ListBoxModel, ReportsWhichItemChanged) {
    ListBox list;
    std::vector<std::pair<ListChange::Kind, int>> seen;
    list.itemsChanged.connect([&](const ListChange& c) { seen.emplace_back(c.kind, c.index); });
    list.addItem("a");
    list.addItem("b", 0);
    list.setList(1, "A");
    list.setList(1, "A");  // unchanged text: no notice
    list.removeItem(0);
    list.clear();
    using K = ListChange::Kind;
    // The second insert goes to the front and makes the list b, a, so the replacement at 1 hits a.
    // A clear concerns no single item and carries -1.
    const std::vector<std::pair<K, int>> expected{{K::Inserted, 0}, {K::Inserted, 0}, {K::Replaced, 1}, {K::Removed, 0}, {K::Cleared, -1}};
    EXPECT_EQ(seen, expected);
}

// The selection's revision moves exactly when listIndex() does, however it moved; a
// watcher hears of the first move after it asked, and of no other.
TEST(ListBoxModel, SelectionRevisionMovesWithTheSelectionAndTellsOneMovePerWatch) {
    struct Step {
        const char* what;
        void (*change)(ListBox&);
        bool moves;
    };
    const Step steps[] = {
        {"select", [](ListBox& l) { l.setListIndex(2); }, true},
        {"select the same", [](ListBox& l) { l.setListIndex(2); }, false},
        {"select outside", [](ListBox& l) { l.setListIndex(9); }, false},
        {"insert after the selection", [](ListBox& l) { l.addItem("after"); }, false},
        {"insert before the selection", [](ListBox& l) { l.addItem("before", 0); }, true},
        {"replace the selected item", [](ListBox& l) { l.setList(3, "new"); }, false},
        {"remove after the selection", [](ListBox& l) { l.removeItem(4); }, false},
        {"remove before the selection", [](ListBox& l) { l.removeItem(0); }, true},
        {"remove the selected item", [](ListBox& l) { l.removeItem(2); }, true},
        {"remove with nothing selected", [](ListBox& l) { l.removeItem(0); }, false},
        {"select the last", [](ListBox& l) { l.setListIndex(l.listCount() - 1); }, true},
        {"clear with a selection", [](ListBox& l) { l.clear(); }, true},
        {"clear again", [](ListBox& l) { l.addItem("x"); l.clear(); }, false},
    };
    ListBox list;
    for (const char* text : {"a", "b", "c", "d"}) list.addItem(text);
    int told = 0;
    list.selectionRevision.changed.connect([&] { ++told; });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int indexBefore = list.listIndex();
        const unsigned long long before = list.selectionRevision.value();
        list.selectionRevision.watch();
        told = 0;
        step.change(list);
        EXPECT_EQ(list.selectionRevision.value() != before, step.moves);
        EXPECT_EQ(list.listIndex() != indexBefore, step.moves);
        EXPECT_EQ(told, step.moves ? 1 : 0);
    }
    // Unwatched, moves only count.
    list.addItem("a");
    list.addItem("b");
    told = 0;
    list.selectionRevision.watch();
    for (int i = 0; i < 10; ++i) list.setListIndex(i % 2);
    EXPECT_EQ(told, 1);
}

// Told before each change, with the items still as they were; a change that changes
// nothing is not told.
TEST(ListBoxModel, TellsOfAChangeBeforeIt) {
    ListBox list;
    std::vector<std::pair<ListChange::Kind, std::vector<std::string>>> seen;
    list.itemsChanging.connect([&](const ListChange& c) { seen.emplace_back(c.kind, list.items()); });
    list.addItem("a");
    list.addItem("b", 0);
    list.setList(1, "A");
    list.setList(1, "A");
    list.removeItem(0);
    list.removeItem(5);
    list.clear();
    list.clear();
    using K = ListChange::Kind;
    using Items = std::vector<std::string>;
    const std::vector<std::pair<K, Items>> expected{{K::Inserted, Items{}},
                                                    {K::Inserted, Items{"a"}},
                                                    {K::Replaced, Items{"b", "a"}},
                                                    {K::Removed, Items{"b", "A"}},
                                                    {K::Cleared, Items{"A"}}};
    EXPECT_EQ(seen, expected);
}

TEST(ListBoxModel, OutOfRangeAccessIsHarmless) {
    ListBox list;
    list.addItem("only");
    EXPECT_EQ(list.list(-1), "");
    EXPECT_EQ(list.list(5), "");
    list.setListIndex(3);
    EXPECT_EQ(list.listIndex(), -1);
    // Removing or replacing at a bad index does nothing, unlike the insert below, which falls back
    // to the end.
    list.removeItem(7);
    list.setList(-2, "x");
    EXPECT_EQ(list.listCount(), 1);
    list.addItem("end", 99);  // past the end: appended
    EXPECT_EQ(list.list(1), "end");
}

// Indices kept on their items: inserts at or before move them down, a removed item's index
// goes, a cleared list takes them all.
TEST(ListBoxModel, FollowedIndicesStayOnTheirItems) {
    ListBox list;
    for (const char* text : {"a", "b", "c", "d"}) list.addItem(text);
    std::vector<int> indices{0, 1, 3, -1};
    // Connected after the four inserts, so they do not shift the starting indices. An entry of -1
    // has no item and must come through each change untouched.
    list.itemsChanged.connect([&](const ListChange& c) { FollowItems(indices, c, list.listCount()); });
    list.addItem("end");  // at the end: nothing moves
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 3, -1}));
    // Index 0 lies before the insert and stays; 1 and 3 become 2 and 4.
    list.addItem("before b", 1);
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 4, -1}));
    list.setList(2, "B");
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 4, -1}));
    // The entry at 2 loses its item and turns to -1 in place, while 4 closes up to 3.
    list.removeItem(2);
    EXPECT_EQ(indices, (std::vector<int>{0, -1, 3, -1}));
    list.removeItem(0);
    EXPECT_EQ(indices, (std::vector<int>{-1, -1, 2, -1}));
    EXPECT_EQ(list.list(2), "d");
    list.clear();
    EXPECT_EQ(indices, (std::vector<int>{-1, -1, -1, -1}));
}

TEST(ListBoxModel, ADoubleClickGoesToItsHook) {
    ListBox list;
    list.userDoubleClicked(0);  // no hook: nothing
    int clicked = -1;
    list.onDblClick = [&](int index) { clicked = index; };
    // The list is empty, so this also shows that the index reaches the hook without a range check.
    list.userDoubleClicked(2);
    EXPECT_EQ(clicked, 2);
}

TEST(TextBoxModel, KeyHookCanAcceptReplaceOrSwallow) {
    TextBox box;
    box.onKeyPress = [](int& key) {
        if (key == 'A') key = 'a';       // replace
        else if (key == 'x') key = 0;    // swallow
    };
    // The hook gets the key by reference, and typeKey uses what is left there; 0 means that
    // nothing is typed.
    for (int key : {'1', 'A', 'x', '2'}) box.typeKey(key);
    EXPECT_EQ(box.text(), "1a2");
    box.typeKey(kKeyBackspace);
    EXPECT_EQ(box.text(), "1a");
}

TEST(TextBoxModel, NotifiesOnlyRealChanges) {
    TextBox box;
    int changes = 0;
    box.textChanged.connect([&] { ++changes; });
    box.setText("ab");
    box.setText("ab");
    box.setText("");
    EXPECT_EQ(changes, 2);
}

// Appending reads as setting the longer text: a change notified, the caret at the end, a
// new revision; appending nothing changes nothing.
TEST(TextBoxModel, AppendIsSettingTheLongerText) {
    TextBox box;
    int changes = 0;
    box.textChanged.connect([&] { ++changes; });
    box.setText("Hi");
    box.setCaret(0);
    const auto before = box.revision();
    box.append("A");
    EXPECT_EQ(box.text(), "HiA");
    EXPECT_EQ(box.caret(), 3u);
    EXPECT_NE(box.revision(), before);
    box.append(std::string("\x00\xff", 2));  // every byte is kept
    EXPECT_EQ(box.text(), std::string("HiA\x00\xff", 5));
    const auto after = box.revision();
    box.append("");
    EXPECT_EQ(box.revision(), after);
    EXPECT_EQ(changes, 3);
}

// A box rendering from a source adds to what it renders, and the text then stands until
// the override is cleared.
TEST(TextBoxModel, AppendToARenderedBoxOverridesTheRendering) {
    std::uint64_t source = 1;
    std::string value = "12";
    TextBox box;
    box.renderFrom([&value](std::string& out) { out = value; }, &source);
    box.append("3");
    EXPECT_EQ(box.text(), "123");
    EXPECT_TRUE(box.overridden());
    value = "45";
    ++source;
    EXPECT_EQ(box.text(), "123");
    box.clearOverride();
    EXPECT_EQ(box.text(), "45");
}

TEST(OptionGroupModel, OneMarkedAndClickOnlyOnChangeWhenSelected) {
    OptionGroup group("Option2", {"IMM", "DIR", "EXT"});
    std::vector<int> clicks;
    group.onClick = [&](int i) { clicks.push_back(i); };
    group.click(0);
    group.select(0);  // already marked: no Click
    // Selecting from code raises the click hook too, provided the mark moves.
    group.select(2);
    EXPECT_EQ(group.selected(), 2);
    EXPECT_FALSE(group[0].value());
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    EXPECT_EQ(group[1].name(), "Option2(1)");
}

}  // namespace
}  // namespace hc11

namespace hc11 {
namespace {

// Listeners that come and go must not leave the signal walking a list that only grows.
TEST(SignalModel, ListenersThatComeAndGoReuseTheirPlace) {
    Signal<int> signal;
    int kept = 0;
    signal.connect([&](int v) { kept += v; });
    std::vector<int> heard;
    for (int round = 0; round < 1000; ++round) {
        // The kept listener never leaves, so each newcomer should get place 1, freed by the round
        // before. A signal that only appended would answer 2 in the second round.
        const auto connection = signal.connect([&, round](int) { heard.push_back(round); });
        EXPECT_EQ(connection, 1u) << "round " << round;
        signal.notify(1);
        signal.disconnect(connection);
    }
    // No short-lived listener is left to hear this: kept reaches 1000 + 1 while heard stays at
    // 1000 entries.
    signal.notify(1);
    EXPECT_EQ(kept, 1001);
    EXPECT_EQ(heard.size(), 1000u);
    EXPECT_EQ(heard.back(), 999);
}

}  // namespace
}  // namespace hc11
