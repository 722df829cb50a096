// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core texts are single-byte Latin-1 strings; widgets hold QStrings.

#include <string>
#include <string_view>

#include <QString>

#include "platform/Platform.h"

namespace hc11::qt {

inline QString toQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?', which is what the core can hold.
inline std::string toCoreString(const QString& text) {
    return text.toLatin1().toStdString();
}

// The same with kMissingCharacter in place of each character beyond Latin-1, so the core
// can tell a typed "?" from a character it cannot hold.
inline std::string toCoreStringMarkingMissing(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) out += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : kMissingCharacter;
    return out;
}

// Core texts break lines with "\r\n", "\n\r", a lone "\r" or a lone "\n"; each of them
// becomes one "\n", the only break Qt's widgets and boxes understand.
QString normaliseLineBreaks(std::string_view text);

// A caption as a person reads it: "&" marks the access letter and goes, "&&" is one "&".
QString withoutAccessMarks(std::string_view caption);

}  // namespace hc11::qt
