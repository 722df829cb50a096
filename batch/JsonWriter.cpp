// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/JsonWriter.h"

#include "numtext/NumberText.h"

namespace hc11::batch {

namespace {
constexpr int kIndent = 2;
constexpr std::size_t kPrintAbove = 1 << 16;

// The escape Json::dump writes for a character below a space, quote or backslash; 0 for none
// but \u00XX.
char shortEscape(unsigned char c) {
    switch (c) {
        case '\b': return 'b';
        case '\t': return 't';
        case '\n': return 'n';
        case '\f': return 'f';
        case '\r': return 'r';
        case '"': return '"';
        case '\\': return '\\';
        default: return 0;
    }
}

bool isPlainAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}
}  // namespace

// Runs of plain characters are appended whole; a program line is mostly one run.
void AppendQuotedText(std::string& out, std::string_view bytes) {
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte < 0x80) continue;
        out.append(bytes, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (byte >= 0x80) {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        } else if (const char escape = shortEscape(byte)) {
            out += '\\';
            out += escape;
        } else {
            out += "\\u00";
            AppendHex(out, byte, 2);
        }
    }
    out.append(bytes, plainFrom, bytes.size() - plainFrom);
    out += '"';
}

void JsonWriter::printSome() {
    if (printTo_ == nullptr || out_.size() < kPrintAbove) return;
    finish();
}

void JsonWriter::finish() {
    if (printTo_ == nullptr) return;
    printTo_->write(out_.data(), static_cast<std::streamsize>(out_.size()));
    out_.clear();
}

void JsonWriter::newLine(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * kIndent, ' ');
}

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasElements_.empty()) return;
    if (hasElements_.back()) out_ += ',';
    hasElements_.back() = true;
    if (pretty_) newLine(hasElements_.size());
}

void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    hasElements_.push_back(false);
}

void JsonWriter::close(char bracket) {
    const bool had = hasElements_.back();
    hasElements_.pop_back();
    if (pretty_ && had) newLine(hasElements_.size());
    out_ += bracket;
    printSome();
}

// Names of files come from the command line as they are; a byte that is not UTF-8 is shown
// as U+FFFD rather than refused. A value written inside others takes their indentation.
void JsonWriter::dumped(const Json& value) {
    const std::string text = value.dump(pretty_ ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
    if (!pretty_ || hasElements_.empty()) {
        out_ += text;
        return;
    }
    // Line breaks come only from the layout: strings carry theirs escaped.
    const std::string indent(hasElements_.size() * kIndent, ' ');
    for (const char c : text) {
        out_ += c;
        if (c == '\n') out_ += indent;
    }
}

void JsonWriter::key(std::string_view name) {
    separate();
    // Plain ASCII reads the same as bytes or as UTF-8; other names keep the dump's handling.
    if (isPlainAscii(name)) {
        AppendQuotedText(out_, name);
    } else {
        dumped(Json(std::string(name)));
    }
    out_ += pretty_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::value(const Json& value) {
    separate();
    dumped(value);
    printSome();
}

void JsonWriter::text(std::string_view bytes) {
    separate();
    AppendQuotedText(out_, bytes);
    printSome();
}

void JsonWriter::number(long long value) {
    separate();
    out_ += std::to_string(value);
    printSome();
}

void JsonWriter::members(const Json& object) {
    for (const auto& [name, member] : object.items()) {
        key(name);
        value(member);
    }
}

Json& JsonTreeWriter::place(Json value) {
    if (open_.empty()) return root_ = std::move(value);
    Json& container = *open_.back();
    if (container.is_object()) return container[key_] = std::move(value);
    container.push_back(std::move(value));
    return container.back();
}

void JsonTreeWriter::members(const Json& object) {
    for (const auto& [name, member] : object.items()) {
        key(name);
        value(member);
    }
}

}  // namespace hc11::batch
