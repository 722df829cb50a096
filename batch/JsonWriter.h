// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON text written piece by piece into a string, laid out exactly as Json::dump lays out
// the same value (compact, or indented by two), so that a result with a million lines never
// stands as a tree beside its text: the long arrays are written element by element, and
// only small values go through a Json.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/StateJson.h"

namespace hc11::batch {

class JsonWriter {
public:
    // The text goes into `out`; with `printTo`, it goes on to that stream a piece at a time
    // and `out` only holds what is not printed yet (finish() prints the rest).
    JsonWriter(std::string& out, bool pretty, std::ostream* printTo = nullptr)
        : out_(out), pretty_(pretty), printTo_(printTo) {}
    void finish();

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next member's name, inside an object.
    void key(std::string_view name);
    // A whole value: an array element, a member's value, or the document.
    void value(const Json& value);
    // A program text (bytes) as a string value, as TextOf makes it, written straight in.
    void text(std::string_view bytes);
    // A whole number, as the dump writes it.
    void number(long long value);
    // Every member of a small object, in its order.
    void members(const Json& object);

private:
    void open(char bracket);
    void close(char bracket);
    // What goes before a value: the comma and line break of an element, nothing after a key.
    void separate();
    void newLine(std::size_t depth);
    void dumped(const Json& value);
    void printSome();

    std::string& out_;
    bool pretty_;
    std::ostream* printTo_;
    bool afterKey_ = false;
    std::vector<bool> hasElements_;  // one per open object or array
};

// `bytes`, each a character of its code as TextOf reads them, as the quoted JSON string
// Json::dump writes for TextOf(bytes), appended to `out`.
void AppendQuotedText(std::string& out, std::string_view bytes);

// The same calls building a Json instead, for a caller that reads the result as a value.
class JsonTreeWriter {
public:
    explicit JsonTreeWriter(Json& root) : root_(root) {}

    void beginObject() { open(Json::object()); }
    void endObject() { open_.pop_back(); }
    void beginArray() { open(Json::array()); }
    void endArray() { open_.pop_back(); }
    void key(std::string_view name) { key_ = name; }
    void value(const Json& value) { place(value); }
    void text(std::string_view bytes) { place(Json(TextOf(bytes))); }
    void number(long long value) { place(Json(value)); }
    void members(const Json& object);
    void finish() {}

private:
    Json& place(Json value);
    void open(Json container) { open_.push_back(&place(std::move(container))); }

    Json& root_;
    std::vector<Json*> open_;  // only the innermost grows, so the outer ones stay put
    std::string key_;
};

}  // namespace hc11::batch
