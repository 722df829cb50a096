// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BoxDescription.h"

namespace hc11::test {

// Builds both forms through one format; a ShownBox's kind, default text and default button are
// left out, so boxes differing only there read alike.
std::string Describe(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) {
    return "[" + title + "|" + std::string(IconName(icon)) + "|" + std::string(ButtonsName(buttons)) + "] " + text;
}

std::string Describe(const ShownBox& box) { return Describe(box.text, box.title, box.icon, box.buttons); }

}  // namespace hc11::test
