// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page shows of each kind of control: one row per ControlKind, in the enum's
// order (checked when this compiles), naming the page's binder for the kind and writing
// the kind's own state after the properties every control shares.

#include <array>

#include "controls/Control.h"
#include "web/src/JsonText.h"
#include "web/src/ViewSync.h"

namespace hc11::web {

struct StateRow {
    ControlKind kind;
    const char* binder;  // the page's binder module for the kind ("" : no view of its own)
    void (*write)(ViewEntry& entry, const ViewSync& sync, JsonText& out);
};

const std::array<StateRow, kControlKindCount>& stateTable();
const StateRow& stateRow(ControlKind kind);

// Name, visibility, enabled state, geometry, font and colours.
void writeCommonState(const Control& control, JsonText& out);

}  // namespace hc11::web
