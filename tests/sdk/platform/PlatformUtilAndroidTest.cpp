/*
 * Drives the Android bridge against a scripted host that records calls and plays back answers. An
 * operation with a callback binds it in NativeCallbacks and passes the id as the last argument;
 * the host's answer is queued and reaches the caller on the next Step, never inside the call.
 * Operations that return a value get it from the host at once and fall back to a neutral value on
 * an error. Tests therefore script the host first, then call the bridge, then step. The rest
 * covers the invite text and the choice between the Android and default bridge.
 */
#include "sdk/platform/PlatformUtilAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/interop/ObjectHandle.h"
#include "engine/interop/Registry.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/platform/InviteShare.h"
#include "sdk/platform/NativeCallbacks.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformLinks.h"
#include "sdk/platform/PlatformUtilDefault.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedHost.h"

namespace Zorvik::Marlo::Platform {
namespace {

using engine::interop::Args;
using engine::interop::ObjectHandle;
using engine::interop::Value;
using engine::test::ScriptedHost;

// The activity that the host hands out; operations that need it get it as their first argument.
const Value kActivity = ObjectHandle{ScriptedHost::ActivityId};
// A marker for the expected lists. Real ids are handed out at run time, so the test puts the bound
// id in its place before comparing.
const Value kId = std::string("<the callback id>");

class PlatformUtilAndroidTest : public engine::test::EngineTest {
protected:
    PlatformUtil& bridge() { return PlatformUtil::GetInstance(); }
    // Makes a callback that appends its payload to answers, so a test can check how many answers
    // came, their order and their text.
    PlatformUtil::Callback Record() {
        return [this](const std::string& p) { answers.push_back(p); };
    }

