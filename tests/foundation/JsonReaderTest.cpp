#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/JsonFields.h"
#include "protocol/JsonDepth.h"
#include "tests/support/JsonMutations.h"
#include "foundation/JsonReader.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/simdjson/SimdJsonReader.h"

namespace {

using Json = nlohmann::json;

bool LibraryAccepts(std::string_view text) { return !Json::parse(text, nullptr, false).is_discarded(); }

template <class Reader = JsonReader>
bool ReaderAccepts(std::string_view text) {
    Reader r(text);
    return r.Skip() && r.AtEnd();
}

// Both forward readers take the same calls and must give the same answers.
template <class Reader>
class JsonReaderTest : public ::testing::Test {};

struct ReaderNames {
    template <class Reader>
    static std::string GetName(int) {
        return std::is_same_v<Reader, JsonReader> ? "Scanner" : "Simdjson";
    }
};
using Readers = ::testing::Types<JsonReader, SimdJsonReader>;
TYPED_TEST_SUITE(JsonReaderTest, Readers, ReaderNames);

// The reader decides what is JSON exactly as the JSON library does: anything it lets through
// would reach the records, anything more it refused would fail good replies.
TYPED_TEST(JsonReaderTest, AcceptsExactlyWhatTheJsonLibraryAccepts) {
    const char* texts[] = {
        "{}", "[]", "0", "-0", "-", "01", "1.", ".5", "1e", "1e+", "1E-7", "-12.5e3", "1e400", "-1e400", "1e-400", "-1e-400", "0.0000e-999999999999", "1234e-330",
        "0.00000000001e-310", "1e308", "9e308", "2.5e-324",
        "18446744073709551616", "-9223372036854775809", "true", "tru", "truex", "nul", "null ",
        " \t\r\n{} ", "{} x", "", "   ", "\xEF\xBB\xBF{}", "{\"a\":1,}", "[1,]", "[,1]", "{,}",
        "{\"a\" 1}", "{\"a\":}", "{1:2}", "{\"a\":1 \"b\":2}", "[1 2]", "{\"a\":[}", "[{]}", "[1}",
        "{\"a\":1]", "\"\\u0000\"", "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83dx\"",
        "\"\\u12\"", "\"\\uZZZZ\"", "\"\\x\"", "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "\"a\tb\"", "\"a\nb\"",
        "\"\x7F\"", "\"\xC3\xA9\"", "\"\xC3\"", "\"\xC0\x80\"", "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xF0\x9F\x98\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"abc",
        "[[[[[[[[[[]]]]]]]]]]", "[[[[[[[[[[]]]]]]]]]", "{\"\\u00e9\":{\"b\":[true,false,null]}}",
        "[1,\"two\",{\"three\":3.0}]", "[-]", "[+1]", "[0x10]", "[NaN]", "[Infinity]", "/*c*/{}",
    };
    for (const char* t : texts) EXPECT_EQ(ReaderAccepts<TypeParam>(t), LibraryAccepts(t)) << t;

    // Long strings are scanned in words: a byte that matters is found at every offset.
    for (const char* special : {"\"", "\\n", "\x01", "\x1F", "\x7F", "\xC3\xA9", "\xC3", "\xFF", " "}) {
        for (size_t at = 0; at < 24; ++at) {
            std::string text = "[\"" + std::string(24, 'a') + "\"]";
            text.replace(2 + at, 1, special);
            TypeParam r(text);
            std::string decoded;
            bool read = r.BeginArray() && r.NextElement() && r.ReadString(decoded) && !r.NextElement() && r.AtEnd();
            ASSERT_EQ(read, LibraryAccepts(text)) << text;
            if (read) {
                EXPECT_EQ(decoded, Json::parse(text)[0].get<std::string>());
            }
        }
    }
}

// Mutations of a reply-shaped document (bytes changed, dropped, doubled, cut) agree too.
TYPED_TEST(JsonReaderTest, AgreesWithTheJsonLibraryOnDamagedReplies) {
    const std::string seed = Json{{"code", 0},
                                  {"message", "fine \xC3\xA9 \"quoted\""},
                                  {"data",
                                   {{"list", {{{"id", 1}, {"v", -2.5e-3}, {"s", "a\\b"}}, nullptr, true}},
                                    {"config", R"({"x":[1,2,{"y":"\u00e9"}]})"}}}}
                                 .dump();
    engine::test::JsonMutations mutations(7);
    int rejected = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = mutations.Next(seed);
        bool library = LibraryAccepts(text);
        rejected += !library;
        ASSERT_EQ(ReaderAccepts<TypeParam>(text), library) << text;
    }
    EXPECT_GT(rejected, 1000);  // the mutations do reach the error paths
}

