// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/ViewSync.h"

#include "controls/Grid.h"
#include "controls/TextBox.h"
#include "web/src/StateTable.h"

namespace hc11::web {

namespace {

// Lists and grids are compared rather than listened to (see ViewEntry::Seen).
bool compared(const Control& control) {
    // watch and unwatch both ask this, and must get the same answer, to know whether a listener on
    // changed exists.
    return control.kind() == ControlKind::ListBox || control.kind() == ControlKind::Grid;
}

// A property of a list that the state table writes must be copied here too, or a change of it
// alone would go unnoticed. A grid adds nothing of its own, because due follows its revision, and
// a list's items come through itemsChanged.
ViewEntry::Seen seenOf(const Control& control) {
    ViewEntry::Seen seen;
    seen.visible = control.visible();
    seen.enabled = control.enabled();
    seen.bold = control.fontBold();
    seen.geometry = control.geometry();
    seen.fontName = control.fontName();
    seen.fontSize = control.fontSize();
    seen.fore = control.foreColour();
    seen.back = control.backColour();
    if (control.kind() == ControlKind::ListBox) {
        const auto& list = static_cast<const ListBox&>(control);
        seen.index = list.listIndex();
        seen.gutterWidth = list.gutterWidth();
        seen.markColour = list.markColour();
        seen.markedLines = list.markedLines();
    }
    return seen;
}

// What a control's view repaints by besides the changes it signals.
unsigned long long revisionOf(const Control& control) {
    // The kinds without a revision give a constant 0, which differs from the entry's starting
    // value once and not again.
    switch (control.kind()) {
        case ControlKind::TextBox: return static_cast<const TextBox&>(control).revision();
        case ControlKind::Grid: return static_cast<const Grid&>(control).revision();
        default: return 0;
    }
}

}  // namespace

ViewSync::ViewSync() = default;

// The controls still bound must be alive here, since unwatch reaches into them; one that goes away
// earlier has to be passed to forget first.
ViewSync::~ViewSync() {
    for (auto& entry : entries_) {
        if (entry->control != nullptr) unwatch(*entry);
    }
}

// The places in connections follow the order in which watch fills them: 0 for changed, 1 for a
// list's itemsChanged or a form's broughtToFront, 2 for focusRequested.
void ViewSync::unwatch(ViewEntry& entry) {
    {
        Control& control = *entry.control;
        auto* const e = &entry;
        if (!compared(control)) control.changed.disconnect(e->connections[0]);
        if (control.kind() == ControlKind::ListBox)
            static_cast<ListBox&>(control).itemsChanged.disconnect(e->connections[1]);
        if (control.kind() == ControlKind::Form) {
            auto& form = static_cast<Form&>(control);
            form.broughtToFront.disconnect(e->connections[1]);
            form.focusRequested.disconnect(e->connections[2]);
        }
    }
}

// The entry stays in its place with a null control, so the other ids keep their meaning and this
// one is not given out again. An unknown control is ignored.
void ViewSync::forget(Control& control) {
    const auto found = ids_.find(&control);
    if (found == ids_.end()) return;
    ViewEntry& entry = *entries_[static_cast<std::size_t>(found->second - 1)];
    unwatch(entry);
    entry.control = nullptr;
    ids_.erase(found);
}

// Binding a control twice returns the first entry, with its form unchanged. Ids count from 1,
// which leaves 0 to mean none.
ViewEntry& ViewSync::add(Control& control, int formId) {
    if (const auto found = ids_.find(&control); found != ids_.end()) return *entries_[found->second - 1];
    auto entry = std::make_unique<ViewEntry>();
    entry->id = static_cast<int>(entries_.size()) + 1;
    entry->control = &control;
    entry->formId = formId;
    ids_[&control] = entry->id;
    entries_.push_back(std::move(entry));
    // The listeners keep a pointer to the entry, which stays good as entries_ grows because the
    // vector holds owning pointers and not the entries themselves.
    watch(*entries_.back());
    return *entries_.back();
}

void ViewSync::watch(ViewEntry& entry) {
    Control& control = *entry.control;
    ViewEntry* e = &entry;
    // A compared control keeps the place of the listener, so that the places stay put.
    entry.connections.push_back(compared(control) ? ~std::size_t{0}
                                                  : control.changed.connect([e](Property) { e->dirty = true; }));
    if (control.kind() == ControlKind::ListBox) {
        auto& list = static_cast<ListBox&>(control);
        entry.connections.push_back(list.itemsChanged.connect([e, &list](const ListChange& change) {
            e->dirty = true;
            // A refill reads the whole list at the next collect, so changes before then need no
            // record.
            if (e->refillItems) return;
            // What came before a clear no longer matters; the clear itself is then held as the
            // first change.
            if (change.kind == ListChange::Kind::Cleared) {
                e->heldItems.clear();
            }
            const bool carriesText =
                change.kind == ListChange::Kind::Inserted || change.kind == ListChange::Kind::Replaced;
            // The text is copied now, because by the next collect the row may have moved or gone.
            e->heldItems.push_back({change, carriesText ? list.list(change.index) : std::string()});
            // The 65th held change drops them all in favour of a refill.
            if (e->heldItems.size() > kRefillAbove) {
                e->heldItems.clear();
                e->refillItems = true;
            }
        }));
    }
    if (control.kind() == ControlKind::Form) {
        auto& form = static_cast<Form&>(control);
        entry.connections.push_back(form.broughtToFront.connect([this, e] { frontRequests_.push_back(e->id); }));
        // Only the latest focus request is kept, while requests to come to the front queue up in
        // order.
        entry.connections.push_back(form.focusRequested.connect([this](Control& target) {
            if (const auto found = ids_.find(&target); found != ids_.end()) focusRequest_ = found->second;
        }));
    }
}

int ViewSync::bindForm(Form& form, const std::string& role) {
    ViewEntry& formEntry = add(form, 0);
    formEntry.formId = formEntry.id;
    for (Control* control : form.controls()) add(*control, formEntry.id);
    forms_.push_back(FormBinding{formEntry.id, role, {}, false});
    return formEntry.id;
}

void ViewSync::bindMenus(int formId, const std::vector<MenuItem*>& bar) {
    FormBinding* binding = nullptr;
    for (FormBinding& f : forms_) {
        if (f.id == formId) binding = &f;
    }
    if (binding == nullptr) return;
    // Children first, so that each item's record names ids the page already knows of.
    std::vector<MenuItem*> pending(bar.begin(), bar.end());
    // Goes by index because the vector grows inside the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (MenuItem* child : pending[i]->children()) pending.push_back(child);
    }
    // With File and Edit on the bar and Open under File, the order of binding is Open, Edit, File.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) add(**it, formId);
    for (MenuItem* top : bar) binding->menuBar.push_back(idOf(*top));
    // Makes the next collect write the form's record again, now with its menu bar.
    binding->announced = false;
}

