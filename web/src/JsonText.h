// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON writer for the updates the page reads. Core texts are Latin-1 bytes; every
// byte outside printable ASCII is written as a \u escape, so the page reads each byte as
// the character of that code, as the desktop front end does.

#include <cstdint>
#include <string>
#include <string_view>

namespace hc11::web {

class JsonText {
public:
    JsonText& beginObject() { separate(); out_ += '{'; first_ = true; return *this; }
    JsonText& endObject() { out_ += '}'; first_ = false; return *this; }
    JsonText& beginArray() { separate(); out_ += '['; first_ = true; return *this; }
    JsonText& endArray() { out_ += ']'; first_ = false; return *this; }
    // A member's name; its value follows.
    JsonText& key(std::string_view name);
    JsonText& value(std::string_view text);
    JsonText& value(const char* text) { return value(std::string_view(text)); }
    JsonText& value(std::int64_t number);
    JsonText& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonText& value(double number);
    JsonText& value(bool flag);

    // A value written elsewhere, as it is.
    JsonText& raw(std::string_view json) { separate(); out_ += json; return *this; }

    template <typename T>
    JsonText& member(std::string_view name, const T& v) { key(name); return value(v); }

    const std::string& text() const { return out_; }
    bool empty() const { return out_.empty(); }
    void clear() { out_.clear(); first_ = true; afterKey_ = false; }

private:
    void separate();
    void quoted(std::string_view text);

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace hc11::web
