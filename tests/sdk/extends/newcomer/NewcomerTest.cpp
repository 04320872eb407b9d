/*
 * Checks the newcomer programme from its day arithmetic up to whole pages, with requests answered
 * by a local reward server. One guide state runs through the fixture tests: 0 before the start, 1
 * while the programme runs, -1 once it is over; together with the login's feature flag it decides
 * whether the pop-up opens or the entrance shows. Task records either come from the server or are
 * built by hand and put into the shared task model before the task page opens. Tests set the flag
 * first, then the state and counters, and then step frames until the interface has caught up.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/newcomer/NewcomerFeature.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskView.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Entrance = QzNewcomerWelfareEntrance;
using TaskModel = QzNewcomerWelfareTaskModel;
using TaskView = QzNewcomerWelfareTaskView;
constexpr int64_t kDay = 86400;

// An unclaimed row paying 0.1 unless told otherwise; the title is derived, so ("ad_num", 4) reads
// "ad_num x4". currentLevel keeps the type's own default, and a test that needs server progress
// sets it afterwards.
QzNewcomerTaskItem Row(int id, int day, const char* kind, int levels, double amount = 0.1, int taked = 0) {
    QzNewcomerTaskItem r;
    r.id = id;
    r.day = day;
    r.gameCode = kind;
    r.levels = levels;
    r.amount = amount;
    r.taked = taked;
    r.title = std::string(kind) + " x" + std::to_string(levels);
    return r;
}

// The time left travels as decimal text, as the server sends it. receivedAt is stamped with the
// present moment, so a countdown taken from the record starts at the full value. The balance of
// 0.5 is below the withdrawal amount of 1.
QznewcomerTask Record(int64_t left, std::vector<QzNewcomerTaskItem> rows = {}) {
    QznewcomerTask t;
    t.leftTime = std::to_string(left);
    t.duration = 7;
    t.amount = 0.5;
    t.initAmount = 0.5;
    t.withdrawAmount = 1;
    t.taskList = std::move(rows);
    t.receivedAt = engine::Time::realtimeSinceStartup();
    return t;
}

TEST(NewcomerDaysTest, TheProgrammeDayAndTheTimeLeft) {
    struct Case {
        const char* left;
        int64_t seconds, day;
    };
    // The day is the 7-day duration less the whole days left: 601200 s is 6 d 23 h, giving 7 - 6 =
    // 1, and 36000 s holds no whole day, giving 7. Exactly 604800 s is still day 0. Text that is
    // not a whole number counts as 0 seconds, while "-20" keeps its sign and must still give day
    // 7, not 8.
    const Case cases[] = {
        {"601200", 6 * kDay + 23 * 3600, 1}, {"36000", 10 * 3600, 7}, {"604800", 7 * kDay, 0},
        {"0", 0, 7},                         {"12.5", 0, 7},          {"soon", 0, 7},
        {"", 0, 7},                          {"-20", -20, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        QznewcomerTask t = Record(0);
        t.leftTime = c.left;
        EXPECT_EQ(t.LeftSeconds(), c.seconds);
        EXPECT_EQ(t.DayOf(static_cast<double>(t.LeftSeconds())), c.day);
    }
    // Progress past the target is not capped here: 5 of 3 gives about 1.67.
    EXPECT_EQ(NewcomerWelfareTaskItem::Fill(5, 3), 5.0f / 3.0f);
    EXPECT_EQ(NewcomerWelfareTaskItem::Fill(0, 0), 1.0f) << "a target of 0 is complete, not NaN";
    // 3723 s is 1 h, 2 min and 3 s; hours, minutes and seconds are padded to two digits, the days
    // are not.
    EXPECT_EQ(TaskView::TimeText(2 * kDay + 3723), "2d 01:02:03");
}

// The programme as the player meets it, against the local reward server.
class NewcomerTest : public ExtendsTest {
protected:
    // The checks here are EXPECT because googletest's ASSERT macros return from the function,
    // which a constructor does not allow.
    NewcomerTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("newcomer-device", "US");
        EXPECT_TRUE(login.ok);
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
    }
    // Turning the flag off means logging in with an empty feature list. The header comes from the
    // device login made in the constructor, so requests go out as the same user whose settings
    // ServerProgramme changes.
    void Flag(bool on) {
        LogIn(0, on ? std::vector<std::string>{"newcomer_task"} : std::vector<std::string>{});
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void ServerProgramme(const nlohmann::json& members) {
        server.SetAdminForUser(login.userId, {{"newcomer", members}});
    }
    // Builds the entrance by hand under the test canvas. The result belongs to its node, so a test
    // that wants it gone destroys the game object, not the component.
    Entrance* MakeEntrance() {
        auto node = engine::ui::UiNode(canvas).Child("Newcomer").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        auto money = node.Child("Money").Size({108, 40}).Label("", 26);
        auto day = node.Child("Day").Size({170, 40});
        auto dayTxt = day.Child("Text").Size({170, 40}).Label("", 22);
        auto des = node.Child("Des").Size({170, 40});
        auto desTxt = des.Child("Text").Size({170, 40}).Label("", 22);
        // Hidden before the component is added, so the entrance is not on screen while its labels
        // are still unset.
        node.Active(false);
        auto* e = node.go()->AddComponent<Entrance>();
        e->moneyTxt = money.Get<engine::ui::Text>();
        e->day = day.go();
        e->dayTxt = dayTxt.Get<engine::ui::Text>();
        e->des = des.go();
        e->desTxt = desTxt.Get<engine::ui::Text>();
        // Must come after the wiring above: this call decides from the state and the flag whether
        // the entrance shows, and it may then write to the labels.
        e->FlushUI();
        return e;
    }
    // Null both when the view does not exist and when it or a parent is inactive, so the same call
    // serves to wait for an opening and to confirm a closing.
    template <typename T>
    T* Page(ExtendsSceneType type) {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(type);
        return go && go->activeInHierarchy() ? go->GetComponent<T>() : nullptr;
    }
    // The record has to be in the model before ShowView, since the page takes its task from there.
    // The wait's result is not checked; a page that does not open in time comes back as null. The
    // three extra frames let tabs and rows settle before a test reads them.
    TaskView* OpenTaskPage(const QznewcomerTask& record) {
        TaskModel::Instance().commonData = record;
        TaskModel::Instance().sceneType = ExtendsSceneType::NewcomerWelfareTask;
        TaskModel::Instance().ShowView();
        StepUntil([&] { return Page<TaskView>(ExtendsSceneType::NewcomerWelfareTask) != nullptr; });
        StepFrames(3);
        return Page<TaskView>(ExtendsSceneType::NewcomerWelfareTask);
    }
    // Looks at the object's own switch, not its parents', and takes an empty reference as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Empty while the toast is hidden, so text left over from an earlier toast cannot satisfy a
    // check.
    std::string Toast(TaskView* page) { return Shown(page->toast) ? page->toastTxt->text() : std::string(); }
    static std::string Lang(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    engine::GameObject* canvas = nullptr;
};

TEST_F(NewcomerTest, TheStateAndTheFlagDecideWhatOpensAndWhatShows) {
    struct Case {
        int state;
        bool flag;
        bool popup, entrance;
    };
    // The pop-up needs state 0 and the entrance state 1, both with the flag on; an ended programme
    // shows neither, and without the flag the state makes no difference.
    const Case cases[] = {
        {0, true, true, false}, {1, true, false, true},   {-1, true, false, false},
        {0, false, false, false}, {1, false, false, false}, {-1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + (c.flag ? " flag on" : " flag off"));
        Flag(c.flag);
        Entrance::SetNewcomerWelfareGuide(c.state);
        std::vector<std::string> journal;
        QzSDK::FeatureRegistry::Call(NewcomerFeature::kOpenNewcomer, std::make_shared<Journal>(&journal));
        // Either outcome ends the wait: a refusal writes "fail:" to the journal, an opening makes
        // the page active. Waiting for the page alone would run every refused case to the timeout.
        StepUntil([&] { return !journal.empty() || Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare); });
        StepFrames(2);
        auto* popup = Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare);
        EXPECT_EQ(popup != nullptr, c.popup);
        if (!c.popup) {
            EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
        }
        if (popup) {
            EXPECT_EQ(Entrance::NewcomerWelfareGuide(), 1) << "the pop-up starts the programme";
            popup->CloseView();
            StepFrames(2);
            // Opening the pop-up has moved the state to 1, which would make the entrance show. The
            // case's own state is put back so that the entrance is judged on it.
            Entrance::SetNewcomerWelfareGuide(c.state);
        }
        auto* e = MakeEntrance();
        // A visible entrance first needs the server's record, so it gets up to 5 s. The hidden
        // cases expect no record and do not wait for one.
        StepUntil([&] { return e->task.has_value(); }, std::chrono::seconds(c.entrance ? 5 : 0));
        StepFrames(2);
        EXPECT_EQ(e->gameObject()->activeSelf(), c.entrance);
        engine::Destroy(e->gameObject());
        Step();
    }
}

TEST_F(NewcomerTest, ThePopupShowsTheStartingBalanceAndItsButtonBringsUpTheEntrance) {
    Flag(true);
    Entrance::SetNewcomerWelfareGuide(0);
    ServerProgramme({{"initAmount", 0.8}});
    // Built while the state is still 0, so it starts hidden. The test does not call FlushUI again,
    // so it is the pop-up's button that has to bring this existing entrance up.
    auto* e = MakeEntrance();
    EXPECT_FALSE(e->gameObject()->activeSelf());
    QzSDK::FeatureRegistry::Call(NewcomerFeature::kOpenNewcomer, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare) != nullptr; }));
    StepFrames(2);
    auto* popup = Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare);
    EXPECT_EQ(popup->moneyTxt->text(), "$0.8");
    engine::test::Tap(popup->withDrawBtn->gameObject());
    StepFrames(2);
    EXPECT_EQ(Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare), nullptr);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    // The entrance's label is not the starting balance: it reads $1 where the pop-up read $0.8.
    EXPECT_EQ(e->moneyTxt->text(), "$1");
    EXPECT_TRUE(QzNewcomerWelfareModel::Instance().isStar);
}

TEST_F(NewcomerTest, TheDaysLeftTipAndTheClaimableTip) {
    Flag(true);
    Entrance::SetNewcomerWelfareGuide(1);
    struct Case {
        const char* what;
        int64_t left;
        bool dayTip;
        std::string days;
    };
    // The tip counts whole days, so 3 d 5 h reads 3 and the last ten hours read 0 but still show
    // it. At 4 full days the tip is hidden, although dayCount is kept up to date.
    const Case cases[] = {
        {"3 d 5 h", 3 * kDay + 5 * 3600, true, "3"},
        {"4 d", 4 * kDay, false, "4"},
        {"last day", 10 * 3600, true, "0"},
    };
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->gameObject()->activeSelf(); })) << "shown from the server's record";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e->RefreshData(Record(c.left));
        EXPECT_EQ(Shown(e->day), c.dayTip);
        EXPECT_EQ(e->dayCount, std::stoi(c.days));
        if (c.dayTip) {
            // Looks for the number inside the text, since the words around it are not fixed here.
            EXPECT_NE(e->dayTxt->text().find(c.days), std::string::npos) << e->dayTxt->text();
        }
    }
    // Day 1: two complete tasks of days 1 and 2; only day 1's is claimable.
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::game_level, 5);
    // 6 d 1 h left makes it day 1. Five levels meet both level targets, 2 and 4, but the second
    // row belongs to day 2; counting it too would give $0.35 instead of $0.1. The advert row of
    // day 1 is still short of its target of 1.
    e->RefreshData(Record(6 * kDay + 3600, {Row(1, 1, "game_level", 2, 0.1), Row(2, 2, "game_level", 4, 0.25),
                                            Row(3, 1, "ad_num", 1, 0.3)}));
    EXPECT_TRUE(Shown(e->des));
    EXPECT_NE(e->desTxt->text().find("$0.1"), std::string::npos) << e->desTxt->text();
    // An advert passes the ad task's target while the entrance shows: the tip grows at once.
    QzSDK::FeatureRegistry::Call(QzSDK::gateway::kAddNewcomerWelfareData, 2, 1);
    EXPECT_NE(e->desTxt->text().find("$0.4"), std::string::npos) << e->desTxt->text();
    // The invite counter follows the server's progress.
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::invite, 5);
    auto invite = Row(4, 3, "invite", 3);
    invite.currentLevel = 2;
    e->RefreshData(Record(5 * kDay, {invite}));
    EXPECT_EQ(UserScoreInfo::NewcomerWelfareInvite(), 2);
}

TEST_F(NewcomerTest, CountersCountOnlyWhileTheProgrammeRuns) {
    Flag(true);
    for (int state : {0, 1, -1}) {
        SCOPED_TRACE(state);
        Entrance::SetNewcomerWelfareGuide(state);
        // Compared as a difference, because the counter carries over from one state to the next.
        int before = UserScoreInfo::NewcomerWelfareGame_level();
        QzSDK::FeatureRegistry::Call(QzSDK::gateway::kAddNewcomerWelfareData, 0, 1);
        EXPECT_EQ(UserScoreInfo::NewcomerWelfareGame_level() - before, state == 1 ? 1 : 0);
    }
}

TEST_F(NewcomerTest, Code100EndsTheProgrammeAndAKeptRecordDoesNotPutTheCountdownBack) {
    Flag(true);
    Entrance::SetNewcomerWelfareGuide(1);
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->task.has_value(); }));
    StepFrames(2);
    ASSERT_TRUE(e->gameObject()->activeSelf());
    // updateTime is the number of seconds still to run, so it falls as time passes.
    float first = e->updateTime;
    StepSeconds(30);
    e->FlushUI();  // the game screen starts again, with the record kept
    StepFrames(2);
    // Had FlushUI restarted from the record's full time left, the value would have jumped back to
    // about first. Of the 30 s that passed, 5 are allowed as slack.
    EXPECT_LT(e->updateTime, first - 25) << "counted from the reply's arrival";
    // The countdown's steps.
    float before = e->updateTime;
    StepSeconds(2.2);
    EXPECT_LE(e->updateTime, before - 1.5f);
    // The server says the programme is over.
    ServerProgramme({{"leftTime", "0"}});
    std::optional<std::string> failure;
    // With no time left the server's answer goes to the failure callback, so no success callback
    // is given. The state is already -1 when that callback has run.
    TaskModel::Instance().ReqConfig(nullptr, [&](const std::string& why) { failure = why; });
    ASSERT_TRUE(StepUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(Entrance::NewcomerWelfareGuide(), -1);
    // The entrance still holds its old record with time on it; the ended state has to win over
    // that.
    e->FlushUI();
    EXPECT_FALSE(e->gameObject()->activeSelf());
    // A record with no time left hides the entrance and starts no countdown.
    Entrance::SetNewcomerWelfareGuide(1);
    e->CheckEntrance(Record(0));
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(NewcomerTest, TabsFollowTheProgrammeDay) {
    Flag(true);
    std::vector<QzNewcomerTaskItem> rows;
    for (int day = 1; day <= 7; ++day) rows.push_back(Row(day, day, "game_level", day));
    struct Case {
        const char* what;
        int64_t left;
        int selected;
        std::vector<int> states;
        float strip;
    };
    // Tab states are 0 for days up to today, 1 for tomorrow and 2 for later days. With 4 d 100 s
    // left it is day 3, index 2, so tab 3 is tomorrow's. On day 0 nothing is selected and the
    // first tab counts as tomorrow's. On day 7 the strip is scrolled to its far end, so the last
    // tab is in view.
    const Case cases[] = {
        {"day 3", 4 * kDay + 100, 2, {0, 0, 0, 1, 2, 2, 2}, 0},
        {"day 7", 3600, 6, {0, 0, 0, 0, 0, 0, 0}, 1},
        {"day 0", 7 * kDay, -1, {1, 2, 2, 2, 2, 2, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskView* page = OpenTaskPage(Record(c.left, rows));
        ASSERT_TRUE(page);
        ASSERT_EQ(page->tabs.size(), 7u);
        EXPECT_EQ(page->nowIndex, c.selected);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(page->tabs[i].state, c.states[i]) << "tab " << i;
            EXPECT_EQ(page->tabs[i].isClick, i == c.selected) << "tab " << i;
        }
        // Each day has exactly one row in this record, so the list holds one item, or none when no
        // tab is selected.
        EXPECT_EQ(page->_Items.size(), c.selected >= 0 ? 1u : 0u);
        EXPECT_NEAR(page->itemBtnSR->horizontalNormalizedPosition(), c.strip, 1e-3);
        // The page must be gone before the next case, or OpenTaskPage would find the old one still
        // active and stop waiting at once.
        page->CloseView();
        StepFrames(2);
    }
    // Day 3: tomorrow's tab opens with rows whose claim answers the locked-day toast; later
    // tabs answer a tap with it; the selected tab again changes nothing.
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::game_level, 10);
    TaskView* page = OpenTaskPage(Record(4 * kDay + 100, rows));
    engine::test::Tap(page->tabs[3].go.get());
    StepFrames(2);
    EXPECT_EQ(page->nowIndex, 3);
    ASSERT_EQ(page->_Items.size(), 1u);
    EXPECT_TRUE(page->rows[0].getBtn->gameObject()->activeSelf());
    engine::test::Tap(page->rows[0].getBtn->gameObject());
    StepFrames(2);
    EXPECT_EQ(Toast(page), Lang(TaskView::kLockedKey));
    // Day 6 is more than one day ahead, so the selection has to stay on index 3.
    engine::test::Tap(page->tabs[5].go.get());
    StepFrames(2);
    EXPECT_EQ(page->nowIndex, 3);
    engine::test::Tap(page->tabs[3].go.get());
    EXPECT_EQ(page->nowIndex, 3);
    StepSeconds(2.5);
    EXPECT_FALSE(Shown(page->toast));
}

TEST_F(NewcomerTest, RowsShowProgressTargetAndClaimAndTabsTheirRedPoints) {
    Flag(true);
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::game_level, 5);
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::ad_num, 1);
    struct Case {
        QzNewcomerTaskItem row;
        std::string count;
        float fill;
        bool go, get, received;
    };
    // Counters stand at 5 levels and 1 advert. Progress is capped for display, so 5 of 3 reads
    // "3/3" with a full bar. Exactly one of go, claim and received shows per row: unfinished,
    // complete, or already taken. A target of 0 is complete from the start and can be claimed.
    const Case cases[] = {
        {Row(1, 1, "game_level", 3), "3/3", 1, false, true, false},
        {Row(2, 1, "ad_num", 4), "1/4", 0.25f, true, false, false},
        {Row(3, 1, "game_level", 3, 0.1, 1), "3/3", 1, false, false, true},
        {Row(4, 1, "install", 0), "0/0", 1, false, true, false},
    };
    std::vector<QzNewcomerTaskItem> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    rows.push_back(Row(5, 2, "ad_num", 1));       // tomorrow, complete: its red point shows
    rows.push_back(Row(6, 3, "game_level", 1));   // locked: none
    // Just over 6 days left is day 1, so only the first four rows are listed; the other two matter
    // for the red points alone.
    TaskView* page = OpenTaskPage(Record(6 * kDay + 100, rows));
    ASSERT_EQ(page->_Items.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& r = page->rows[i];
        EXPECT_EQ(r.countTxt->text(), cases[i].count);
        EXPECT_FLOAT_EQ(r.bar->fillAmount(), cases[i].fill);
        EXPECT_EQ(r.goBtn->gameObject()->activeSelf(), cases[i].go);
        EXPECT_EQ(r.getBtn->gameObject()->activeSelf(), cases[i].get);
        EXPECT_EQ(Shown(r.received), cases[i].received);
    }
    EXPECT_TRUE(Shown(page->tabs[0].redPoint));
    EXPECT_TRUE(Shown(page->tabs[1].redPoint));
    // Day 3's row is complete, 5 levels against 1, yet gets no red point because the day is more
    // than one ahead. Day 4 has no rows at all.
    EXPECT_FALSE(Shown(page->tabs[2].redPoint));
    EXPECT_FALSE(Shown(page->tabs[3].redPoint));
}

TEST_F(NewcomerTest, AClaimFillsTheBalanceAndAFailedOneReloadsTheDay) {
    Flag(true);
    Entrance::SetNewcomerWelfareGuide(1);
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::game_level, 99);
    std::optional<QznewcomerTask> fresh;
    // Takes the server's own record instead of a hand-made one, because a claim has to name a task
    // the server knows.
    TaskModel::Instance().ReqConfig([&](const QznewcomerTask& t) { fresh = t; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fresh.has_value(); }));
    TaskView* page = OpenTaskPage(*fresh);
    ASSERT_FALSE(page->_Items.empty());
    ASSERT_TRUE(page->rows[0].getBtn->gameObject()->activeSelf());
    engine::test::Tap(page->rows[0].getBtn->gameObject());
    ASSERT_TRUE(StepUntil([&] { return page->rows[0].data.taked == 1; }));
    StepFrames(2);
    EXPECT_TRUE(Shown(page->rows[0].received));
    EXPECT_FALSE(page->rows[0].getBtn->gameObject()->activeSelf());
    // The server holds the claim: a repeat is refused and the page reloads its rows from the
    // new record, which has fewer rows on this day.
    ServerProgramme({{"taskList", {{{"id", 1}, {"day", 1}, {"levels", 1}, {"amount", 0.1}, {"gameCode", "game_level"}}}}});
    // Only the page's copy is reset. InitTask redraws the row from it and brings the claim button
    // back, so the client can send a claim the server has already paid.
    page->rows[0].data.taked = 0;
    page->rows[0].InitTask();
    engine::test::Tap(page->rows[0].getBtn->gameObject());
    // The single row proves the reload, and taked back at 1 proves that the value came from the
    // server, since the local copy had just been set to 0.
    ASSERT_TRUE(StepUntil([&] { return page->_Items.size() == 1u && page->rows[0].data.taked == 1; }));
    // One reward on top of the first balance: the refused repeat added nothing.
    EXPECT_DOUBLE_EQ(page->task->amount, fresh->amount + 0.1);
    // A claim answered after the page closed reaches no page.
    page->rows[0].data.taked = 0;
    page->rows[0].InitTask();
    engine::test::Tap(page->rows[0].getBtn->gameObject());
    // Closed in the same frame as the tap, before a frame step can deliver the answer; the 30
    // frames then give it time to arrive with no page there.
    page->CloseView();
    StepFrames(30);
    EXPECT_EQ(TaskView::Instance(), nullptr);
}

TEST_F(NewcomerTest, TheWithdrawalNeedsTheBalanceAndHappensOnce) {
    Flag(true);
    ServerProgramme({{"initAmount", 1.0}});
    std::optional<QznewcomerTask> fresh;
    TaskModel::Instance().ReqConfig([&](const QznewcomerTask& t) { fresh = t; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fresh.has_value(); }));
    // Only the page's copy is lowered, while the server still holds 1.0; the refusal therefore
    // comes from the balance shown on the page.
    QznewcomerTask low = *fresh;
    low.amount = 0.5;
    TaskView* page = OpenTaskPage(low);
    size_t reports = Reports().size();
    engine::test::Tap(page->withDrawBtn->gameObject());
    StepFrames(2);
    EXPECT_EQ(Toast(page), Lang(TaskView::kLowBalanceKey));
    // A refused tap is still reported once.
    EXPECT_EQ(Reports().size(), reports + 1);
    page->CloseView();
    StepFrames(2);
    page = OpenTaskPage(*fresh);
    engine::test::Tap(page->withDrawBtn->gameObject());
    ASSERT_TRUE(StepUntil([&] { return page->task->withdraw == 1; }));
    EXPECT_FALSE(page->withDrawBtn->interactable());
    reports = Reports().size();
    // Called directly because the button no longer takes taps; the handler itself has to refuse a
    // second withdrawal.
    page->WithdrawClick();
    EXPECT_EQ(Reports().size(), reports) << "withdrawn: nothing, not even a report";
    // Without the reset the wait below would end at once on the record fetched earlier. The new
    // one shows that the server has stored the withdrawal.
    fresh.reset();
    TaskModel::Instance().ReqConfig([&](const QznewcomerTask& t) { fresh = t; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fresh.has_value(); }));
    EXPECT_EQ(fresh->withdraw, 1);
}

TEST_F(NewcomerTest, ScreenshotsOfThePopupAndTheTaskPage) {
    engine::test::ScreenFrame frame(*world);
    Flag(true);
    Entrance::SetNewcomerWelfareGuide(0);
    QzSDK::FeatureRegistry::Call(NewcomerFeature::kOpenNewcomer, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare) != nullptr; }));
    StepFrames(10);
    frame.Capture("newcomer_popup.png");
    Page<QzNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare)->CloseView();
    StepFrames(2);
    UserScoreInfo::SetNewcomerWelfareData(UserScoreInfo::NewcomerWelfareTaskType::game_level, 4);
    std::vector<QzNewcomerTaskItem> rows;
    // Gives the picture a mix of rows: day 1's level task is already claimed, and day 3, the
    // selected one, has a third row. On that day 4 levels stand against a target of 6. The ids
    // stay unique: 10, 11, 20, 21 and so on, plus 99.
    for (int day = 1; day <= 7; ++day) {
        rows.push_back(Row(day * 10, day, "game_level", day * 2, 0.1, day == 1 ? 1 : 0));
        rows.push_back(Row(day * 10 + 1, day, "ad_num", day, 0.1));
        if (day == 3) rows.push_back(Row(99, 3, "invite", 1, 0.3));
    }
    QznewcomerTask record = Record(4 * kDay + 7200, rows);
    record.amount = 0.7;
    TaskView* page = OpenTaskPage(record);
    ASSERT_TRUE(page);
    StepFrames(10);
    frame.Capture("newcomer_task_day3.png");
    // A loose lower bound on brightness that catches a blank capture; the picture itself is not
    // compared with a stored one.
    EXPECT_GT(frame.BrightIn(100, 860, 40, 500, 0.9f), 1000);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