TYPED_TEST(JsonReaderTest, DecodesStringsKeysAndNumbers) {
    TypeParam r(R"({"t\u00e9st":"a\"b\\c\/\n\ud83d\ude00","plain":-9223372036854775808,"f":2.5e2,"u":18446744073709551615})");
    ASSERT_TRUE(r.BeginObject());
    std::string_view key;
    ASSERT_TRUE(r.NextMember(key));
    EXPECT_EQ(key, "t\xC3\xA9st");
    std::string s;
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s, "a\"b\\c/\n\xF0\x9F\x98\x80");
    ASSERT_TRUE(r.NextMember(key));
    EXPECT_EQ(key, "plain");
    typename TypeParam::Number n;
    ASSERT_TRUE(r.ReadNumber(n));
    EXPECT_TRUE(n.isInteger && n.isNegative);
    EXPECT_EQ(n.magnitude, uint64_t{1} << 63);
    ASSERT_TRUE(r.NextMember(key));
    ASSERT_TRUE(r.ReadNumber(n));
    EXPECT_FALSE(n.isInteger);
    EXPECT_EQ(n.value, 250.0);
    ASSERT_TRUE(r.NextMember(key));
    ASSERT_TRUE(r.ReadNumber(n));
    EXPECT_TRUE(n.isInteger && !n.isNegative);
    EXPECT_EQ(n.magnitude, UINT64_MAX);
    EXPECT_FALSE(r.NextMember(key));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.AtEnd());
}

TYPED_TEST(JsonReaderTest, NestingIsReadUpToTheDepthLimitAndRefusedPastIt) {
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ReaderAccepts<TypeParam>(nested(wire::kMaxJsonDepth)));
    EXPECT_FALSE(ReaderAccepts<TypeParam>(nested(wire::kMaxJsonDepth).substr(1)));
    EXPECT_FALSE(ReaderAccepts<TypeParam>(nested(wire::kMaxJsonDepth + 1)));
    EXPECT_FALSE(ReaderAccepts<TypeParam>(nested(200000)));
    // Objects count alike, and brackets inside strings do not count.
    std::string objects;
    for (size_t i = 0; i < wire::kMaxJsonDepth; ++i) objects += R"({"a[":)";
    objects += "0" + std::string(wire::kMaxJsonDepth, '}');
    EXPECT_TRUE(ReaderAccepts<TypeParam>(objects));
    EXPECT_FALSE(ReaderAccepts<TypeParam>("[" + objects + "]"));
}

// Reads one value of any kind into a document, through the reader's typed calls.
template <class Reader>
bool ReadJson(Reader& r, Json& out) {
    switch (r.Peek()) {
        case JsonReader::Type::Null: out = nullptr; return r.ReadNull();
        case JsonReader::Type::Boolean: {
            bool b = false;
            if (!r.ReadBool(b)) return false;
            out = b;
            return true;
        }
        case JsonReader::Type::String: {
            std::string text;
            if (!r.ReadString(text)) return false;
            out = text;
            return true;
        }
        case JsonReader::Type::Number: {
            typename Reader::Number n;
            if (!r.ReadNumber(n)) return false;
            if (!n.isInteger) out = n.value;
            else if (n.isNegative) out = static_cast<int64_t>(0 - n.magnitude);
            else out = n.magnitude;
            return true;
        }
        case JsonReader::Type::Array: {
            out = Json::array();
            if (!r.BeginArray()) return false;
            while (r.NextElement()) {
                Json element;
                if (!ReadJson(r, element)) return false;
                out.push_back(std::move(element));
            }
            return r.ok();
        }
        case JsonReader::Type::Object: {
            out = Json::object();
            if (!r.BeginObject()) return false;
            std::string_view key;
            while (r.NextMember(key)) {
                Json member;
                std::string name(key);
                if (!ReadJson(r, member)) return false;
                out[name] = std::move(member);  // the last of a repeated key counts, as in the library
            }
            return r.ok();
        }
        case JsonReader::Type::Invalid: break;
    }
    return r.Fail();
}

