// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the page's views up to date with the window models: every control of a bound form
// gets an id the page names it by, and collect() writes what changed since the last call,
// each control as one record written by its kind's row of the state table (StateTable).
//
// A control is written again when it signalled a change, when its revision moved (boxes
// and grids that render on demand) or when its owner left a change pending (the palette).
// A list sends its item changes as they came, or its whole items past kRefillAbove of them;
// a grid sends only the cells whose text differs from what the page shows.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/Control.h"
#include "controls/Form.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "web/src/JsonText.h"

namespace hc11::web {

struct ViewEntry {
    int id = 0;
    Control* control = nullptr;
    int formId = 0;
    bool created = false;  // the page has its view
    bool dirty = true;
    unsigned long long shownRevision = ~0ULL;
    unsigned long long shownPending = ~0ULL;
    // Lists: item changes since the last collect, with the texts they carried then.
    struct HeldItem {
        ListChange change;
        std::string text;
    };
    std::vector<HeldItem> heldItems;
    bool refillItems = true;
    // The record being written carries item changes: it is sent even if it reads as the last.
    bool carriesItems = false;
    // Grids: the cell texts the page shows, of the heading rows and of the rows from
    // shownFirst to shownLast (past the end), which the page keeps.
    std::vector<std::string> shownCells;
    int shownFirst = 0, shownLast = 0;
    int shownRows = -1, shownCols = -1;
    std::vector<std::size_t> connections;
    // The record last sent: a control whose record comes out the same is not sent again.
    std::string sentRecord;
    // Lists and grids change at every line of a run and are not listened to: what the page
    // shows of them is compared at each collect instead.
    struct Seen {
        bool visible = false, enabled = false, bold = false;
        Geometry geometry;
        std::string fontName;
        double fontSize = 0;
        std::int64_t fore = 0, back = 0;
        int index = 0;
        // A list's gutter and the lines marked in it.
        int gutterWidth = 0;
        std::int64_t markColour = 0;
        std::vector<int> markedLines;
        bool operator==(const Seen&) const = default;
    };
    Seen seen;
    // Grids: the row heights and column widths the page has.
    std::vector<int> shownHeights, shownWidths;
};

class ViewSync {
public:
    static constexpr std::size_t kRefillAbove = 64;

    ViewSync();
    ~ViewSync();
    ViewSync(const ViewSync&) = delete;
    ViewSync& operator=(const ViewSync&) = delete;

    // Binds a window and every control it holds; `role` tells the page what the window is
    // ("main", "keypad", "leds", "report"). Returns the form's id.
    int bindForm(Form& form, const std::string& role);
    // Binds the menu bar of a form: the top-level menus, left to right, with their children.
    void bindMenus(int formId, const std::vector<MenuItem*>& bar);
    // Binds one more control (a timer the platform is told of) to a form, or to none (0).
    int bindControl(Control& control, int formId);

    // The control is going away: its view stays as it was and its events are ignored.
    void forget(Control& control);

    Control* control(int id) const;
    Form* form(int id) const;
    int idOf(const Control& control) const;

    // Writes every change since the last call as a JSON object; false when nothing changed.
    bool collect(JsonText& out);

private:
    ViewEntry& add(Control& control, int formId);
    void watch(ViewEntry& entry);
    void unwatch(ViewEntry& entry);
    bool due(ViewEntry& entry) const;
    JsonText record_;  // one control's record, before it is known to have changed

    std::vector<std::unique_ptr<ViewEntry>> entries_;  // by id - 1
    std::unordered_map<const Control*, int> ids_;
    struct FormBinding {
        int id;
        std::string role;
        std::vector<int> menuBar;
        bool announced = false;
    };
    std::vector<FormBinding> forms_;
    std::vector<int> frontRequests_;  // forms to bring to the front
    int focusRequest_ = 0;            // a control to give the keyboard focus
};

}  // namespace hc11::web
