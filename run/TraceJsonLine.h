// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A traced line as one JSON object on one line, the format of `hc11run --trace` and of the
// trace window's export: {"index":..,"text":..,"registers":{"A":..,"B":..,"D":..,"CCR":..,
// "X":..,"Y":..,"SP":..,"PC":..},"flags":".."}. The text's bytes are ISO 8859-1 characters,
// written as UTF-8; quotes, backslashes and control characters are escaped as compact JSON
// writers do (\b \t \n \f \r, else \u00xx), so the same line always gives the same bytes.

#include <string>

#include "run/TracedLine.h"

namespace hc11 {

// Appends the object and a line feed.
void AppendTraceJsonLine(std::string& out, const TracedLine& line);

}  // namespace hc11
