// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the operands of translated instructions are written: a name that carries exactly the
// value, an equate of its own for NAME+n and the like, or the number; and whether the
// simulator can hold the operand at all (the RAM, 8-bit offsets, the register's width).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "import/ImportAnalysis.h"
#include "import/ImportNames.h"

namespace hc11 {

// Whether a value fits `bits` bits, read as signed or as unsigned.
bool FitsBits(std::int64_t value, int bits);

class ImportOperands {
public:
    // Takes a line for a statement: an equate the operands add, or a note for the report.
    using LineSink = std::function<void(const ImportStatement&, std::string)>;

    ImportOperands(const ImportAnalysis& analysis, ImportNameBook& names, LineSink addEquate, LineSink note);

    struct Written {
        std::string first;   // the operand; for a byte pair the low byte's
        std::string second;  // a byte pair: the high byte's operand
        std::string error;   // why the operand cannot be written
    };
    // The operand of an instruction with an immediate, direct, extended or indexed operand.
    Written single(const ImportStatement& st);
    // ADDD and SUBD: the operands of the low byte and of the high byte.
    Written bytePair(const ImportStatement& st);

    // A name SET more than once has, from here on, this value.
    void set(const ImportSymbol& symbol, std::int64_t value) { setValues_[&symbol] = value; }
    ExpressionValue evaluate(std::string_view text, std::optional<std::int64_t> location) const;

private:
    NameValue lookup(std::string_view written) const;
    std::string valueText(const ImportStatement& st, const ExpressionValue& ev, std::string_view expression,
                          std::int64_t value, int digits);
    std::string memoryText(const ImportStatement& st, const ExpressionValue& ev, std::string_view expression,
                           std::int64_t address);
    // Where an address went with the data an ORG outside the RAM placed; none when it did
    // not move, or when the expression names the data (whose names carry the RAM address).
    std::optional<std::int64_t> movedTo(const ExpressionValue& ev, std::int64_t address) const;
    std::int64_t mapped(const ImportStatement& st, const ExpressionValue& ev, std::int64_t address);

    const ImportAnalysis& analysis_;
    ImportNameBook& names_;
    LineSink addEquate_;
    LineSink note_;
    int equateRows_ = 0;                            // rows of the equates table still free
    std::map<std::string, std::string> generated_;  // base name and value -> equate name
    std::map<const ImportSymbol*, std::int64_t> setValues_;
};

}  // namespace hc11
