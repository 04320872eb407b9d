/*
 * Checks how log lines are masked and how they reach listeners. Masking works in two ways, by key
 * names and the shape of an email address, and by exact strings registered at run time; either way
 * the match becomes three asterisks. Secrets, listeners and the console switch are shared by the
 * whole process, so the tests that touch them reset the statics at both ends.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct RedactCase {
    const char* name;
    std::string line;
    std::string expected;
};

class LogRedactTest : public ::testing::TestWithParam<RedactCase> {
protected:
    // A secret left registered by another test would mask text that the cases expect to stay.
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

TEST_P(LogRedactTest, MasksSecretsBeforeAnySinkSeesThem) {
    EXPECT_EQ(Log::Redact(GetParam().line), GetParam().expected);
}

// Quotes around a value stay, and a bare number is replaced as it stands. A key has to match as a
// whole, so tokenCount is kept, and a value cut off by the end of the line is masked up to there.
// GoogleTest needs each case name to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogRedactTest,
    ::testing::Values(
        RedactCase{"JsonToken", R"({"uid":"7","token":"abc.def","n":1})", R"({"uid":"7","token":"***","n":1})"},
        RedactCase{"JsonEscapedQuote", R"({"account":"a\"b","x":2})", R"({"account":"***","x":2})"},
        RedactCase{"JsonNumberCard", R"({"cardNo": 4111111111111111, "ok":true})", R"({"cardNo": ***, "ok":true})"},
        RedactCase{"QueryString", "GET /pay?payeeAccount=0812345&amount=5", "GET /pay?payeeAccount=***&amount=5"},
        RedactCase{"CaseInsensitiveKey", R"({"Email":"x"})", R"({"Email":"***"})"},
        RedactCase{"EmailAnywhere", "bound player.one+tag@example.co.id ok", "bound *** ok"},
        RedactCase{"NotAnEmail", "price 5@ 3 each, user@localhost", "price 5@ 3 each, user@localhost"},
        RedactCase{"KeyAsPartOfAWordIsNotSecret", R"({"tokenCount":3,"mailbox":"x"})", R"({"tokenCount":3,"mailbox":"x"})"},
        RedactCase{"UnterminatedValue", R"({"token":"abc)", R"({"token":"***)"},
        RedactCase{"CardMembers", R"({"cvc":"830","expiry":"2029-08-31","ppCardId":"pp-1","amount":"1.00"})",
                   R"({"cvc":"***","expiry":"***","ppCardId":"***","amount":"1.00"})"},
        RedactCase{"PayeeMembersCutShort", R"({"exts":{"payeeName":"Ana Silva","payeeAccount":"0812)",
                   R"({"exts":{"payeeName":"***","payeeAccount":"***)"},
        RedactCase{"CardMembersAsPairs", "card_id=77 cvc=830 expiry_date=08/29 ok", "card_id=*** cvc=*** expiry_date=*** ok"},
        RedactCase{"PlainText", "login finished in 120 ms", "login finished in 120 ms"}),
    [](const auto& info) { return info.param.name; });

TEST(LogTest, RegisteredSecretsAreMaskedInEveryLineAndListenersSeeOnlyRedactedText) {
    ResetStatics();
    Log::SetConsoleOutput(false);
    Log::RegisterSecret("eyJhbGciOiJIUzI1NiJ9.payload");
    Log::RegisterSecret("abc");  // too short to be a secret: ignored
    test::LogCapture logs;
    // The secret comes in as a format argument, so the masking has to work on the finished text.
    Log::Info("header {} sent", "eyJhbGciOiJIUzI1NiJ9.payload");
    Log::Warning("abc stays");
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(logs.lines[0], "header *** sent");
    EXPECT_EQ(logs.lines[1], "abc stays");
    EXPECT_EQ(logs.types[1], LogType::Warning);
    Log::SetConsoleOutput(true);
    ResetStatics();
}

TEST(LogTest, RegisteredSecretsAreMaskedWholeWhereverTheyStart) {
    ResetStatics();
    struct Case {
        const char* line;
        const char* expected;
    };
    // One pair is registered longer first and the other shorter first, so the results can't hang
    // on the order. The four characters of x9y8 are enough for a secret, while the three of "abc"
    // above are not.
    for (const char* secret : {"0812345678", "08123456", "Ana Silva", "Ana Silva Souza", "x9y8"}) Log::RegisterSecret(secret);
    const Case cases[] = {
        {"to 0812345678 now", "to *** now"},
        {"to 08123456 now", "to *** now"},              // a shorter secret inside a longer one
        {"081234567", "***7"},                          // the longest secret that fits
        {"Ana Silva Souza;Ana Silva", "***;***"},        // the longest one that starts here
        {"x9y8x9y8", "******"},                         // back to back
        {"Ana Silv", "Ana Silv"},                       // a secret's start alone is not it
        {"at the end: x9y8", "at the end: ***"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Redact(c.line), c.expected) << c.line;
    ResetStatics();
    EXPECT_EQ(Log::Redact("to 0812345678 now"), "to 0812345678 now");  // a reset forgets them
}

TEST(LogTest, ListenerMayUnsubscribeItselfWhileCalled) {
    ResetStatics();
    Log::SetConsoleOutput(false);
    int calls = 0;
    // Declared ahead of the listener, which captures it by reference, because the id is known only
    // once Subscribe returns.
    int id = 0;
    id = Log::Subscribe([&](LogType, const std::string&) {
        ++calls;
        Log::Unsubscribe(id);
    });
    test::LogCapture other;
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
    // A listener that leaves during delivery must not make the one behind it miss a line.
    EXPECT_EQ(other.lines.size(), 2u);
    Log::SetConsoleOutput(true);
    ResetStatics();
}

TEST(LogTest, HugeLinesAreRedactedWithoutBlowingTheStack) {
    // A matcher that recursed once per character would need two million nested calls here.
    std::string big = R"({"token":")" + std::string(2'000'000, 'x') + R"("})";
    EXPECT_EQ(Log::Redact(big), R"({"token":"***"})");
}

}  // namespace
