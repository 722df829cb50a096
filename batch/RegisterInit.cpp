// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/RegisterInit.h"

#include <algorithm>
#include <cctype>

#include "machine/RegisterNames.h"
#include "numtext/NumberText.h"
#include "ui/CPU_6811/Session.h"

namespace hc11::batch {

namespace {

// Reads a register list item by item, each split at its "=" into a name and a number text, and
// stops at the first item that is wrong, leaving the reason in `why`. Names are compared in upper
// case against the shared register table. The number reader checks the characters before the
// general conversion sees them, and the register's width then limits the value. Setting a register
// is a separate step that goes through the session.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool allDigits(std::string_view text, bool hex) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [hex](unsigned char c) {
        return (hex ? std::isxdigit(c) : std::isdigit(c)) != 0;
    });
}

std::optional<RegisterSetting> parseOne(std::string_view item, std::string& why) {
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
        why = "'" + std::string(item) + "' is not REG=VALUE";
        return std::nullopt;
    }
    const std::string_view name = item.substr(0, equals);
    const std::string_view text = item.substr(equals + 1);
    const std::optional<Register> reg = RegisterNamed(name);
    if (!reg) {
        why = "'" + std::string(name) + "' is not a register that can be set (A, B, D, CCR, X, Y, SP)";
        return std::nullopt;
    }
    const std::optional<std::int32_t> value = RegisterValueText(text);
    // "A=$ff" is accepted as 255, while "A=256" is refused; a 16-bit register takes values up to
    // 65535.
    const std::int32_t largest = RegisterWidth(*reg) == 8 ? 0xFF : 0xFFFF;
    if (!value || *value < 0 || *value > largest) {
        why = "'" + std::string(text) + "' for " + upper(name) + " is not a number from 0 to " +
              std::to_string(largest) + " (\"$\" hexadecimal or decimal)";
        return std::nullopt;
    }
    return RegisterSetting{*reg, *value};
}

}  // namespace

std::optional<Register> RegisterNamed(std::string_view name) {
    const std::string wanted = upper(name);
    for (const RegisterName& r : kRegisterNames) {
        if (r.name == wanted) return r.reg;
    }
    return std::nullopt;
}

std::optional<std::int32_t> RegisterValueText(std::string_view text) {
    const bool hex = text.starts_with('$') || text.starts_with("&h") || text.starts_with("&H");
    // Drops one character for "$" and two for "&h", for the digit check only; the conversion below
    // gets the text with its prefix. "$" alone leaves no digits and is refused, as is "1F" without
    // a prefix.
    const std::string_view digits = text.substr(hex ? (text[0] == '$' ? 1 : 2) : 0);
    if (!allDigits(digits, hex)) return std::nullopt;
    return ConvertNumberText(ApplyHexPrefix(text));
}

// Settings keep the order of the text, and a register named twice stays in the list twice. One bad
// item discards the whole list, and so does a trailing comma, since the empty item after it has no
// "=".
std::optional<std::vector<RegisterSetting>> ParseRegisterList(std::string_view text, std::string& why) {
    std::vector<RegisterSetting> settings;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<RegisterSetting> one = parseOne(text.substr(0, comma), why);
        if (!one) return std::nullopt;
        settings.push_back(*one);
        if (comma == std::string_view::npos) return settings;
        text.remove_prefix(comma + 1);
    }
}

// The digits are made for the register's own width, 8 or 16 bits.
void CommitRegister(Session& session, const RegisterSetting& setting) {
    session.commitRegisterHex(setting.reg, Num2HexStr(setting.value, RegisterWidth(setting.reg)));
}

}  // namespace hc11::batch