// Whatever the library reads, the reader reads to the same values; text around or after the root
// value is refused as the library refuses it.
TYPED_TEST(JsonReaderTest, ReadsWhatTheJsonLibraryReads) {
    const char* roots[] = {"1 2", "\"a\"\"b\"", "1,2", "[1]]", "]", "[1],[2]", "{}}", "{\"a\":1}{}", "[[1]",
                           "[[[1]]", "  7  ", "-0", "\"\"", "[[],{},[{}]]", "{\"a\":1,\"a\":[2]}", "\xEF\xBB\xBF 5"};
    for (const char* text : roots) {
        TypeParam r(text);
        Json read;
        bool accepted = ReadJson(r, read) && r.AtEnd();
        ASSERT_EQ(accepted, LibraryAccepts(text)) << text;
        if (accepted) {
            EXPECT_EQ(read, Json::parse(text)) << text;
        }
    }

    const std::string seed = Json{{"code", 0},
                                  {"message", "fine \xC3\xA9 \"quoted\" \\u00e9"},
                                  {"data",
                                   {{"list", {{{"id", 1}, {"v", -2.5e-3}, {"big", 18446744073709551615ULL}}, nullptr, true}},
                                    {"n", {-9223372036854775807LL - 1, 1e300, 0.1}}}}}
                                 .dump();
    engine::test::JsonMutations mutations(19);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = mutations.Next(seed);
        Json lib = Json::parse(text, nullptr, false);
        if (lib.is_discarded()) continue;
        ++accepted;
        TypeParam r(text);
        Json read;
        ASSERT_TRUE(ReadJson(r, read) && r.AtEnd()) << text;
        ASSERT_EQ(read, lib) << text;
    }
    EXPECT_GT(accepted, 300);
}

// position() is what cuts a member's text out of a reply: after Peek it is the value's first
// character, after the value is read it is just past it, counted in the caller's text.
TYPED_TEST(JsonReaderTest, PositionMarksWhereAValueStartsAndEnds) {
    const std::string text = "\xEF\xBB\xBF {\"a\" : [1, {\"x\":\"]\"}] ,\n\"b\":\t-2.5e1 , \"c\":\"s\\\"\" ,\"d\":null}";
    struct Case {
        const char* key;
        const char* value;  // the member's value as written
    };
    const Case cases[] = {{"a", R"([1, {"x":"]"}])"}, {"b", "-2.5e1"}, {"c", R"("s\"")"}, {"d", "null"}};
    TypeParam r(text);
    ASSERT_TRUE(r.BeginObject());
    std::string_view key;
    for (const auto& c : cases) {
        ASSERT_TRUE(r.NextMember(key));
        EXPECT_EQ(key, c.key);
        r.Peek();
        size_t start = r.position();
        ASSERT_TRUE(r.Skip()) << c.key;
        EXPECT_EQ(text.substr(start, r.position() - start), c.value);
    }
    EXPECT_FALSE(r.NextMember(key));
    EXPECT_TRUE(r.ok() && r.AtEnd());
}

// A reader opened while another is open (a JSON text inside a string of a reply), and a short
// text read after a longer one, each see their own text only.
TYPED_TEST(JsonReaderTest, ReadersOpenAtOnceOrOneAfterAnotherSeeOnlyTheirOwnText) {
    const std::string outerText = R"({"config":"{\"a\":[1,2]}","after":true})";
    TypeParam outer(outerText);
    std::string_view key;
    std::string inner;
    ASSERT_TRUE(outer.BeginObject() && outer.NextMember(key) && outer.ReadString(inner));
    {
        TypeParam r(inner);
        Json read;
        ASSERT_TRUE(ReadJson(r, read) && r.AtEnd());
        EXPECT_EQ(read, Json::parse(inner));
    }
    bool after = false;
    ASSERT_TRUE(outer.NextMember(key) && outer.ReadBool(after));
    EXPECT_EQ(key, "after");
    EXPECT_TRUE(after);
    EXPECT_FALSE(outer.NextMember(key));
    EXPECT_TRUE(outer.AtEnd());

    // Cut copies of a long text, read after it: nothing of the longer text may complete them.
    const std::string full = R"([1,2,3,"four",{"five":[5,5]},6])";
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        EXPECT_TRUE(ReaderAccepts<TypeParam>(full));
        std::string part = full.substr(0, cut);
        EXPECT_EQ(ReaderAccepts<TypeParam>(part), LibraryAccepts(part)) << part;
    }
}

