// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace hc11::fuzz {

void FailInvariant(const char* condition, const std::string& detail, const char* file, int line) {
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n  %s\n", file, line, condition, detail.c_str());
    // Flushed by hand because abort need not flush open streams and runs no destructors, so the
    // message could be lost.
    std::fflush(stderr);
    std::abort();
}

}  // namespace hc11::fuzz
