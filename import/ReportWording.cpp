// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ReportWording.h"

#include <algorithm>

#include "import/ImportMessages.h"

namespace hc11 {

ReportWording::ReportWording(std::string text) {
    // Texts built piece by piece keep up to twice their length.
    text.shrink_to_fit();
    parts_ = std::move(text);
}

std::string ReportWording::rendered(Kind kind, std::string_view name, bool used, std::string_view written,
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

ReportWording ReportWording::named(Kind kind, std::string_view name, bool used, std::string_view written,
                                   std::string_view cutTakenBy) {
    Named parts;
    if (name.size() > parts.name.size())
        return ReportWording(rendered(kind, name, used, written, cutTakenBy));
    parts.kind = kind;
    parts.used = used;
    parts.written = written;
    parts.cutTakenBy = cutTakenBy;
    std::copy(name.begin(), name.end(), parts.name.begin());
    parts.nameLength = static_cast<std::uint8_t>(name.size());
    ReportWording wording;
    wording.parts_ = parts;
    return wording;
}

ReportWording ReportWording::renamed(std::string_view written, std::string_view name, std::string_view cutTakenBy) {
    return named(Kind::Renamed, name, false, written, cutTakenBy);
}

ReportWording ReportWording::equatesFull(std::string_view name, bool used) { return named(Kind::EquatesFull, name, used); }

ReportWording ReportWording::labelsFull(std::string_view name, bool used) { return named(Kind::LabelsFull, name, used); }

std::string ReportWording::text() const {
    if (const std::string* text = std::get_if<std::string>(&parts_)) return *text;
    const Named& n = std::get<Named>(parts_);
    return rendered(n.kind, n.nameText(), n.used, n.written, n.cutTakenBy);
}

}  // namespace hc11
