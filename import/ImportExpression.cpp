// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportExpression.h"

#include <cstdlib>
#include <iterator>

#include "numtext/NumberText.h"

namespace hc11 {

namespace {

// Far beyond any 16-bit value; keeps the arithmetic away from overflow.
constexpr std::int64_t kLargest = std::int64_t{1} << 40;
// Parentheses and signs nested deeper than any source needs stop the reading.
constexpr int kMaxDepth = 64;

// Plain range tests accept every char value, where the <cctype> functions are undefined for
// negative ones.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A digit's value in `base`, or -1 when the character is no digit of it.
int digitIn(char c, int base) {
    // The test has only an upper bound, so a negative result of HexDigitValue passes through as it
    // is. In base 8, '7' gives 7 and '9' gives -1.
    const int v = HexDigitValue(c);
    return v < base ? v : -1;
}

// Recursive descent over one operand: expression() enters binary() at the loosest level, which
// works down to unary() and primary(), and at_ moves forward as text is consumed. An empty
// optional means failure and unwinds through every caller, while the message waits in result_. The
// text and the lookup are held by view and reference, so both must outlive the object. run() moves
// result_ out, so an Evaluator serves for one run.
class Evaluator {
public:
    Evaluator(std::string_view text, const NameLookup& lookup, std::optional<std::int64_t> location)
        : text_(text), lookup_(lookup), location_(location) {}

    ExpressionValue run() {
        skipBlanks();
        if (at_ == text_.size()) return failed("the operand is missing");
        const std::size_t namesBefore = result_.names.size();
        const std::optional<std::int64_t> value = expression();
        skipBlanks();
        // A readable start is not enough: in "1 2" the value 1 is complete, but the 2 left over
        // fails the whole operand.
        if (value && at_ < text_.size()) return failed("cannot read \"" + std::string(text_) + "\"");
        // The names read before the failure stay in the result, next to the message.
        if (!value) return std::move(result_);
        result_.value = *value;
        // True for a name standing alone, also in parentheses, as in "(FOO)". A sign, an operator,
        // a number or a character clears bare_, so "+FOO" and "FOO+0" are not bare.
        result_.bareName = bare_ && result_.names.size() == namesBefore + 1;
        return std::move(result_);
    }

private:
    // Ends the run with a whole result, where fail() gives the parsing methods an empty optional
    // to pass up.
    ExpressionValue failed(std::string why) {
        if (result_.error.empty()) result_.error = std::move(why);
        result_.value.reset();
        return std::move(result_);
    }
    std::optional<std::int64_t> fail(std::string why) {
        // The first message stays, since it is the one closest to the cause.
        if (result_.error.empty()) result_.error = std::move(why);
        return std::nullopt;
    }

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<std::int64_t> checked(std::int64_t v) {
        if (v > kLargest || v < -kLargest) return fail("the value is too large");
        return v;
    }

    std::optional<std::int64_t> expression() { return binary(0); }

    // Binary operators by level, the loosest first, as C and most Motorola-syntax cross
    // assemblers bind them: | then ^ then & then the shifts, + and -, * and /; above the
    // last level come the unary ones. Within a level, left to right.
    static constexpr std::string_view kLevels[][2] = {{"|"}, {"^"}, {"&"}, {"<<", ">>"}, {"+", "-"}, {"*", "/"}};

    // The operator of `level` at the reading position, or empty.
    std::string_view operatorAt(std::size_t level) {
        skipBlanks();
        for (std::string_view op : kLevels[level])
            if (!op.empty() && text_.substr(at_, op.size()) == op) return op;
        return {};
    }

    std::optional<std::int64_t> binary(std::size_t level) {
        // Past the tightest level there are no binary operators left, so an operand with its signs
        // is read.
        if (level == std::size(kLevels)) return unary();
        std::optional<std::int64_t> left = binary(level + 1);
        // Folds to the left: "8-3-2" makes 5, then 3. The right side is read one level tighter, so
        // it cannot take the second minus for itself. A failed apply() empties left, which also
        // ends the loop.
        while (left) {
            const std::string_view op = operatorAt(level);
            if (op.empty()) break;
            at_ += op.size();
            bare_ = false;
            const std::optional<std::int64_t> right = binary(level + 1);
            if (!right) return std::nullopt;
            left = apply(op, *left, *right);
        }
        return left;
    }

