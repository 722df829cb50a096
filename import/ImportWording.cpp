// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportWording.h"

#include <algorithm>

#include "import/ImportMessages.h"

namespace hc11 {

// Holds a message either as finished text or as the names it is made of, and builds the text from
// those names when it is read. The factories go through named(), which picks the form, and text()
// and take() tell the forms apart by what parts_ holds. Both forms get their words from
// rendered().
ImportWording::ImportWording(std::string text) {
    // Texts built piece by piece keep up to twice their length.
    text.shrink_to_fit();
    parts_ = std::move(text);
}

std::string ImportWording::rendered(Kind kind, std::string_view name, bool used, std::string_view written,
                                    std::string_view cutTakenBy) {
    namespace msg = import_message;
    switch (kind) {
        case Kind::Renamed:
            return msg::Renamed(written, name, ReadableName(written).substr(0, kImportNameLength), cutTakenBy);
        case Kind::EquatesFull: return msg::EquatesFull(name, used);
        case Kind::LabelsFull: return msg::LabelsFull(name, used);
    }
    return {};
}

ImportWording ImportWording::named(Kind kind, std::string_view name, bool used, std::string_view written,
                                   std::string_view cutTakenBy) {
    Named parts;
    // A name that does not fit the fixed array is worked into the text at once, so the copy below
    // stays within its bounds.
    if (name.size() > parts.name.size())
        return ImportWording(rendered(kind, name, used, written, cutTakenBy));
    parts.kind = kind;
    parts.used = used;
    parts.written = written;
    parts.cutTakenBy = cutTakenBy;
    std::copy(name.begin(), name.end(), parts.name.begin());
    parts.nameLength = static_cast<std::uint8_t>(name.size());
    ImportWording wording;
    wording.parts_ = parts;
    return wording;
}

ImportWording ImportWording::renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy) {
    return named(Kind::Renamed, name, false, written, cutTakenBy);
}

ImportWording ImportWording::equatesFull(std::string_view name, bool used) { return named(Kind::EquatesFull, name, used); }

ImportWording ImportWording::labelsFull(std::string_view name, bool used) { return named(Kind::LabelsFull, name, used); }

std::string ImportWording::text() const {
    if (const std::string* text = std::get_if<std::string>(&parts_)) return *text;
    const Named& n = std::get<Named>(parts_);
    return rendered(n.kind, n.nameText(), n.used, n.written, n.cutTakenBy);
}

std::string ImportWording::take() && {
    // Only an expiring wording gives its string away; the names form has no string to move, so
    // text() builds one.
    if (std::string* text = std::get_if<std::string>(&parts_)) return std::move(*text);
    return text();
}

}  // namespace hc11
