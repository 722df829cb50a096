// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shown boxes as one readable text each, "[title|icon|buttons] text", so a test can compare
// a whole sequence of boxes in one assertion and a failure prints what was actually shown.

#include <string>

#include "platform/Platform.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {

std::string Describe(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons);
std::string Describe(const ShownBox& box);

}  // namespace hc11::test