    std::optional<std::int64_t> apply(std::string_view op, std::int64_t left, std::int64_t right) {
        switch (op.front()) {
            case '+': return checked(left + right);
            case '-': return checked(left - right);
            // Dividing the limit by the left side tests the product without computing it: with
            // 2^30 on the left, the right side may go up to 2^10. Zero on the left is let through
            // first, as it cannot be a divisor.
            case '*':
                // Each side is within the limit; their product may not even fit 64 bits.
                if (left != 0 && std::llabs(right) > kLargest / std::llabs(left)) return fail("the value is too large");
                return left * right;
            case '&': return left & right;
            case '|': return left | right;
            case '^': return left ^ right;
            case '<':
            case '>':
                // Shifts past 16 bits leave nothing of a 16-bit value.
                if (right < 0 || right > 40) return fail("cannot shift by " + std::to_string(right));
                if (op.front() == '>') return left >> right;
                // The limit is shifted down instead of the value up, so nothing overflows: for a
                // shift by 40 the bound is 1. The multiplication below also serves negative
                // values, so -1<<4 gives -16.
                if (std::llabs(left) > (kLargest >> right)) return fail("the value is too large");
                return left * (std::int64_t{1} << right);
            default: break;
        }
        // Only "/" gets here, as the other operators return inside the switch. The quotient is cut
        // towards zero: -7/2 gives -3.
        if (right == 0) return fail("division by zero");
        return left / right;
    }

    // Signs and parentheses both recurse through here, so this one counter bounds the stack for
    // either. It goes down again on the way out and so measures nesting, not the number of
    // operands.
    std::optional<std::int64_t> unary() {
        if (++depth_ > kMaxDepth) return fail("\"" + std::string(text_) + "\" is nested too deeply");
        std::optional<std::int64_t> value = signedPrimary();
        --depth_;
        return value;
    }

    std::optional<std::int64_t> signedPrimary() {
        if (take('-')) {
            bare_ = false;
            // Going back to unary() allows stacked signs, such as "-~0", which gives 1. The sign
            // binds before any binary operator, so "-2*3" is (-2)*3.
            const std::optional<std::int64_t> v = unary();
            return v ? std::optional<std::int64_t>(-*v) : std::nullopt;
        }
        if (take('+')) {
            bare_ = false;
            return unary();
        }
        if (take('~')) {
            bare_ = false;
            const std::optional<std::int64_t> v = unary();
            return v ? std::optional<std::int64_t>(~*v) : std::nullopt;
        }
        return primary();
    }

    std::optional<std::int64_t> primary() {
        skipBlanks();
        if (at_ == text_.size()) return fail("a value is missing in \"" + std::string(text_) + "\"");
        const char c = text_[at_];
        if (c == '(') {
            ++at_;
            const std::optional<std::int64_t> v = expression();
            if (!v) return std::nullopt;
            if (!take(')')) return fail("a \")\" is missing in \"" + std::string(text_) + "\"");
            return v;
        }
        // Reached only where a value is expected, so "*" is the location here and multiplication
        // in binary(): "2**" is twice the location.
        if (c == '*') {
            ++at_;
            bare_ = false;
            if (!location_) return fail("\"*\" stands for an address of a program line, and lines have none");
            return *location_;
        }
        if (c == '\'' || c == '"') {
            bare_ = false;
            if (at_ + 1 >= text_.size()) return fail(std::string("a character is missing after \"") + c + "\"");
            // Unsigned, so that a character above $7F gives 128 to 255 and not a negative value.
            const auto code = static_cast<unsigned char>(text_[at_ + 1]);
            at_ += 2;
            // The closing quote is optional: both 'A and 'A' give 65.
            if (at_ < text_.size() && text_[at_] == c) ++at_;
            return code;
        }
        // As with "*", the position decides: in "5&&H0F" the first "&" is taken by binary() and
        // the second starts the number, giving 5 & 15 = 5.
        if (c == '&') {
            // "&" before digits is decimal; "&H" is hexadecimal, as this system writes it.
            if (at_ + 1 < text_.size() && (text_[at_ + 1] == 'H' || text_[at_ + 1] == 'h')) {
                ++at_;
                return prefixed(16);
            }
            return prefixed(10);
        }
        if (c == '$') return prefixed(16);
        if (c == '%') return prefixed(2);
        if (c == '@') return prefixed(8);
        if (isDigit(c)) return number();
        if (StartsSourceName(c)) return name();
        return fail("cannot read \"" + std::string(text_) + "\"");
    }

    std::optional<std::int64_t> digits(std::string_view run, int base) {
        if (run.empty()) return fail("digits are missing in \"" + std::string(text_) + "\"");
        std::int64_t value = 0;
        for (char d : run) {
            const int v = digitIn(d, base);
            if (v < 0) return fail("\"" + std::string(run) + "\" is not a number");
            value = value * base + v;
            // Tested after each digit, so value never exceeds the limit before the next
            // multiplication, and a long run of digits cannot overflow.
            if (value > kLargest) return fail("the value is too large");
        }
        return value;
    }

