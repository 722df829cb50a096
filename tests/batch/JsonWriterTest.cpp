// SPDX-License-Identifier: GPL-3.0-or-later
// The result's text written piece by piece must read exactly as the same value dumped whole,
// and the same calls building a Json must build that value.

#include <gtest/gtest.h>

#include <sstream>

#include "batch/JsonWriter.h"

namespace hc11::batch {
namespace {

// Writes `value` through a writer: objects and arrays opened and closed by it, at every
// depth, whole numbers as numbers, and everything else as a whole value.
template <typename Out>
void write(Out& out, const Json& value) {
    if (value.is_object()) {
        out.beginObject();
        for (const auto& [name, member] : value.items()) {
            out.key(name);
            write(out, member);
        }
        out.endObject();
    } else if (value.is_array()) {
        out.beginArray();
        for (const Json& element : value) write(out, element);
        out.endArray();
    } else if (value.is_number_integer()) {
        out.number(value.get<long long>());
    } else {
        out.value(value);
    }
}

TEST(JsonWriter, WritesWhatADumpOfTheWholeValueGives) {
    const Json values[] = {
        Json::object(),
        Json::array(),
        Json("a \"quoted\" \\ text\r\n\t\x01 and \xc3\xa9"),
        Json::parse(R"({"registers":{"A":18,"B":-1},"lines":["  LDAA #$12",""],"labels":[],"equates":{},)"
                    R"("run":{"lines":9007199254740993,"ended":"done"},)"
                    R"("load_report":[{"line":1,"text":"x","what":"y","instruction_line":-1},{}],)"
                    R"("deep":[[[]],[{"a":[1,[2,{}]]}]],"ratio":0.5,"yes":true,"none":null,)"
                    R"("widest":[0,-9223372036854775808,9223372036854775807,2147483647,-2147483648]})"),
    };
    for (const Json& value : values) {
        for (const bool pretty : {false, true}) {
            SCOPED_TRACE(value.dump() + (pretty ? " (pretty)" : ""));
            std::string text;
            JsonWriter out(text, pretty);
            write(out, value);
            EXPECT_EQ(text, value.dump(pretty ? 2 : -1));
        }
        Json built;
        JsonTreeWriter tree(built);
        write(tree, value);
        EXPECT_EQ(built.dump(), value.dump()) << "built as a Json";
    }
}

// Members of a small object, and whole values inside the writer's own containers, take its
// indentation.
TEST(JsonWriter, WholeValuesInsideTakeTheIndentationOfTheirPlace) {
    const Json member = Json::parse(R"({"kind":"message","text":"Done"})");
    Json whole = Json::object();
    whole["file"] = "a.a11";
    whole["messages"] = Json::array({member, member});
    whole["error"] = "none";
    for (const bool pretty : {false, true}) {
        std::string text;
        JsonWriter out(text, pretty);
        out.beginObject();
        out.members(Json::parse(R"({"file":"a.a11"})"));
        out.key("messages");
        out.value(Json::array({member, member}));
        out.members(Json::parse(R"({"error":"none"})"));
        out.endObject();
        EXPECT_EQ(text, whole.dump(pretty ? 2 : -1));
    }
}

// A name that is not UTF-8 is written with U+FFFD, as the whole dump would be asked to.
TEST(JsonWriter, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
    std::string text;
    JsonWriter out(text, false);
    out.beginObject();
    out.key("file");
    out.value(Json("bad\xff.a11"));
    out.endObject();
    EXPECT_EQ(text, "{\"file\":\"bad\xef\xbf\xbd.a11\"}");
}

// A program text is written straight from its bytes, each the character of its code: every
// byte, the escapes' edges (below a space, quote, backslash, DEL, the first byte above $7F),
// alone and among plain text, as a member's name and as an element, must read as the dump.
TEST(JsonWriter, ProgramTextsReadAsTheirDumpWouldForEveryByte) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
    const std::string texts[] = {"", everyByte, "       LDAA    #$12          0    0    0   -1 ", "a\"b\\c",
                                 "\x1f", " \x7f ", "\x80", "\xff", std::string("nul\0inside", 11), "\r\n\t\b\f"};
    for (const std::string& bytes : texts) {
        SCOPED_TRACE(Json(TextOf(bytes)).dump());
        const std::string dumped = Json(TextOf(bytes)).dump();
        std::string quoted;
        AppendQuotedText(quoted, bytes);
        EXPECT_EQ(quoted, dumped);
        for (const bool pretty : {false, true}) {
            Json whole = Json::object();
            whole["lines"] = Json::array({TextOf(bytes), TextOf(bytes)});
            std::string text;
            JsonWriter out(text, pretty);
            out.beginObject();
            out.key("lines");
            out.beginArray();
            out.text(bytes);
            out.text(bytes);
            out.endArray();
            out.endObject();
            EXPECT_EQ(text, whole.dump(pretty ? 2 : -1));
        }
    }
    // A name beyond ASCII is no program text: it is read as UTF-8, as the dump reads it.
    std::string text;
    JsonWriter out(text, false);
    out.beginObject();
    out.key("caf\xc3\xa9");
    out.value(1);
    out.endObject();
    EXPECT_EQ(text, "{\"caf\xc3\xa9\":1}");
}

// Printing as it goes: the stream gets the whole text in order, and the string keeps only
// what is not printed yet, however long the text.
TEST(JsonWriter, PrintsAsItGoesAndHoldsLittle) {
    std::ostringstream printed;
    std::string held;
    JsonWriter out(held, false, &printed);
    Json whole = Json::array();
    std::size_t mostHeld = 0;
    out.beginArray();
    for (int i = 0; i < 20000; ++i) {
        const std::string line = "        LDAA  #$" + std::to_string(i);
        out.text(line);
        whole.push_back(line);
        mostHeld = std::max(mostHeld, held.size());
    }
    out.endArray();
    out.finish();
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(printed.str(), whole.dump());
    EXPECT_LT(mostHeld, printed.str().size() / 4) << "the text was held, not printed";
}

}  // namespace
}  // namespace hc11::batch
