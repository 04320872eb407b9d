/*
 * Checks how the text of a native answer is taken apart and put together. Read splits the payload
 * at '|' and sorts it into success, failure or ignored by its first word and number of fields;
 * ReadRecord goes further and demands that the first field after the word is a JSON object or
 * array. JsonField and Join build such texts so that a record survives the split. The last test
 * compares ReadRecord with the JSON library on thousands of damaged records.
 */
#include "sdk/platform/NativeReply.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/platform/NativeProtocol.h"
#include "tests/support/JsonMutations.h"

namespace Zorvik::Marlo::Platform {
namespace {

using Kind = NativeReply::Kind;

// maxData is the number of fields allowed after the first word. With 2, "success|{}|header" fits,
// while "success|{}|head|er" has three and is read as a failure, since nobody can tell which '|'
// was meant as a separator.
struct ReadCase {
    const char* name;
    std::string payload;
    size_t maxData;
    Kind kind;
};

class NativeReplyRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NativeReplyRead, KindOfPayload) {
    const auto& c = GetParam();
    EXPECT_EQ(NativeReply::Read(c.payload, c.maxData).kind, c.kind);
}

// The function at the end turns the name of a row into the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Payloads, NativeReplyRead,
    ::testing::Values(ReadCase{"SuccessWithRecord", "success|{\"a\":1}", 1, Kind::Success},
                      ReadCase{"SuccessWordAlone", "success", 1, Kind::Success},
                      ReadCase{"FailureWord", "fail", 1, Kind::Failure},
                      ReadCase{"FailureWithReason", "fail|no network", 1, Kind::Failure},
                      ReadCase{"NeitherWordIgnored", "loadShow", 1, Kind::Ignored},
                      ReadCase{"WordCaseMatters", "Success|{}", 1, Kind::Ignored},
                      ReadCase{"Empty", "", 1, Kind::Ignored},
                      // A '|' inside the record splits it into one field too many.
                      ReadCase{"ExtraFieldIsFailure", "success|{\"name\":\"a|b\"}", 1, Kind::Failure},
                      ReadCase{"RecordAndHeader", "success|{}|header", 2, Kind::Success},
                      ReadCase{"HeaderWithBar", "success|{}|head|er", 2, Kind::Failure}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeReplyRecord, SuccessNeedsARecordThatParses) {
    auto ok = NativeReply::ReadRecord("success|{\"userId\":7}|hdr", 2);
    ASSERT_TRUE(ok.succeeded());
    ASSERT_TRUE(ok.record.has_value());
    EXPECT_EQ((*ok.record)["userId"], 7);
    // Fields are counted from zero after the word: 0 is the record and 1 the header.
    EXPECT_EQ(ok.Data(1), "hdr");

    EXPECT_TRUE(NativeReply::ReadRecord("success|[1,2]", 1).succeeded());
    EXPECT_TRUE(NativeReply::ReadRecord("success|{\"userId\":", 2).failed());
    // Read accepts the bare word as a success, but a caller that needs a record can't go on
    // without one, so ReadRecord makes it a failure.
    EXPECT_TRUE(NativeReply::ReadRecord("success", 2).failed());
    EXPECT_TRUE(NativeReply::ReadRecord("success|42", 2).failed());  // a bare number is no record
    // The broken record of a stray '|' fails even when the field count still fits.
    EXPECT_TRUE(NativeReply::ReadRecord("success|{\"n\":\"a|b\"}", 2).failed());
    EXPECT_TRUE(NativeReply::ReadRecord("fail", 2).failed());
    // A word that is neither success nor failure stays ignored and isn't turned into a failure for
    // lack of a record.
    EXPECT_TRUE(NativeReply::ReadRecord("close", 2).ignored());
}

// Records the JSON library would take but that are not whole JSON texts, or that nest deep enough
// to exhaust the stack of anything recursive that reads or writes them.
TEST(NativeReplyRecord, RecordsPastANulByteOrTheDepthLimitFail) {
    using namespace std::string_literals;
    // Builds arrays inside each other: a depth of 3 gives "[[[]]]".
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The s suffix keeps the length of the literal. Without it the text would end at the NUL byte
    // and the first and third payloads would be good records.
    const std::string refused[] = {
        "success|{\"a\":1}\0garbage"s,
        "success|[123\0]"s,
        "success|[1]\0"s,
        "success|{\"loginInfo\":" + nested(100000) + "}",
        "success|" + nested(513),
    };
    // Prints the size and not the text, as one of the payloads is over 200000 characters long.
    for (const auto& payload : refused) EXPECT_TRUE(NativeReply::ReadRecord(payload, 2).failed()) << payload.size();
    // 512 levels is the deepest record accepted and 513 the first refused. The accepted one is
    // also written out again, because writing has to cope with the same depth as reading.
    auto deepest = NativeReply::ReadRecord("success|" + nested(512), 1);
    ASSERT_TRUE(deepest.succeeded());
    EXPECT_FALSE(NativeReply::JsonField(*deepest.record).empty());
}

TEST(NativeReplyBuild, JsonFieldKeepsBarsInsideTheRecord) {
    nlohmann::json record = {{"name", "a|b||c"}, {"n", 3}};
    std::string field = NativeReply::JsonField(record);
    // The bars of the name must be written in an escaped form that JSON reads back as '|'. A plain
    // one would split the record when the joined text is taken apart below.
    EXPECT_EQ(field.find('|'), std::string::npos);

    auto joined = NativeReply::Join({NativeProtocol::SuccessWord, field, "header"});
    ASSERT_TRUE(joined);
    auto reply = NativeReply::ReadRecord(*joined, 2);
    ASSERT_TRUE(reply.succeeded());
    EXPECT_EQ((*reply.record)["name"], "a|b||c");
    EXPECT_EQ(reply.Data(1), "header");
}

TEST(NativeReplyBuild, JoinRefusesAFieldHoldingABar) {
    // A header is passed on as it is, with no escaping to fall back on, so Join gives no text at
    // all instead of one that would split wrongly.
    EXPECT_FALSE(NativeReply::Join({"success", "{}", "hea|der"}));
    EXPECT_EQ(NativeReply::Join(std::vector<std::string>{"success", "x"}), "success|x");
    EXPECT_EQ(NativeReply::Success("{}"), "success|{}");
    EXPECT_EQ(NativeReply::Failure(), "fail");
}

TEST(NativeReplyBuild, SplitKeepsEmptyFields) {
    // Three bars make four fields, empty ones included. Dropping the empty ones would shift the
    // fields after them, and a header could be taken for the record.
    EXPECT_EQ(NativeReply::Split("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(NativeReply::Split(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace Zorvik::Marlo::Platform

namespace Zorvik::Marlo::Platform {
namespace {

// The record parser against the JSON library on damaged records (NUL bytes among the damage).
TEST(NativeReplyRecord, AgreesWithTheJsonLibraryOnDamagedRecords) {
    const std::string seed = R"({"accountDto":{"userId":42,"inviteCode":"AB12","newUser":true},"list":[1.5,"x",null]})";
    // Adds the NUL as a single character to the alphabet, so that the damage can include it.
    engine::test::JsonMutations mutations(5, std::string(engine::test::JsonMutations::kAlphabet) + '\0');
    int succeeded = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = mutations.Next(seed);
        // The mutated text goes in unescaped. A '|' inside one of its strings would split the
        // payload while the library still took the text, so the comparison relies on the alphabet
        // having none.
        NativeReply reply = NativeReply::ReadRecord("success|" + text + "|hdr", 2);
        nlohmann::json lib = nlohmann::json::parse(text, nullptr, false);
        // The library's verdict is narrowed by the reader's own rules: no NUL byte anywhere, and
        // an object or array at the top, so a text such as 42 is expected to fail.
        bool expected = text.find('\0') == std::string::npos && !lib.is_discarded() && (lib.is_object() || lib.is_array());
        ASSERT_EQ(reply.succeeded(), expected) << text;
        if (expected) {
            ++succeeded;
            ASSERT_EQ(*reply.record, lib) << text;
        }
    }
    // Guards against a run in which nearly all records are broken, where the two would agree
    // without the accepted records being compared.
    EXPECT_GT(succeeded, 100);
}

}  // namespace
}  // namespace Zorvik::Marlo::Platform