int ViewSync::bindControl(Control& control, int formId) { return add(control, formId).id; }

// Gives null both for an id out of range and for a control that was forgotten.
Control* ViewSync::control(int id) const {
    if (id < 1 || id > static_cast<int>(entries_.size())) return nullptr;
    return entries_[static_cast<std::size_t>(id - 1)]->control;
}

Form* ViewSync::form(int id) const {
    Control* found = control(id);
    return found != nullptr && found->kind() == ControlKind::Form ? static_cast<Form*>(found) : nullptr;
}

int ViewSync::idOf(const Control& control) const {
    const auto found = ids_.find(&control);
    return found == ids_.end() ? 0 : found->second;
}

// Notes the new values in the entry as it compares, so asking uses the change up. There is no
// early return: a comparison passed over would report its change again at the next collect.
bool ViewSync::due(ViewEntry& entry) const {
    const Control& control = *entry.control;
    bool changed = entry.dirty || !entry.created;
    if (const unsigned long long revision = revisionOf(control); revision != entry.shownRevision) {
        entry.shownRevision = revision;
        changed = true;
    }
    if (compared(control)) {
        ViewEntry::Seen seen = seenOf(control);
        if (!(seen == entry.seen)) {
            entry.seen = std::move(seen);
            changed = true;
        }
    }
    if (const Settling* owner = control.settling()) {
        const unsigned long long pending = owner->pendingRevision();
        if (pending != entry.shownPending) {
            entry.shownPending = pending;
            changed = true;
        }
    }
    return changed;
}

// Goes through the entries in id order and builds each due record apart, copying it to out only if
// it has to be sent. The object is complete even when the result is false.
bool ViewSync::collect(JsonText& out) {
    out.clear();
    out.beginObject();
    bool any = false;
    out.key("controls").beginArray();
    for (auto& owned : entries_) {
        ViewEntry& entry = *owned;
        if (entry.control == nullptr || !due(entry)) continue;
        const Control& control = *entry.control;
        const StateRow& row = stateRow(control.kind());
        const bool creating = !entry.created;
        record_.clear();
        record_.beginObject();
        record_.member("id", entry.id);
        if (creating) {
            record_.member("kind", row.binder).member("name", control.name()).member("form", entry.formId);
            for (const FormBinding& binding : forms_) {
                if (binding.id == entry.id) record_.member("role", binding.role);
            }
            entry.created = true;
        }
        // The state settles the control before its common properties are read.
        row.write(entry, *this, record_);
        writeCommonState(control, record_);
        record_.endObject();
        // Cleared after the writing, so that signals raised by reading the state do not make the
        // control due again.
        entry.dirty = false;
        // A text changed from A to B and back between two collects sends nothing. Item changes are
        // exempt: two records that each remove row 0 read alike, yet both must reach the page.
        if (!creating && !entry.carriesItems && record_.text() == entry.sentRecord) continue;
        entry.carriesItems = false;
        entry.sentRecord = record_.text();
        out.raw(entry.sentRecord);
        any = true;
    }
    out.endArray();
    out.key("forms").beginArray();
    // The menu ids named here belong to controls whose records went out above or in an earlier
    // collect.
    for (FormBinding& binding : forms_) {
        if (binding.announced) continue;
        binding.announced = true;
        any = true;
        out.beginObject().member("id", binding.id).member("role", binding.role);
        out.key("menuBar").beginArray();
        for (int id : binding.menuBar) out.value(id);
        out.endArray().endObject();
    }
    out.endArray();
    if (!frontRequests_.empty()) {
        any = true;
        out.key("front").beginArray();
        for (int id : frontRequests_) out.value(id);
        out.endArray();
        frontRequests_.clear();
    }
    if (focusRequest_ != 0) {
        any = true;
        out.member("focus", focusRequest_);
        focusRequest_ = 0;
    }
    out.endObject();
    return any;
}

}  // namespace hc11::web
