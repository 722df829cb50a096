// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/StateJson.h"

#include "machine/RegisterNames.h"
#include "boards/PortMap.h"
#include "machine/Machine.h"
#include "numtext/NumberText.h"

namespace hc11::batch {

// Gathers registers, RAM, recorded boxes and board outputs into JSON values or text, reading the
// machine and the ports without changing them. Text that may hold any byte passes through one
// conversion first, since a JSON string must be UTF-8: bytes below 0x80 stay as they are and the
// others become two, so 0xE9 turns into C3 A9.
std::string TextOf(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

Json RegistersJson(const Machine& machine, int selectedLine) {
    Json registers = Json::object();
    // The members keep the order they are added in, so the registers follow the table and PC comes
    // last.
    for (const RegisterName& r : kRegisterNames) registers[std::string(r.name)] = machine.reg(r.reg);
    registers["PC"] = selectedLine;
    return registers;
}

// Two digits for each byte and nothing between them, so the byte at address $40 starts at
// character 128.
std::string RamHex(const Machine& machine) {
    std::string hex;
    hex.reserve(2 * kRamSize);
    for (int address = 0; address <= kLastAddress; ++address) AppendHex(hex, machine.ram(address), 2);
    return hex;
}

Json BoxesJson(const std::vector<RecordedBox>& boxes) {
    Json list = Json::array();
    for (const RecordedBox& box : boxes) {
        Json entry = Json::object();
        const bool message = box.kind == RecordedBox::Kind::Message;
        entry["kind"] = message ? "message" : "input";
        entry["title"] = TextOf(box.title);
        entry["text"] = TextOf(box.text);
        // Only a message has an icon and buttons; an input entry leaves both members out.
        if (message) {
            entry["icon"] = IconName(box.icon);
            entry["buttons"] = ButtonsName(box.buttons);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

Json BoardsJson(const PortMap& ports) {
    Json boards = Json::object();
    boards["leds"] = ports.ledPattern();
    boards["dataout"] = TextOf(ports.dataOutText());
    boards["latched"] = ports.latchedSegments();
    return boards;
}

}  // namespace hc11::batch