// Typed fields read from text follow the same rules as fields read from a document.
TEST(JsonReaderTest, TypedFieldsFollowTheDocumentRules) {
    struct Case {
        const char* value;
    };
    const Case cases[] = {{"7"},    {"-7"},      {"7.0"},         {"7.5"},         {"\"7\""},      {"null"},
                          {"true"}, {"1e-400"},   {"2147483647"},  {"2147483648"},  {"-2147483648"}, {"-2147483649"},
                          {"1e20"}, {"-0.0"},    {"9223372036854775807"},          {"9223372036854775808"},
                          {"[]"},   {"{}"},      {"-9223372036854775808"},         {"-9.3e18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Json doc = Json::parse(std::string("{\"v\":") + c.value + "}");
        int32_t fromDoc32 = 42, fromText32 = 42;
        int64_t fromDoc64 = 42, fromText64 = 42;
        bool doc32 = JsonFields::Read(doc, "v", fromDoc32), doc64 = JsonFields::Read(doc, "v", fromDoc64);
        JsonReader r32(c.value), r64(c.value);
        EXPECT_EQ(JsonFields::Read(r32, fromText32), doc32);
        EXPECT_EQ(JsonFields::Read(r64, fromText64), doc64);
        EXPECT_EQ(fromText32, fromDoc32);
        EXPECT_EQ(fromText64, fromDoc64);

        std::string docText = "keep", readText = "keep";
        bool docString = JsonFields::Read(doc, "v", docText);
        JsonReader rs(c.value);
        EXPECT_EQ(JsonFields::Read(rs, readText), docString);
        EXPECT_EQ(readText, docText);
    }
}

TEST(JsonReaderTest, EnvelopeHeadLocatesTheDataWithoutParsingIt) {
    std::string body = R"({"data" : {"big":[1,2,3]} ,"message":null,"code":0})";
    ReplyEnvelope head = ReplyEnvelope::ReadHead(body);
    EXPECT_TRUE(head.ok());
    EXPECT_TRUE(head.wellFormed);
    EXPECT_EQ(head.dataText, R"({"big":[1,2,3]})");
    EXPECT_TRUE(head.data.is_null());
    EXPECT_EQ(ReplyEnvelope::Read(body).data, (Json{{"big", {1, 2, 3}}}));

    // A refusal keeps no data; damage anywhere in the body, even past the data, is malformed.
    EXPECT_TRUE(ReplyEnvelope::ReadHead(R"({"code":4,"data":{"a":1}})").dataText.empty());
    EXPECT_FALSE(ReplyEnvelope::ReadHead(R"({"code":0,"data":{"a":1},"x":[})").wellFormed);
    EXPECT_FALSE(ReplyEnvelope::ReadHead(R"({"code":0,"data":{"a":1}} trailing)").wellFormed);
    EXPECT_FALSE(ReplyEnvelope::ReadHead(R"({"code":null})").wellFormed);
    EXPECT_FALSE(ReplyEnvelope::ReadHead(R"({"code":4294967296})").wellFormed);
    EXPECT_EQ(ReplyEnvelope::ReadHead(R"({"code":"x","code":3})").code, 3);  // the last one counts
}

}  // namespace

namespace {

// Texts that the JSON library reads as far as a NUL byte and then calls whole, and texts nested
// deep enough to exhaust the stack of its recursive writer.
std::vector<std::string> NotAdmissible() {
    using namespace std::string_literals;
    return {"123\0"s,  // the conformance case n_multidigit_number_then_00
            "123\0x"s, "{}\0garbage"s, "\"a\"\0"s, std::string(100000, '[') + std::string(100000, ']'),
            std::string(wire::kMaxJsonDepth + 1, '[') + std::string(wire::kMaxJsonDepth + 1, ']')};
}

}  // namespace

