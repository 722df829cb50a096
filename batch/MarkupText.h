// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text made safe for an HTML page or an XML file, in element content and in quoted
// attributes alike: the markup characters as references, a control character as its Unicode
// picture (XML has no way to hold most of them), and a byte that is not UTF-8 (a file's
// name, say) as U+FFFD.

#include <string>
#include <string_view>

namespace hc11::batch {

std::string MarkupText(std::string_view text);

}  // namespace hc11::batch
