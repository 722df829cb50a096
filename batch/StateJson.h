// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine and the window as JSON values: what a file's result and a trace line show.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/ConsolePlatform.h"

namespace hc11 {
class Machine;
class PortMap;
}

namespace hc11::batch {

using Json = nlohmann::ordered_json;

// Program text as JSON text: byte for byte, each byte the ISO 8859-1 character of its code,
// so any byte a file or OUTA holds comes through and can be had back.
std::string TextOf(std::string_view bytes);

// A, B, D, CCR, X, Y, SP and PC (the selected line, -1 for none).
Json RegistersJson(const Machine& machine, int selectedLine);
// The 512 RAM bytes as lower-case hexadecimal digits, address 0 first.
std::string RamHex(const Machine& machine);
Json BoxesJson(const std::vector<RecordedBox>& boxes);
Json BoardsJson(const PortMap& ports);

}  // namespace hc11::batch
