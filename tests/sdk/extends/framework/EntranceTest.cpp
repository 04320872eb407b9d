/*
 * Checks when an entrance button shows, which steps it runs, and how the offerwall and points mall
 * badges come and go. The buttons draw on two kinds of shared state: the ExtendsEntrances
 * registry, with its rows, page openers and home pop-up callback, and the preferences, which
 * remember task counts and featured offers between runs. Tests prepare the registry and the login
 * state before Make, because its closing FlushUI already applies the gate and runs the show step.
 * The points mall tests answer the withdrawal request from a local server and step frames until
 * the reply is handled.
 */
#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/UiNode.h"
#include "engine/core/Statics.h"
#include "foundation/DateTime.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using T = ExtendsSceneType;

// A family's registration at connect.
void RegisterRow(T type, ExtendsEntrances::Row row) {
    // Changes a copy and puts it back with Set, so rows of other types stay; a row already held
    // for this type is replaced.
    auto entrances = ExtendsEntrances::Get();
    entrances.rows[type] = std::move(row);
    ExtendsEntrances::Set(std::move(entrances));
}

class EntranceTest : public ExtendsTest {
protected:
    // Sets no advertising id and logs nobody in: tests add what their gate needs, and the first
    // relies on there being no login record.
    EntranceTest() {
        engine::test::EnsureEventSystem();
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
    }

