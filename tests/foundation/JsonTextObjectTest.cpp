// A map of texts written as a JSON object: the text must be what the JSON library writes, so
// that readers and files see the same bytes whichever way it was made; and a written object
// is recognised again as one that needs no rewriting.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/JsonFields.h"

namespace {

using Map = std::map<std::string, std::string>;

std::string LibraryText(const Map& map) {
    return nlohmann::json(map).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonTextObjectTest, WritesWhatTheLibraryWrites) {
    const Map cases[] = {
        {},
        {{"duration", "5"}},
        {{"status", "success"}, {"duration", "12.35"}, {"page", "lucky wheel"}},
        {{"", ""}},
        {{"quote", "say \"hi\""}},
        {{"back\\slash", "a\\b"}},
        {{"line", "one\ntwo\t\x01"}},
        {{"accent", "caf\xc3\xa9"}},
        {{"broken", "bad \xff byte"}},
        {{"key_event", "value~"}, {"a", "}"}, {"b", "{"}, {"c", ":,"}},
    };
    for (const Map& map : cases) {
        std::string out = "prefix";
        JsonFields::AppendTextObject(out, map);
        EXPECT_EQ(out, "prefix" + LibraryText(map));
    }
}

TEST(JsonTextObjectTest, RecognisesOnlyTheTextsItWouldWriteStraight) {
    struct Case {
        const char* text;
        bool plain;
    };
    const Case cases[] = {
        {R"({})", true},
        {R"({"duration":"5"})", true},
        {R"({"a":"1","b":"2"})", true},
        {R"({"b":"1","a":"2"})", false},  // not in key order
        {R"({"a":"1","a":"2"})", false},  // a key twice
        {R"({"a":1})", false},            // not a text
        {R"({"a": "1"})", false},         // not compact
        {R"({"a":"\n"})", false},         // an escape
        {R"({"a":"1",})", false},
        {R"({"a":"1")", false},
        {R"({"a")", false},
        {R"([])", false},
        {R"("a")", false},
        {"", false},
        {"{\"a\":\"\xc3\xa9\"}", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonFields::IsPlainTextObject(c.text), c.plain) << c.text;
        // Whatever it says yes to reads and writes back unchanged.
        if (c.plain) {
            EXPECT_EQ(nlohmann::json::parse(c.text).dump(), c.text);
        }
    }
}

}  // namespace