    ScriptedHost host;
    std::vector<std::string> answers;
};

// ---- call shapes ----

struct Shape {
    // One bridge operation: the host method it must call, a function that makes the call and the
    // arguments the host must receive. Operations without a callback ignore the second parameter
    // of the function.
    const char* method;
    std::function<void(PlatformUtil&, PlatformUtil::Callback)> call;
    Args expected;  // kId stands for the id the bridge bound
};

std::vector<Shape> Shapes() {
    using P = PlatformUtil;
    using C = PlatformUtil::Callback;
    // Maps and lists are expected as compact JSON text, so {"level", "3"} arrives as
    // {"level":"3"}. A new operation with a callback must end its expected list with kId, or the
    // tests below treat it as one that gives no answer.
    return {
        {"OpenGame", [](P& p, C c) { p.OpenGame("com.partner", "MainActivity", "https://link", c); },
         {kActivity, std::string("com.partner"), std::string("MainActivity"), std::string("https://link"), kId}},
        {"ReportAFEvent", [](P& p, C) { p.ReportAFEvent("af_level", {{"level", "3"}}); },
         {kActivity, std::string("af_level"), std::string(R"({"level":"3"})")}},
        {"GetCoinConfigList", [](P& p, C c) { p.GetCoinConfigList(c); }, {kId}},
        {"GetUserCoinInfo", [](P& p, C c) { p.GetUserCoinInfo("gold", c); }, {std::string("gold"), kId}},
        {"IsOKSpinReady", [](P& p, C) { p.IsOKSpinReady("home-1"); }, {std::string("home-1")}},
        {"ReportUserProfile", [](P& p, C c) { p.ReportUserProfile({{"age", "30"}, {"city", "X"}}, c); },
         {std::string(R"({"age":"30","city":"X"})"), kId}},
        {"SubUserScore", [](P& p, C c) { p.SubUserScore("gold", "c1", "booster", "12.5", c); },
         {std::string("gold"), std::string("c1"), std::string("booster"), std::string("12.5"), kId}},
        {"AddUserScore", [](P& p, C c) { p.AddUserScore("silver", "c2", "level", "3", c); },
         {std::string("silver"), std::string("c2"), std::string("level"), std::string("3"), kId}},
        {"GetAdId", [](P& p, C) { p.GetAdId(); }, {}},
        {"OpenLazada", [](P& p, C) { p.OpenLazada("lazada://x", "https://click"); },
         {kActivity, std::string("lazada://x"), std::string("https://click")}},
        {"HideBanner", [](P& p, C) { p.HideBanner(); }, {}},
        {"IsInstalled", [](P& p, C) { p.IsInstalled("com.other"); }, {kActivity, std::string("com.other")}},
        {"GetLanguagesAndCountry", [](P& p, C c) { p.GetLanguagesAndCountry(c); }, {kId}},
        {"ShowBanner", [](P& p, C) { p.ShowBanner(); }, {}},
        {"InitApplovinMax", [](P& p, C) { p.InitApplovinMax(); }, {kActivity}},
        {"PlayAd", [](P& p, C c) { p.PlayAd("Slot", "0", "size_smart", c); },
         {kActivity, std::string("Slot"), std::string("0"), std::string("size_smart"), kId}},
        {"ShowMediationDebugger", [](P& p, C) { p.ShowMediationDebugger(); }, {kActivity}},
        {"OpenOKSpin", [](P& p, C) { p.OpenOKSpin("wall-2"); }, {std::string("wall-2")}},
        {"InitOKSpin", [](P& p, C) { p.InitOKSpin("key-1", {"home-1", "wall-2"}); },
         {kActivity, std::string("key-1"), std::string(R"(["home-1","wall-2"])")}},
        {"OpenWithdraw", [](P& p, C c) { p.OpenWithdraw("gold", c); }, {kActivity, std::string("gold"), kId}},
        {"ReportEvent", [](P& p, C c) { p.ReportEvent("level_pass", {{"level", "4"}}, c); },
         {std::string("level_pass"), std::string(R"({"level":"4"})"), kId}},
        {"GetUserCoinInfoSysCode", [](P& p, C c) { p.GetUserCoinInfoSysCode("gold", "c9", c); },
         {std::string("gold"), std::string("c9"), kId}},
        {"GetLazadaMacro", [](P& p, C) { p.GetLazadaMacro("tok", "ev-1"); },
         {kActivity, std::string("tok"), std::string("ev-1")}},
        {"GetVersionCode", [](P& p, C) { p.GetVersionCode(); }, {kActivity}},
        {"GenerateCoinSysCode", [](P& p, C c) { p.GenerateCoinSysCode("points", c); }, {std::string("points"), kId}},
        {"GetFirstAdEcpm", [](P& p, C) { p.GetFirstAdEcpm(); }, {kActivity}},
        {"CopyToClipBoard", [](P& p, C) { p.CopyToClipBoard("INVITE42"); }, {kActivity, std::string("INVITE42")}},
        {"SendEmail", [](P& p, C) { p.SendEmail("help@example.com", "Title", "Body"); },
         {kActivity, std::string("help@example.com"), std::string("Title"), std::string("Body")}},
        {"LoginAgain", [](P& p, C c) { p.LoginAgain(c); }, {kId}},
    };
}

// The id is the last argument of an operation that answers, so the marker in last place tells the
// two sorts apart. The empty check comes first because back() on an empty list is undefined.
bool IsReply(const Shape& s) { return !s.expected.empty() && s.expected.back() == kId; }

TEST_F(PlatformUtilAndroidTest, EachOperationIsOneHostCallWithItsArgumentsInOrder) {
    for (const auto& shape : Shapes()) {
        SCOPED_TRACE(shape.method);
        // Calls and answers are cleared for each row, so the count of one below refers to this
        // operation alone.
        host.recording().ClearCalls();
        answers.clear();
        shape.call(bridge(), Record());

        auto calls = host.recording().calls();
        // Stops here unless there is exactly one call, since the lines below read the first entry.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, shape.method);
        Args expected = shape.expected;
        if (IsReply(shape)) {
            // The id passed is the one the callback table answers to.
            std::string id = ScriptedHost::IdOf(calls[0].args);
            EXPECT_TRUE(NativeCallbacks::Instance().IsPending(id));
            expected.back() = id;
            // Answering by the id found in the arguments proves that the host was given the id of
            // this very callback and not just some pending one.
            ScriptedHost::Reply(id, "success");
            Step();
            EXPECT_EQ(answers, std::vector<std::string>{"success"});
        }
        // Compares the whole list, types included, after the marker has been replaced by the real
        // id.
        EXPECT_EQ(calls[0].args, expected);
    }
}

TEST_F(PlatformUtilAndroidTest, SDKInitAndInvitePassTheirJsonAndTheId) {
    bridge().SDKInit(Record());
    auto init = host.LastCall("SDKInit");
    ASSERT_TRUE(init);
    ASSERT_EQ(init->size(), 2u);
    // With exceptions turned off, a bad text gives a discarded value, which is no object, so the
    // check fails cleanly instead of throwing.
    auto config = nlohmann::json::parse(std::get<std::string>((*init)[0]), nullptr, false);
    EXPECT_TRUE(config.is_object());

    bridge().Invite(Record());
    auto invite = host.LastCall("Invite");
    ASSERT_TRUE(invite);
    ASSERT_EQ(invite->size(), 3u);
    EXPECT_EQ((*invite)[0], kActivity);
    auto share = nlohmann::json::parse(std::get<std::string>((*invite)[1]), nullptr, false);
    ASSERT_TRUE(share.is_object());
    // No share source is set in this test, yet each key must be present, so the host can count on
    // the same set of members.
    for (const char* key : {"OneLinkId_Android", "OneLinkId", "ShareContentDefault", "ShareContent", "inviteCode"})
        EXPECT_TRUE(share.contains(key)) << key;
    EXPECT_TRUE(NativeCallbacks::Instance().IsPending(ScriptedHost::IdOf(*invite)));
}

TEST_F(PlatformUtilAndroidTest, OperationsWithoutAHostCall) {
    bool opened = false;
    PlatformHooks hooks;
    hooks.openRateGuide = [&] { opened = true; };
    PlatformHooks::Set(hooks);
    // This operation takes a callback but never answers it here: there is no host call and nothing
    // has been recorded after two frames.
    bridge().RequestIDFA(Record());
    bridge().OpenRateGuide();
    StepFrames(2);
    // The rate guide is opened through the hook, so neither operation may leave a trace at the
    // host.
    EXPECT_TRUE(host.recording().calls().empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(opened);
}

// ---- replies ----

TEST_F(PlatformUtilAndroidTest, LoginReplyReachesTheCallerWhole) {
    // The host joins the parts with '|' behind the success word. The bridge hands that text on
    // whole, and splitting off record and header is left to the caller.
    host.AnswerSuccess("SDKInit", {R"({"accountDto":{"userId":5}})", "HEADER"});
    bridge().SDKInit(Record());
    EXPECT_TRUE(answers.empty());  // never inside the call
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{R"(success|{"accountDto":{"userId":5}}|HEADER)"});
    // The login callback is one-shot, so its entry is gone after the answer.
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
}

TEST_F(PlatformUtilAndroidTest, AnUnansweredCallStaysPending) {
    host.NoAnswer("LoginAgain");
    bridge().LoginAgain(Record());
    StepFrames(3);
    EXPECT_TRUE(answers.empty());
    // There is no timeout within these frames: the entry waits for as long as the host says
    // nothing.
    EXPECT_TRUE(NativeCallbacks::Instance().IsPending(*host.LastId("LoginAgain")));

    // A late answer still finds its caller.
    ASSERT_TRUE(host.ReplyTo("LoginAgain", "fail"));
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
}

TEST_F(PlatformUtilAndroidTest, AMalformedRecordReachesTheCallerAsAFailure) {
    host.AnswerMalformed("GetUserCoinInfo");
    bridge().GetUserCoinInfo("gold", Record());
    Step();
    ASSERT_EQ(answers.size(), 1u);
    // The bridge delivers the broken text once and doesn't judge it. It is the caller's ReadRecord
    // that turns it into a failure.
    EXPECT_TRUE(NativeReply::ReadRecord(answers[0], 1).failed());
}

TEST_F(PlatformUtilAndroidTest, AHostCallErrorAnswersReplyOperationsWithTheFailureWord) {
    for (const auto& shape : Shapes()) {
        // Operations without a callback have nobody to tell, so they are left out here.
        if (!IsReply(shape)) continue;
        SCOPED_TRACE(shape.method);
        answers.clear();
        host.HostError(shape.method);
        shape.call(bridge(), Record());
        // Even though the host call has already failed, the caller hears of it on the next frame,
        // as it would with a real answer.
        EXPECT_TRUE(answers.empty());
        Step();
        // An advert play learns it through its load-failure event, which its callers handle.
        std::string expected = std::string(shape.method) == "PlayAd" ? "loadFail" : "fail";
        EXPECT_EQ(answers, std::vector<std::string>{expected});
        // The failure must also end the entry. For an advert this works because "loadFail" counts
        // as a last event; a word that didn't would leave the entry behind.
        EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
    }
}

TEST_F(PlatformUtilAndroidTest, AMissingBridgeClassAnswersTheFailureWordToo) {
    engine::interop::Registry::UnregisterClass(NativeProtocol::UtilsClassName);
    // Built after the class has been removed, so that it can't have found the class earlier. The
    // local object hides the fixture's bridge(), which would give the shared instance.
    PlatformUtilAndroid bridge;
    bridge.SDKInit(Record());
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
}

TEST_F(PlatformUtilAndroidTest, AnAdvertKeepsItsEntryUntilItCloses) {
    // Three events come back for the same id, and all of them are delivered in one Step.
    host.AnswerRaw("PlayAd", {"loadShow", "rewardFinish", "close"});
    bridge().PlayAd("Slot", "0", "size_smart", Record());
    // The id is read before the Step, while the entry is still there, and checked again after
    // "close" has ended it.
    std::string id = *host.LastId("PlayAd");
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_FALSE(NativeCallbacks::Instance().IsPending(id));
}

TEST_F(PlatformUtilAndroidTest, AdvertEventsThatEndAPlay) {
    struct Case {
        std::string event;
        bool last;
    };
    // The rows marked true release the callback. A wrong true would lose later events such as the
    // reward, and a wrong false would keep the entry for good. An empty event doesn't end a play.
    for (const auto& c : std::vector<Case>{{"close", true}, {"loadFail", true}, {"willShowFail", true},
                                           {"2", true}, {"1", true}, {"5", true}, {"fail", true},
                                           {"loadShow", false}, {"playFinish", false}, {"rewardFinish", false},
                                           {"click", false}, {"willShow", false}, {"", false}}) {
        EXPECT_EQ(PlatformUtilAndroid::IsLastAdvertEvent(c.event), c.last) << c.event;
    }
}

// ---- value operations ----

TEST_F(PlatformUtilAndroidTest, ValueAnswersPassThrough) {
    // The scripted values have the exact types the operations expect: bool, int, float and text.
    host.AnswerValue("IsInstalled", true);
    host.AnswerValue("IsOKSpinReady", true);
    host.AnswerValue("GetVersionCode", 42);
    host.AnswerValue("GetFirstAdEcpm", 1.5f);
    host.AnswerValue("GetLazadaMacro", std::string("&m=1"));
    host.AnswerValue("GetAdId", std::string("ad-id-1"));
    EXPECT_TRUE(bridge().IsInstalled("x"));
    EXPECT_TRUE(bridge().IsOKSpinReady("x"));
    EXPECT_EQ(bridge().GetVersionCode(), 42);
    EXPECT_FLOAT_EQ(bridge().GetFirstAdEcpm(), 1.5f);
    EXPECT_EQ(bridge().GetLazadaMacro("t", "e"), "&m=1");
    EXPECT_EQ(bridge().GetAdId(), "ad-id-1");

    // The host may answer with a placeholder in place of an advertising id. It is turned into an
    // empty text, so callers have one way to see that there is no id.
    host.AnswerValue("GetAdId", std::string(NativeProtocol::AdIdPlaceholder));
    EXPECT_EQ(bridge().GetAdId(), "");
}

TEST_F(PlatformUtilAndroidTest, ValueOperationsAnswerNeutralValuesOnHostErrors) {
    // An error in the host must not reach the caller as an exception; each operation answers
    // false, zero or an empty text.
    for (const char* m : {"IsInstalled", "IsOKSpinReady", "GetVersionCode", "GetFirstAdEcpm", "GetLazadaMacro", "GetAdId"})
        host.HostError(m);
    EXPECT_FALSE(bridge().IsInstalled("x"));
    EXPECT_FALSE(bridge().IsOKSpinReady("x"));
    EXPECT_EQ(bridge().GetVersionCode(), 0);
    EXPECT_EQ(bridge().GetFirstAdEcpm(), 0.0f);
    EXPECT_EQ(bridge().GetLazadaMacro("t", "e"), "");
    EXPECT_EQ(bridge().GetAdId(), "");

    // An answer of the wrong type is an error as well.
    host.AnswerValue("GetVersionCode", std::string("12"));
    // No conversion takes place: the number 1 isn't taken for true, just as the text "12" isn't
    // read as 12.
    host.AnswerValue("IsInstalled", 1);
    EXPECT_EQ(bridge().GetVersionCode(), 0);
    EXPECT_FALSE(bridge().IsInstalled("x"));
}

TEST_F(PlatformUtilAndroidTest, HostErrorsLogTheMethodButNoArguments) {
    // The host's error text repeats the argument, so leaving the arguments out of the log isn't
    // enough; the error text can't be logged as it stands either.
    host.HostError("CopyToClipBoard", "failed on SECRET-CONTENT");
    engine::test::LogCapture log;
    bridge().CopyToClipBoard("SECRET-CONTENT");
    EXPECT_TRUE(log.Contains("CopyToClipBoard"));
    for (const auto& line : log.lines) EXPECT_EQ(line.find("SECRET-CONTENT"), std::string::npos) << line;
}

// ---- invite share configuration ----

TEST_F(PlatformUtilAndroidTest, InviteSharesTheLastNonBlankTextOfTheLanguage) {
    InviteShare::Config config;
    config.ShareContentDefault = "default text";
    config.OneLinkId = "link-1";
    // For TH the second entry comes later but is blank, so it is skipped and "thai text" wins. The
    // BR entry is last of all and doesn't count, as its language differs.
    std::vector<InviteShare::Content> contents = {
        {ECountryCode::TH, "thai text"}, {ECountryCode::TH, "   "}, {ECountryCode::BR, "brazil text"}};
    // The functions refer to this test's own variables, which must live through both Invite calls.
    // Handing out the address of config is what lets the test see the text written back into it.
    InviteShare::SetSource({[&] { return &config; }, [&] { return contents; }});
    // This fixture makes no login, so the login data has to be created before the invite code can
    // be set.
    QzSDK::FrameConst::loginInfo.emplace();
    QzSDK::FrameConst::loginInfo->accountDto.inviteCode = "AB12CD34";

    LanguageManager::Ins().currentLanguage = ECountryCode::TH;
    bridge().Invite(Record());
    auto share = nlohmann::json::parse(std::get<std::string>((*host.LastCall("Invite"))[1]));
    EXPECT_EQ(share["ShareContent"], "thai text");
    EXPECT_EQ(share["inviteCode"], "AB12CD34");
    EXPECT_EQ(share["OneLinkId"], "link-1");
    EXPECT_EQ(config.ShareContent, "thai text");  // written into the extensions' configuration

    // RU has no entry, so the default is used. The first call left "thai text" in the
    // configuration, and this call must not send that older text again.
    LanguageManager::Ins().currentLanguage = ECountryCode::RU;
    bridge().Invite(Record());
    share = nlohmann::json::parse(std::get<std::string>((*host.LastCall("Invite"))[1]));
    EXPECT_EQ(share["ShareContent"], "default text");
}

// ---- which bridge ----

TEST_F(PlatformUtilAndroidTest, GetInstancePicksTheNativeVariantWhenTheHostIsThere) {
    PlatformUtil& first = PlatformUtil::GetInstance();
    EXPECT_NE(dynamic_cast<PlatformUtilAndroid*>(&first), nullptr);
    // The choice is made once: a second call gives the same object.
    EXPECT_EQ(&PlatformUtil::GetInstance(), &first);
}

// A plain test without the fixture, so no scripted host is there to be found.
TEST(PlatformUtilChoice, GetInstancePicksTheDefaultVariantWithoutAHost) {
    // Clears an instance that an earlier test may have left, since GetInstance would go on
    // returning it. The reset at the end does the same for later tests, which would otherwise be
    // given the default bridge.
    engine::ResetStatics();
    EXPECT_FALSE(PlatformUtil::HasInstance());
    EXPECT_NE(dynamic_cast<PlatformUtilDefault*>(&PlatformUtil::GetInstance()), nullptr);
    engine::ResetStatics();
}

}  // namespace
}  // namespace Zorvik::Marlo::Platform