    std::optional<std::int64_t> prefixed(int base) {
        bare_ = false;
        // Steps over the prefix character, or over the H of "&H", whose "&" the caller has already
        // passed.
        const std::size_t start = ++at_;
        while (at_ < text_.size() && digitIn(text_[at_], base) >= 0) ++at_;
        return digits(text_.substr(start, at_ - start), base);
    }

    // Decimal, "0x1F" or "1FH"; or a defined name that starts with a digit.
    std::optional<std::int64_t> number() {
        std::size_t end = at_;
        while (end < text_.size() && ContinuesSourceName(text_[end])) ++end;
        // Names go first, so a symbol defined as "10H" wins over the number 16. Any kind but
        // Undefined counts, even a name without a value yet, which then fails in name() instead of
        // being read as a number. at_ has not moved, so name() starts at the first digit.
        if (lookup_(text_.substr(at_, end - at_)).kind != NameValue::Kind::Undefined) return name();
        bare_ = false;
        const std::size_t start = at_;
        while (at_ < text_.size() && (isDigit(text_[at_]) || isLetter(text_[at_]))) ++at_;
        const std::string_view run = text_.substr(start, at_ - start);
        // Must come before the suffix test: the last letter of "0x1B" or "0x1D" is a hexadecimal
        // digit, not a mark of the base.
        if (run.size() > 2 && run[0] == '0' && (run[1] == 'x' || run[1] == 'X')) return digits(run.substr(2), 16);
        const std::string_view body = run.substr(0, run.size() - 1);
        // Only the last character chooses the base, so "1BH" is hexadecimal 27 in spite of its B.
        switch (run.back()) {
            case 'H': case 'h': return digits(body, 16);
            case 'Q': case 'q': case 'O': case 'o': return digits(body, 8);
            case 'D': case 'd': return digits(body, 10);
            case 'B': case 'b':
                // "101B" is binary; "0B" and the like too, as no decimal number ends in a letter.
                if (!body.empty()) return digits(body, 2);
                break;
            default: break;
        }
        return digits(run, 10);
    }

    std::optional<std::int64_t> name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && ContinuesSourceName(text_[at_])) ++at_;
        const std::string_view written = text_.substr(start, at_ - start);
        // Recorded before the lookup, so that a name that fails is in the list too. Repeated names
        // are listed each time.
        result_.names.emplace_back(written);
        const NameValue found = lookup_(written);
        switch (found.kind) {
            case NameValue::Kind::Value: return found.value;
            case NameValue::Kind::Line:
                return fail(std::string(written) + " names a program line, and lines have no address");
            case NameValue::Kind::NoValueYet: return fail(std::string(written) + " has no value");
            case NameValue::Kind::Undefined: break;
        }
        return fail(std::string(written) + " is not defined");
    }

    std::string_view text_;
    const NameLookup& lookup_;
    std::optional<std::int64_t> location_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool bare_ = true;
    ExpressionValue result_;
};

}  // namespace

ExpressionValue EvaluateExpression(std::string_view text, const NameLookup& lookup,
                                   std::optional<std::int64_t> location) {
    return Evaluator(text, lookup, location).run();
}

// Scans without evaluating, so it needs no lookup and cannot fail. Names come in order of
// appearance, repeats included; the FF of "$FF" and the H of "1FH" are passed over as parts of
// numbers.
std::vector<std::string> NamesIn(std::string_view text) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = text.find(c, i + 1);
            // A double quote skips to its partner, so words inside a string are not listed. A
            // single quote, or a double one without a partner, covers just one character. The
            // index may end one past the text, which the loop conditions allow for.
            i = (close == std::string_view::npos || c == '\'') ? i + 2 : close + 1;
            if (c == '\'' && i < text.size() && text[i] == '\'') ++i;
        } else if (c == '$' || c == '%' || c == '@' || c == '&' || isDigit(c)) {
            ++i;
            while (i < text.size() && (isDigit(text[i]) || isLetter(text[i]))) ++i;
        } else if (StartsSourceName(c)) {
            const std::size_t start = i;
            while (i < text.size() && ContinuesSourceName(text[i])) ++i;
            names.emplace_back(text.substr(start, i - start));
        } else {
            ++i;
        }
    }
    return names;
}

// Evaluator and NamesIn share these two tests and so agree on where a name ends. A dot belongs to
// the name, so "A.B" is a single one.
bool StartsSourceName(char c) { return isLetter(c) || c == '_' || c == '.'; }
bool ContinuesSourceName(char c) { return StartsSourceName(c) || isDigit(c); }

}  // namespace hc11
