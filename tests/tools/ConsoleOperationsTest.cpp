// The console as a tester uses it in the desktop app: log in with the SDKInit button, then tap
// each button and see what it reached (a page shown, a request the server got, a line logged,
// a label written).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "protocol/Coins.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/platform/PlatformUtilDefault.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "foundation/LanguageManager.h"
#include "host/DesktopAdOverlay.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/core/pages/QzEntrance.h"
#include "tests/support/ScreenFrame.h"
#include "tests/tools/ConsoleAppFixture.h"
#include "tools/test_console/TestListeners.h"

namespace consoletest {
namespace {

namespace Qz = Zorvik::Marlo::QzSDK;
namespace QzExt = Zorvik::Marlo::QzSDKExtends;
using Json = nlohmann::json;

// The account of these tests: the pop-ups after login off (they would cover the buttons), and
// the boxes open at their first call.
Json ConsoleAccount(const Json& sdkConfig = Json::object()) {
    Json setting = {{"switches", {{"pop_up_ad", 0}, {"announce", 0}}},
                    {"gameScenes",
                     {{"Openbox__popup", {{"firstTimes", 1}}},
                      {"Openbox__bubble", {{"firstTimes", 1}}},
                      {"Openbox__float", {{"firstTimes", 1}}}}}};
    if (!sdkConfig.empty()) setting["sdkConfig"] = sdkConfig;
    return setting;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string Amount(double v) { return Qz::DoubleExtensions::ToCurrencyString(v, true); }

class ConsoleOperationsTest : public ConsoleAppTest {
protected:
    void SetUp() override {
        Admin(ConsoleAccount());
        Launch();
        LogIn();
        ClosePages();
        Wait(0.3);
    }
};

TEST_F(ConsoleOperationsTest, EveryButtonReachesItsFeature) {
    struct Case {
        const char* op;
        std::string page;     // a reward page shown
        std::string request;  // a path the server was asked
        std::string line;     // a log line
    };
    // The upload reaches the server's attribution route and its envelope answers 0.
    const std::string attribution = "[SDKTestConsole] attribution sent for device";
    const std::vector<Case> cases = {
        {"InitExtends", "", "/api/bonus/pool", "[TestListener] SignIn failed"},
        {"OpenNoviceTask", "", "", "[TestListener] NoviceTask"},
        {"ReachAchievement", "", "/api/achievement/reach", ""},
        {"OpenAchievement", "", "/api/achievement/data", "achievement next step"},
        {"OpenSlot", "Slot", "", "[TestListener] Slot opened"},
        {"OpenScratchCard", "ScratchCard", "", "[TestListener] ScratchCard opened"},
        {"OpenPopupBox", "PopupBox", "", "[TestListener] PopupBox opened"},
        {"OpenOfflineBox", "", "", "[OfflineBoxModel]"},
        {"OpenBubbleBox", "BubbleBox", "", ""},
        {"OpenFloatBox", "FloatBox", "", ""},
        {"OpenTurntable", "", "", "[TestListener] Turntable failed"},
        {"OpenNewcomerGuide", "NewcomerWelfare", "/api/newcomer/task", "[TestListener] NewcomerWelfare opened"},
        {"OpenRateGuide", "RateView", "/common/rate/config", ""},
        {"WithdrawPageBtn", "LuckyDrawPhone", "", ""},
        {"Withdraw0", "", "", "withdraw 0: the balance scene is refused"},
        {"Withdraw1", "", "", "withdraw 1: the balance scene is refused"},
        {"withdrawTest", "", wire::kWithdrawTestPath, "withdrawTest"},
        {"withdrawAccountTest", "", wire::kWithdrawAccountTestPath, "withdrawAccountTest"},
        {"AddUserScore", "", "/coin/score/add", ""},
        {"SubUserScore", "", "/coin/score/add", ""},
        {"GetUserCoinInfo", "", "/coin/user/info", ""},
        {"GetUserCoinInfoSysCode", "", "/coin/user/info/code", "[SDKTestConsole] coin account:"},
        {"GenerateCoinSysCode", "", "/coin/config/generate", ""},
        {"GetCoinConfigList", "", "/coin/config/list", "[SDKTestConsole] coin config silver | Silver"},
        {"AddLevel", "", "/api/christmas/config", "[SDKTestConsole] game level 101"},
        {"ReportEvent", "", "", "desktop host: report event console_test_event"},
        {"ReportUserProfile", "", "", "[SDKTestConsole] user profile reported"},
        {"RequireATT", "", "", "RequestIDFA"},
        {"ShowApplovinAdConfig", "", "", "desktop host: ShowMediationDebugger"},
        {"UploadTransformInfo", "", wire::kAttributionUploadPath, attribution},
        {"UploadTransformInfoAdjust", "", wire::kAttributionUploadPath, attribution},
        // Last: the advert covers the console until it closes.
        {"AdPlay", "", "", "desktop host: advert 'console_test' shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        size_t asked = c.request.empty() ? 0 : requests.Count(c.request);
        int logged = c.line.empty() ? 0 : CountLog(c.line);
        size_t from = log.lines.size();
        TapButton(c.op);
        bool reached = StepFor(
            [&] {
                return (c.page.empty() || Has(OpenPages(), c.page)) &&
                       (c.request.empty() || requests.Count(c.request) > asked) &&
                       (c.line.empty() || CountLog(c.line) > logged);
            },
            4);
        EXPECT_TRUE(reached) << "page " << c.page << ", request " << c.request << ", line " << c.line;
        if (!reached)
            for (size_t i = from; i < log.lines.size(); ++i) std::printf("  since the tap: %s\n", log.lines[i].c_str());
        // A look at what opened, then the tester closes it.
        Wait(1.0);
        ClosePages();
        Wait(0.3);
    }
    // The advert closes by itself.
    EXPECT_TRUE(StepFor([] { return !engine::GameObject::Find(DesktopAdOverlay::kObjectName); }, 20));
}

TEST_F(ConsoleOperationsTest, ButtonsKeptInertSendNothing) {
    // Withdraw(3), and withdrawals while the balance scene is refused; the sign-in page, whose
    // gate never opens.
    size_t before = requests.lines.size();
    for (const char* op : {"Withdraw3", "Withdraw0", "OpenSignInView"}) {
        SCOPED_TRACE(op);
        TapButton(op);
        Wait(0.5);
        EXPECT_TRUE(OpenPages().empty());
    }
    EXPECT_EQ(CountLog("withdraw 3"), 0);
    EXPECT_EQ(requests.lines.size(), before);
    EXPECT_FALSE(engine::GameObject::Find(test_console::kCanvasName) == nullptr);
}

TEST_F(ConsoleOperationsTest, AfterLoginTheAccountTheEntrancesAndTheBalancesShow) {
    EXPECT_EQ(console->userIdText->text(), "User " + std::to_string(Qz::FrameConst::loginInfo->accountDto.userId) + " (" +
                                               Qz::FrameConst::loginInfo->accountDto.countryCode + ")");
    EXPECT_EQ(CountLog("reward layer: logged in as user"), 1);
    EXPECT_TRUE(startup->started());
    // The achievement entrance stays hidden: its gate never opens.
    EXPECT_FALSE(console->AchievementEntrance->activeSelf());
    // The core entrances by their switches, the extension entrances by theirs (shown at once
    // after login), the card only for its currency.
    for (auto& e : console->entrances)
        EXPECT_EQ(e->gameObject()->activeSelf(), Qz::QzSDK::SceneEntrance(e->sceneType)) << Qz::SceneTypeName(e->sceneType);
    int shown = 0;
    for (auto& e : console->extendsEntrances) shown += e->gameObject()->activeSelf();
    EXPECT_GT(shown, 5);
    EXPECT_TRUE(console->BonusPoolEntrance->gameObject()->activeSelf());
    // A read of every account reaches the first two labels.
    const auto& table = Qz::SDKConfig::Instance()->currencyConfig;
    Qz::ScoreInfoSys::UpdateUserAllScoreInfo();
    ASSERT_TRUE(StepFor([&] { return Qz::ScoreInfoSys::coinModelDic().size() >= 2; }, 3));
    auto first = Qz::ScoreInfoSys::GetUserScoreInfoBySysCode(table[0].sysCode);
    ASSERT_TRUE(first);
    EXPECT_EQ(console->cashTxt->text(), Amount(first->coin));

    // A change of an account, of the shared score and of the mall's balance reaches its label.
    Qz::ScoreInfoSys::UpdateScore(table[1].sysCode, 4321);
    EXPECT_EQ(console->coinTxt->text(), Amount(4321));
    Qz::ScoreInfoSys::UpdateScore("someone-else", 99);
    EXPECT_EQ(console->coinTxt->text(), Amount(4321));
    EXPECT_EQ(console->cashTxt->text(), Amount(first->coin));
    QzExt::UserScoreInfo::UpdateScore(12.5, 1);
    EXPECT_EQ(console->diamondTxt->text(), Amount(12.5));
    QzExt::QzCurrencyMallModel::SetGameCoin(30);
    EXPECT_EQ(console->currentCoinTxt->text(), Amount(30 * QzExt::QzCurrencyMallModel::GameCoinShowRate()));
}

TEST_F(ConsoleOperationsTest, GetUserCoinInfoFillsTheTwoLabelsTheOtherWayRound) {
    TapButton("AddUserScore");  // the first account now differs from the second
    ASSERT_TRUE(StepFor([&] { return requests.Count("/coin/score/add") == 1; }, 3));
    // The account listener: first account to cashTxt, second to coinTxt.
    Qz::ScoreInfoSys::UpdateUserAllScoreInfo();
    ASSERT_TRUE(StepFor([&] { return Qz::ScoreInfoSys::coinModelDic().size() >= 2; }, 3));
    Wait(0.3);
    std::string firstAmount = console->cashTxt->text(), secondAmount = console->coinTxt->text();
    ASSERT_NE(firstAmount, secondAmount);
    ASSERT_NE(firstAmount, "-");
    size_t reads = requests.Count("/coin/user/info");
    TapButton("GetUserCoinInfo");
    ASSERT_TRUE(StepFor([&] { return requests.Count("/coin/user/info") == reads + 2; }, 3));
    Wait(0.3);
    EXPECT_EQ(console->coinTxt->text(), firstAmount);
    EXPECT_EQ(console->cashTxt->text(), secondAmount);
}

TEST_F(ConsoleOperationsTest, InitExtendsFlushesTheEntrancesInOrderThenOpensTheSignIn) {
    size_t from = log.lines.size();
    TapButton("InitExtends");
    ASSERT_TRUE(StepFor([&] { return CountLog("[TestListener] SignIn failed") > 1; }, 3));
    std::vector<std::string> steps;
    const std::string mark = "[SDKTestConsole] flush ";
    for (size_t i = from; i < log.lines.size(); ++i)
        if (auto at = log.lines[i].find(mark); at != std::string::npos) steps.push_back(log.lines[i].substr(at + mark.size()));
    EXPECT_EQ(steps, (std::vector<std::string>{"extension entrances", "NewcomerWelfare", "ChristmasTask", "BonusPool",
                                               "DailyBonus", "OldInvited", "CreditCard", "SignIn"}));
    // The extension entrances were flushed before the feature entrances: the first report of
    // an entrance row comes before the bonus pool's own entrance.
    auto at = [&](const std::string& text) {
        for (size_t i = from; i < log.lines.size(); ++i)
            if (log.lines[i].find(text) != std::string::npos) return i;
        return log.lines.size();
    };
    EXPECT_LT(at("invite_entrance_show"), at("flush NewcomerWelfare"));
    EXPECT_LT(at("flush BonusPool"), at("Dailybonus_icon_show"));
}

TEST_F(ConsoleOperationsTest, TheNoviceTaskThatCannotOpenLeadsToThePopupBox) {
    // The sign-in chain never fires: the sign-in always fails, and its guide's gate is closed.
    TapButton("InitExtends");
    Wait(0.5);
    EXPECT_FALSE(Has(OpenPages(), "DailyTaskGuide"));
    ClosePages();

    // A failure of a listener of another name opens nothing.
    TestDailyTaskLifeListener other("Other");
    other.OnFail("refused");
    Wait(0.5);
    EXPECT_FALSE(Has(OpenPages(), "PopupBox"));
    TestDailyTaskLifeListener signIn(TestDailyTaskLifeListener::kSignIn);
    signIn.OnDestroy();
    Wait(0.5);
    EXPECT_FALSE(Has(OpenPages(), "DailyTaskGuide"));

    // The novice task refused (its switch off): the pop-up box opens instead.
    Admin({{"switches", {{"pop_up_ad", 0}, {"announce", 0}, {"new_user_envelope", 0}}},
           {"gameScenes", {{"Openbox__popup", {{"firstTimes", 1}}}}}});
    LogIn();
    ClosePages();
    Wait(0.3);
    TapButton("OpenNoviceTask");
    EXPECT_TRUE(StepFor([&] { return Has(OpenPages(), "PopupBox"); }, 4));
    EXPECT_GE(CountLog("[TestListener] NoviceTask failed"), 1);
}

class ConsoleCoinTest : public ConsoleAppTest {};

TEST_F(ConsoleCoinTest, AddCurrencyCoinWithoutTheCustomCoinAddsTheRateLocally) {
    Admin(ConsoleAccount());
    Launch();
    LogIn();
    ClosePages();
    double before = QzExt::QzCurrencyMallModel::GameCoin();
    TapButton("AddCurrencyCoin");
    Wait(0.5);
    EXPECT_DOUBLE_EQ(QzExt::QzCurrencyMallModel::GameCoin(), before + QzExt::QzCurrencyMallModel::GameCoinRate());
    EXPECT_EQ(console->currentCoinTxt->text(),
              Amount(QzExt::QzCurrencyMallModel::GameCoin() * QzExt::QzCurrencyMallModel::GameCoinShowRate()));
    EXPECT_EQ(requests.Count(wire::kGameCoinAddPath), 0u);
}

TEST_F(ConsoleCoinTest, AddCurrencyCoinWithTheCustomCoinAddsOnTheServer) {
    Admin(ConsoleAccount({{"needCustomCoin", 1}}));
    Launch();
    LogIn();
    ClosePages();
    double before = QzExt::QzCurrencyMallModel::GameCoin();
    TapButton("AddCurrencyCoin");
    ASSERT_TRUE(StepFor([&] { return requests.Count(wire::kGameCoinAddPath) == 1; }, 4));
    EXPECT_TRUE(StepFor([&] { return CountLog("game coins added on the server") == 1; }, 4));
    Wait(0.3);
    // The loading overlay went with the answer; the balance is the server's.
    EXPECT_FALSE(Has(OpenPages(), "Loading"));
    EXPECT_NE(QzExt::QzCurrencyMallModel::GameCoin(), before + QzExt::QzCurrencyMallModel::GameCoinRate());
    EXPECT_EQ(console->currentCoinTxt->text(),
              Amount(QzExt::QzCurrencyMallModel::GameCoin() * QzExt::QzCurrencyMallModel::GameCoinShowRate()));
}

TEST_F(ConsoleCoinTest, TheConsoleLogsItsSceneAndSetsTheGameLevelEachStart) {
    Launch();
    EXPECT_EQ(CountLog("[SDKTestConsole] scene SDKTestConsole started"), 1);
    EXPECT_EQ(QzExt::QzCurrencyMallModel::GameLevel(), SDKTestConsole::kStartGameLevel);
    EXPECT_EQ(console->userIdText->text(), "Not logged in");
    // Nothing logs in by itself.
    Wait(1);
    EXPECT_EQ(startup->state(), AppStartup::State::LoggingIn);
    EXPECT_FALSE(Qz::FrameConst::loginInfo);
}

TEST_F(ConsoleCoinTest, TheOfflineIntervalTakesWholeNumbersOnly) {
    Launch();
    auto* field = console->offlineInternal.get();
    engine::test::Tap(field->gameObject());
    Step();
    field->SetText("90");
    field->DeactivateInputField();
    Step();
    EXPECT_EQ(CountLog("[SDKTestConsole] offline interval 90"), 1);
    engine::test::Tap(field->gameObject());
    Step();
    field->SetText("9x");
    field->DeactivateInputField();
    Step();
    EXPECT_EQ(CountLog("is not a whole number"), 1);
    EXPECT_EQ(CountLog("[SDKTestConsole] offline interval 9"), 1);
}

TEST_F(ConsoleCoinTest, TheLanguageListSetsTheRewardLanguage) {
    Launch();
    // The reward texts have started (the platform told its language).
    LanguageManager::Ins();
    Wait(0.3);
    auto* list = console->languagesDropdown.get();
    ASSERT_EQ(list->options.size(), 15u);
    EXPECT_EQ(list->options[8].text, list->options[9].text);
    EXPECT_EQ(list->options[9].text, list->options[10].text);
    list->SetValue(static_cast<int>(ECountryCode::TH));
    Step();
    EXPECT_EQ(LanguageManager::Ins().GetCountryCode(), ECountryCode::TH);
    EXPECT_EQ(engine::Prefs::GetInt(LanguageManager::LANGUAGES_SAVE_KEY, 0), static_cast<int>(ECountryCode::TH));
}

// ---- screenshots ----

TEST_F(ConsoleCoinTest, ScreenshotsBeforeAndAfterLoginAndOfTheDiagnosticsPanel) {
    Admin({{"switches", {{"pop_up_ad", 0}}}, {"country", "TH"}});
    Launch();
    engine::test::ScreenFrame frame(*world);
    Wait(0.3);
    frame.Capture("console_before_login.png");
    auto before = frame.pixels;
    LogIn();
    ClosePages();
    Wait(0.5);
    frame.Capture("console_after_login.png");
    EXPECT_NE(before, frame.pixels);
    auto* judge = engine::GameObject::Find(std::string(test_console::kCanvasName) + "/" + SDKTestConsole::kSceneName +
                                           "/" + test_console::kFeatureName + "/" + test_console::kJudgeButtonName);
    ASSERT_TRUE(judge);
    engine::test::Tap(judge);
    ASSERT_TRUE(StepFor([] { return engine::GameObject::Find(test_console::kJudgePanelName) != nullptr; }, 2));
    Wait(0.5);
    frame.Capture("console_diagnostics.png");
    // Its way out.
    auto* panel = engine::GameObject::Find(test_console::kJudgePanelName);
    engine::test::Tap(panel->FindChild("Card")->FindChild(test_console::kJudgeCloseName));
    Wait(0.2);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace consoletest
