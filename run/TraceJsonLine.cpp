// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/TraceJsonLine.h"

#include "machine/RegisterNames.h"

namespace hc11 {

namespace {

void appendNumber(std::string& out, long long value) { out += std::to_string(value); }

// Turns one ISO 8859-1 byte into JSON text; the bytes with a short escape return from the switch,
// so the ranges below see only the rest.
void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    if (byte < 0x20) {
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    } else if (byte < 0x80) {
        out += static_cast<char>(byte);
    } else {
        // The byte is its own code point, so UTF-8 needs two bytes, the top two bits going into
        // the first: 0xE9 gives 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
}

void appendString(std::string& out, const std::string& bytes) {
    out += '"';
    for (const char c : bytes) appendEscaped(out, static_cast<unsigned char>(c));
    out += '"';
}

}  // namespace

void AppendTraceJsonLine(std::string& out, const TracedLine& line) {
    out += "{\"index\":";
    appendNumber(out, line.index);
    out += ",\"text\":";
    appendString(out, line.text);
    out += ",\"registers\":{";
    for (const RegisterName& r : kRegisterNames) {
        out += '"';
        out += r.name;
        out += "\":";
        appendNumber(out, line.registers[IndexOf(r.reg)]);
        // No check for the last register is needed, because PC always follows the loop.
        out += ',';
    }
    out += "\"PC\":";
    // With no line selected this writes -1.
    appendNumber(out, line.nextLine);
    out += "},\"flags\":";
    appendString(out, FlagsStringOf(line.flags));
    out += "}\n";
}

}  // namespace hc11