    // An entrance button of `type` as a screen builds it: its badge children, then the
    // component (which binds the tap and refreshes itself).
    QzExtendsEntrance* Make(T type) {
        auto node = engine::ui::UiNode(canvas).Child("Entrance").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        auto light = node.Child(QzExtendsEntrance::kLightName).Stretch();
        light.go()->AddComponent<engine::ui::Animation>();
        light.Active(false);
        node.Child(QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
        node.Active(false);
        auto* entrance = node.go()->AddComponent<QzExtendsEntrance>();
        entrance->sceneType = type;
        // Has to follow the line above, as gate and row are chosen by sceneType. With the gate
        // open this already runs the show step once.
        entrance->FlushUI();
        return entrance;
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool BadgeShown(QzExtendsEntrance* e) {
        auto* light = e->gameObject()->FindChild(QzExtendsEntrance::kLightName);
        auto* tips = e->gameObject()->FindChild(QzExtendsEntrance::kTipsName);
        // Shown(light) comes first because it rejects a null light before its Animation is read.
        // The badge needs the three together: a light without its running animation, or without
        // the tips, counts as not shown.
        return Shown(light) && light->GetComponent<engine::ui::Animation>()->enabled() && Shown(tips);
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(EntranceTest, WithoutALoginRecordEveryEntranceIsHidden) {
    SetAdId("ad-1");
    int shows = 0;
    // The values 0 to 40 are the page types. Each gets a counting show step, so an entrance
    // wrongly shown would be caught; the click step stays null because nothing is tapped.
    for (int v = 0; v <= 40; ++v)
        RegisterRow(static_cast<T>(v), {[&](QzExtendsEntrance&) { ++shows; }, nullptr});
    for (int v = 0; v <= 40; ++v) {
        auto* e = Make(static_cast<T>(v));
        EXPECT_FALSE(e->gameObject()->activeSelf()) << v;
        engine::Destroy(e->gameObject());
    }
    EXPECT_EQ(shows, 0) << "a hidden entrance runs no show step";
}

// An entrance follows its gate; when shown its row's show step runs, a tap runs its click step.
TEST_F(EntranceTest, EntrancesFollowTheirGateAndRunTheirRow) {
    SetAdId("ad-1");
    std::vector<std::string> steps;
    RegisterRow(T::LuckyDrawPhone, {
        [&](QzExtendsEntrance&) { SDKExtendsReport::Report("draw_show"); steps.push_back("show"); },
        [&](QzExtendsEntrance&) { steps.push_back("click"); },
    });
    struct Case {
        const char* what;
        std::vector<std::string> switches;
        T type;
        bool shown;
        std::vector<std::string> steps;  // after FlushUI and a tap
    };
    // A case turns on just the switches it lists. The newcomer case shows that gate and row are
    // separate: the button appears without a row, and the tap adds no step.
    const std::vector<Case> cases = {
        {"lucky draw off", {}, T::LuckyDrawPhone, false, {}},
        {"lucky draw on", {"lucky_draw"}, T::LuckyDrawPhone, true, {"show", "click"}},
        {"daily task: its gate stays closed", {"daily_task"}, T::DailyTask, false, {}},
        {"newcomer programme on, no row", {"newcomer_task"}, T::NewcomerWelfare, true, {}},
    };
    for (const auto& c : cases) {
        steps.clear();
        LogIn(0, c.switches);
        auto* e = Make(c.type);
        EXPECT_EQ(e->gameObject()->activeSelf(), c.shown) << c.what;
        if (c.shown) engine::test::Tap(e->gameObject());
        EXPECT_EQ(steps, c.steps) << c.what;
        engine::Destroy(e->gameObject());
        Step();
    }
    EXPECT_EQ(Reports(), (std::vector<std::string>{"draw_show"})) << "a type without a row reports nothing";
}

// Switched off later, a refresh hides the button again; nothing more is reported.
TEST_F(EntranceTest, ARefreshAfterTheSwitchWentOffHidesTheButton) {
    // Make's refresh brings the count to 1 and the second refresh to 2, so the step runs again
    // whenever a refresh finds the gate open. With the switch at 0 the third refresh hides the
    // button and the count stays 2.
    int shows = 0;
    RegisterRow(T::CurrencyMall, {[&](QzExtendsEntrance&) { ++shows; }, nullptr});
    LogIn(0, {"custom_withdraw"});
    auto* e = Make(T::CurrencyMall);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_EQ(shows, 1);
    e->FlushUI();  // the screen starts
    EXPECT_EQ(shows, 2);
    LogIn(0);
    e->FlushUI();
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(shows, 2);
}

TEST_F(EntranceTest, FamiliesOpenEachOtherByPageType) {
    std::vector<std::string> opened;
    auto entrances = ExtendsEntrances::Get();
    entrances.opens[T::InviteTask] = [&] { opened.push_back("invite"); };
    ExtendsEntrances::Set(entrances);
    // Open returns whether an opener is registered for the type; it needs neither a button nor a
    // login here.
    EXPECT_TRUE(QzExtendsEntrance::Open(T::InviteTask));
    EXPECT_FALSE(QzExtendsEntrance::Open(T::NewcomerWelfare)) << "nothing registered: nothing happens";
    EXPECT_EQ(opened, (std::vector<std::string>{"invite"}));
}

// ---- the offerwall's badge and home pop-up ----

class OfferwallBadgeTest : public EntranceTest {
protected:
    using Offer = QzExtendsEntrance::WallOffer;

    // The gate needs the id and coin_wall at 1, and the home pop-up also needs an install day
    // before today, so a test starts with nothing holding the pop-up back.
    OfferwallBadgeTest() {
        SetAdId("ad-1");
        LogIn(0, {"coin_wall"});
        NotInstallDay();
        RegisterHome();
    }
    void RegisterHome() {
        auto entrances = ExtendsEntrances::Get();
        entrances.openHome = [this](const Offer& offer) { featured.push_back(offer.prdId); };
        ExtendsEntrances::Set(entrances);
    }
    static void NotInstallDay() {
        engine::Prefs::SetInt(QzSDK::QzSDK::kInstallDayKey, static_cast<int>(DateTime::Now().DayNumber() - 3));
    }
    // The next run: the same data folder, the run's flags gone.
    void NextRun() {
        // Saving comes first: ResetStatics drops what is in memory, and the next run has to read
        // the stored lists back from the folder set below. The id, login, registry and canvas are
        // then set up again. featured belongs to the fixture and carries on, so it lists the
        // pop-ups of both runs.
        engine::Prefs::Save();
        engine::ResetStatics();
        engine::Application::SetPersistentDataPath(dataDir.path());
        SetAdId("ad-1");
        LogIn(0, {"coin_wall"});
        RegisterHome();
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
    }
    static Offer WithHome(const std::string& id, int64_t index, std::optional<int32_t> tasks = std::nullopt) {
        return Offer{id, tasks, "home/" + id + ".png", false, "pkg." + id, index};
    }
    std::vector<std::string> featured;
};

TEST_F(OfferwallBadgeTest, ANewOfferOrAChangedTaskCountRaisesTheBadgeUntilTheOfferwallIsOpened) {
    auto* e = Make(T::IntegralWall);
    struct Case {
        const char* what;
        std::vector<Offer> offers;
        bool badge;
    };
    // The cases are a sequence, each meeting what the one before left stored. Count 3 is new at
    // first, 3 again is no change, a missing count raises nothing, and 4 raises the badge again.
    const std::vector<Case> cases = {
        {"a new offer", {Offer{"a", 3, "", false, "", 0}}, true},
        {"the same count", {Offer{"a", 3, "", false, "", 0}}, false},
        {"no task list", {Offer{"a", std::nullopt, "", false, "", 0}}, false},
        {"three tasks become four", {Offer{"a", 4, "", false, "", 0}}, true},
    };
    for (const auto& c : cases) {
        e->ShowIntegralWallTips(c.offers);
        EXPECT_EQ(BadgeShown(e), c.badge) << c.what;
        // The player opens the offerwall through the button: the counts are acknowledged.
        e->ClearIntegralWallTips();
        EXPECT_FALSE(e->tips->activeSelf()) << c.what;
        EXPECT_FALSE(e->showTips) << c.what;
    }
    auto stored = nlohmann::json::parse(engine::Prefs::GetString(QzExtendsEntrance::kItemDicKey));
    EXPECT_EQ(stored, (nlohmann::json{{"a", 4}}));
}

// Offers whose app is installed, and invitation offers, come after the others.
TEST_F(OfferwallBadgeTest, TheHomePopUpFeaturesNotYetInstalledOffersFirstOnceARun) {
    // With the packages answered as installed, the installed offer and the invitation rank alike
    // and index decides: invited at 0 goes ahead of installed at 1, though it comes second in the
    // list.
    host.AnswerValue(Platform::NativeProtocol::IsInstalled, true);
    auto* e = Make(T::IntegralWall);
    Offer invited = WithHome("invited", 0);
    invited.invited = true;
    e->ShowIntegralWallTips({WithHome("installed", 1), invited, Offer{"plain", 0, "", false, "", 2}});
    EXPECT_EQ(featured, (std::vector<std::string>{"invited"})) << "all carry the bonus: the offerwall's order";
    // A different offer is passed, so it is the run that limits the pop-up, not the offer.
    e->ShowIntegralWallTips({WithHome("other", 5)});
    EXPECT_EQ(featured.size(), 1u) << "once a run";
}

// Three candidates, two already featured: the third is featured and added; the next run, with
// all three featured, features the first again with a list of one.
TEST_F(OfferwallBadgeTest, TheHomePopUpCyclesThroughItsCandidates) {
    host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
    engine::Prefs::SetString(QzExtendsEntrance::kItemShowListKey, R"(["a","b"])");
    // The list order differs from the index order. The first run leaves c, as a and b are already
    // stored; the second starts over and picks a, whose index 1 is the lowest, although c comes
    // first in the list.
    std::vector<Offer> offers = {WithHome("c", 3), WithHome("a", 1), WithHome("b", 2)};
    Make(T::IntegralWall)->ShowIntegralWallTips(offers);
    EXPECT_EQ(featured, (std::vector<std::string>{"c"}));
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString(QzExtendsEntrance::kItemShowListKey)),
              (nlohmann::json{"a", "b", "c"}));

    NextRun();
    host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
    Make(T::IntegralWall)->ShowIntegralWallTips(offers);
    EXPECT_EQ(featured, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString(QzExtendsEntrance::kItemShowListKey)),
              (nlohmann::json{"a"}));
}

TEST_F(OfferwallBadgeTest, OnTheInstallDayNoHomePopUpButTheBadgeStillShows) {
    engine::Prefs::SetInt(QzSDK::QzSDK::kInstallDayKey, static_cast<int>(DateTime::Now().DayNumber()));
    auto* e = Make(T::IntegralWall);
    // The count of 2 is new and raises the badge; the install day holds back the pop-up alone.
    e->ShowIntegralWallTips({WithHome("a", 0, 2)});
    EXPECT_TRUE(featured.empty());
    EXPECT_TRUE(BadgeShown(e));
}

// ---- the points mall's badge ----

class PointsMallBadgeTest : public EntranceTest {
protected:
    PointsMallBadgeTest() {
        // The handler runs on the server's thread, which is why asked is atomic. It reads reply
        // when a request arrives, so a test sets reply before building the button.
        server.server.Post(R"(.*/withdraw/records)", [this](const httplib::Request&, httplib::Response& res) {
            ++asked;
            res.set_content(reply, "application/json");
        });
        server.Start();
        UseServer(server.Url(""));
        LogIn(0, {"ad_rebate"});
    }
    // asked rises inside the handler, before the client has the answer, so three more frames let
    // the button take it in. At least is enough, because Make's show step may already have sent a
    // request of its own.
    void Await(int requests) {
        StepUntil([&] { return asked >= requests; });
        StepFrames(3);
    }
    engine::test::LoopbackServer server;
    std::atomic<int> asked{0};
    std::string reply;
};

TEST_F(PointsMallBadgeTest, TheBadgeShowsOnceTheFirstEnvelopeWithdrawalIsPaidOut) {
    struct Case {
        const char* beanList;
        bool badge;
    };
    // Status 2 raises the badge, and it has to be on the first record: 3 followed by 2 shows
    // nothing. The paid case must stay last, since it stores 1 and after that no request would
    // come for Await to see.
    for (const Case& c : {Case{"[]", false}, Case{R"([{"transferStatus":0}])", false},
                          Case{R"([{"transferStatus":3},{"transferStatus":2}])", false},
                          Case{R"([{"transferStatus":2}])", true}}) {
        asked = 0;
        reply = std::string(R"({"code":0,"data":{"beanList":)") + c.beanList + "}}";
        auto* e = Make(T::PointsMall);
        e->ShowPointsMallTips();
        Await(1);
        EXPECT_EQ(BadgeShown(e), c.badge) << c.beanList;
        EXPECT_EQ(engine::Prefs::GetInt(QzExtendsEntrance::kPointsMallTipsKey, 0), c.badge ? 1 : 0) << c.beanList;
        e->HidePointsMallTips();
        EXPECT_FALSE(BadgeShown(e));
        engine::Destroy(e->gameObject());
        Step();
    }
    // Once shown it never asks again.
    asked = 0;
    auto* e = Make(T::PointsMall);
    e->ShowPointsMallTips();
    // There is no request to wait for, so ten frames give an unwanted one time to arrive.
    StepFrames(10);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(BadgeShown(e));
}

// The mall's row: shown, it asks for the badge and reports; tapped, it reports, opens the mall
// and takes the badge away.
TEST_F(PointsMallBadgeTest, TheMallsRowShowsItsBadgeAndATapOpensTheMall) {
    reply = R"({"code":0,"data":{"beanList":[{"transferStatus":2}]}})";
    auto* e = Make(T::PointsMall);  // the screen starts: the row's show step
    Await(1);
    EXPECT_TRUE(BadgeShown(e));
    auto reports = Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Points_Mall_entrance_show"), reports.end());
    engine::test::EnsureEventSystem();
    engine::test::Tap(e->gameObject());
    Step();
    // Read again because reports is a copy taken before the tap.
    reports = Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Points_Mall_entrance_click"), reports.end());
    EXPECT_FALSE(BadgeShown(e));
    EXPECT_EQ(QzPointsMallModel::Instance().sceneType, T::PointsMall) << "the mall asked for its page";
}

TEST_F(PointsMallBadgeTest, AFailedRecordRequestShowsNothing) {
    reply = R"({"code":7,"message":"no"})";
    auto* e = Make(T::PointsMall);
    e->ShowPointsMallTips();
    Await(1);
    EXPECT_FALSE(BadgeShown(e));
    // The flag stays 0, so a failure doesn't stop a later show from asking again.
    EXPECT_EQ(engine::Prefs::GetInt(QzExtendsEntrance::kPointsMallTipsKey, 0), 0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
