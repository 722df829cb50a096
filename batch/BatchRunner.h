// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs every FILE of a command line, several at a time, and prints one JSON object per
// file in the order given.

#include <ostream>

#include "batch/BatchOptions.h"

namespace hc11::batch {

// Prints the results to `out` and the failures to `err`; returns the highest exit status.
int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hc11::batch