TEST(JsonFieldsTest, EveryReaderRefusesTextAfterANulByteOrPastTheDepthLimit) {
    for (const auto& text : NotAdmissible()) {
        SCOPED_TRACE(text.size());
        EXPECT_FALSE(JsonFields::Parse(text));
        EXPECT_FALSE(ReaderAccepts(text));
        EXPECT_FALSE(ReaderAccepts<SimdJsonReader>(text));
        std::string reply = R"({"code":0,"message":"","data":)" + text + "}";
        EXPECT_FALSE(ReplyEnvelope::Read(reply).wellFormed);
        EXPECT_FALSE(ReplyEnvelope::ReadHead(reply).wellFormed);
    }
    // Brackets and NUL escapes inside strings are text, not nesting.
    EXPECT_TRUE(JsonFields::Parse(R"(["\u0000", "[[[[{{{{"])"));
    std::string deepest = std::string(wire::kMaxJsonDepth, '[') + std::string(wire::kMaxJsonDepth, ']');
    EXPECT_TRUE(JsonFields::Parse(deepest));
    EXPECT_TRUE(ReplyEnvelope::Read(R"({"code":0,"data":)" + deepest.substr(1, deepest.size() - 2) + "}").ok());
}

TEST(JsonReaderTest, UnescapingSolidusReadsEscapesAsEscapes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {R"({"u":"http:\/\/a\/b"})", R"({"u":"http://a/b"})"},
        {R"({"u":"a\\/b"})", R"({"u":"a\\/b"})"},        // an escaped backslash, then a plain '/'
        {R"({"u":"a\\\/b"})", R"({"u":"a\\/b"})"},       // an escaped backslash, then an escaped '/'
        {R"({"u":"\"\/\n"})", R"({"u":"\"/\n"})"},
        {R"(\)", R"(\)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonReader::UnescapeSolidus(c.in), c.out) << c.in;
        // One JSON value either way.
        if (LibraryAccepts(c.in)) {
            EXPECT_EQ(Json::parse(c.in), Json::parse(c.out)) << c.in;
        }
    }
}

// The envelope reader against the library on damaged replies (NUL bytes among the damage): a
// text the library refuses, or one holding a NUL, is malformed; one it reads as an envelope gives
// the same code and data.
TEST(ReplyEnvelopeTest, AgreesWithTheJsonLibraryOnDamagedReplies) {
    const std::string seed =
        R"({"code":0,"message":"ok","data":{"userCoin":{"coin":12.5,"sysCode":"gold"},"list":[1,"two",null,true]}})";
    engine::test::JsonMutations mutations(11, std::string(engine::test::JsonMutations::kAlphabet) + '\0');
    int wellFormed = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = mutations.Next(seed);
        ReplyEnvelope env = ReplyEnvelope::Read(text);
        Json lib = Json::parse(text, nullptr, false);
        bool admissible = text.find('\0') == std::string::npos;
        if (!admissible || lib.is_discarded()) {
            ASSERT_FALSE(env.wellFormed) << text;
            continue;
        }
        bool envelope = lib.is_object() && lib.contains("code") && lib["code"].is_number_integer() &&
                        (!lib.contains("message") || lib["message"].is_string() || lib["message"].is_null());
        const Json& code = envelope ? lib["code"] : lib;
        bool fits = envelope && (code.is_number_unsigned() ? code.get<uint64_t>() <= INT32_MAX
                                                           : code.get<int64_t>() >= INT32_MIN && code.get<int64_t>() <= INT32_MAX);
        if (fits) {
            ASSERT_TRUE(env.wellFormed) << text;
        }
        if (!env.wellFormed) continue;
        ++wellFormed;
        ASSERT_TRUE(lib.is_object()) << text;
        ASSERT_EQ(env.code, lib["code"].get<double>()) << text;
        if (env.ok() && lib.contains("data")) {
            ASSERT_EQ(env.data, lib["data"]) << text;
        }
    }
    EXPECT_GT(wellFormed, 100);
}
