// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/JsonWriter.h"

namespace hc11::batch {

namespace {
constexpr int kIndent = 2;
constexpr std::size_t kPrintAbove = 1 << 16;
}  // namespace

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
    dumped(Json(std::string(name)));
    out_ += pretty_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::value(const Json& value) {
    separate();
    dumped(value);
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
