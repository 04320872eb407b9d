#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "protocol/Holiday.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/holiday/HolidayFeature.h"
#include "sdk/extends/holiday/QzChristmasBoxView.h"
#include "sdk/extends/holiday/QzChristmasTaskEntrance.h"
#include "sdk/extends/holiday/QzChristmasTaskModel.h"
#include "sdk/extends/holiday/QzChristmasTaskView.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using M = QzChristmasTaskModel;
using nlohmann::json;

TEST(HolidayTitleTest, OnlyALiteralPlaceholderIsReplaced) {
    struct Case {
        std::string title, shown;
    };
    for (const Case& c : {Case{"Finish {0} more levels", "Finish 2 more levels"}, Case{"{0}/{0}", "2/2"},
                          Case{"100% {1} {:x} {", "100% {1} {:x} {"}, Case{"", ""}}) {
        EXPECT_EQ(M::NoChanceText(c.title, 2), c.shown) << c.title;
    }
}

// The holiday event against the local reward server: the level count, the trees, the box.
class HolidayTest : public ExtendsTest {
protected:
    HolidayTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("holiday-device", "ID");
        EXPECT_TRUE(login.ok);
        LogInWith(1);
    }
    void LogInWith(int christmas) {
        json info = login.loginInfo;
        info["configDto"]["gameScenesMap"]["christmas"] = christmas;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(info);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    size_t Requests() { return requests.Count(wire::kChristmasConfigPath); }
    template <typename T>
    T* Page(ExtendsSceneType type) {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(type);
        return go && go->activeInHierarchy() ? go->GetComponent<T>() : nullptr;
    }
    QzChristmasTaskView* OpenTrees() {
        M::Instance().Show(nullptr);
        StepUntil([&] { return Page<QzChristmasTaskView>(ExtendsSceneType::ChristmasTask) != nullptr; });
        StepFrames(2);
        return Page<QzChristmasTaskView>(ExtendsSceneType::ChristmasTask);
    }

    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
};

TEST_F(HolidayTest, LevelsEarnChancesAndOnlyOneRequestRunsWhileTheConfigurationLoads) {
    std::vector<int> updates;
    M::Instance().SubscribeShakeTimeUpdate([&](int n) { updates.push_back(n); });
    // The first two levels find no configuration: one request, both counted.
    QzSDK::FeatureRegistry::Call(HolidayFeature::kAddChristmas);
    QzSDK::FeatureRegistry::Call(HolidayFeature::kAddChristmas);
    StepUntil([&] { return !M::Instance().isLoading; });
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(M::level(), 3);
    EXPECT_EQ(M::currentLevel(), 2);
    EXPECT_EQ(M::CanShakeTimes(), 0);
    // The third makes a chance and starts the count again.
    QzSDK::FeatureRegistry::Call(HolidayFeature::kAddChristmas);
    EXPECT_EQ(M::currentLevel(), 0);
    EXPECT_EQ(M::CanShakeTimes(), 1);
    EXPECT_EQ(updates, std::vector<int>{1});

    // Switched off, no level counts.
    LogInWith(0);
    QzSDK::FeatureRegistry::Call(HolidayFeature::kAddChristmas);
    EXPECT_EQ(M::currentLevel(), 0);
}

TEST_F(HolidayTest, ShakesSpendChancesUnlockTheNextTreeAndOpenTheBox) {
    auto* page = OpenTrees();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->currentIndex, 0);
    EXPECT_TRUE(page->shakeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->lastBtn->gameObject()->activeSelf());
    EXPECT_EQ(page->rewardText->text(), QzSDK::FrameConst::loginInfo->accountDto.symbol + "1500000") << "IDR's third tree";

    // No chance: the title's toast with the levels still to finish.
    page->OnShakeClick();
    EXPECT_EQ(page->contentText->text(), "Finish 3 more levels for a shake");
    EXPECT_FALSE(page->isLockView);

    // Three chances: the third shake reaches tree 2's three shakes and slides there.
    M::Instance().SetCanShakeTimes(3);
    for (int shake = 1; shake <= 3; ++shake) {
        page->OnShakeClick();
        EXPECT_TRUE(page->isLockView);
        page->OnShakeClick();  // while shaking: nothing
        StepSeconds(1);
        EXPECT_FALSE(page->isLockView);
        EXPECT_TRUE(Page<QzChristmasBoxView>(ExtendsSceneType::ChristmasReward)) << "shake " << shake;
        QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::ChristmasReward);
        StepFrames(2);
    }
    EXPECT_EQ(M::HasShakeTimes(), 3);
    EXPECT_EQ(M::CanShakeTimes(), 0);
    EXPECT_EQ(page->currentIndex, 1);
    EXPECT_EQ(page->unlockIndex, 1);
    StepSeconds(0.3);
    EXPECT_NEAR(page->treeContent->anchoredPosition().x, 0, 0.01);
    auto* lock = page->TreesObj[1]->FindChild(QzChristmasTaskView::kLockName);
    EXPECT_FALSE(lock->activeSelf());

    // Tree 3 is still locked: its lock, no shake button, the advert to unlock it.
    page->OnNextBtnClick();
    StepSeconds(0.3);
    EXPECT_EQ(page->currentIndex, 2);
    EXPECT_TRUE(page->TreesObj[2]->FindChild(QzChristmasTaskView::kLockName)->activeSelf());
    EXPECT_FALSE(page->shakeBtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->videoBtn->gameObject()->activeSelf());
    page->OnNextBtnClick();  // past the last tree: nothing
    EXPECT_EQ(page->currentIndex, 2);
}

TEST_F(HolidayTest, TheBoxOffersNoThanksOnlyAfterThreeAndAHalfSeconds) {
    QzChristmasBoxModel::Instance().Show(nullptr);
    StepFrames(2);
    auto* box = Page<QzChristmasBoxView>(ExtendsSceneType::ChristmasReward);
    ASSERT_TRUE(box);
    StepSeconds(3.4);
    EXPECT_LT(box->noThanksBtn->transform()->localScale().x, 0.01f) << "hidden before 3.5 s";
    StepSeconds(0.4);
    EXPECT_NEAR(box->noThanksBtn->transform()->localScale().x, 1, 1e-3);
    engine::test::Tap(box->noThanksBtn->gameObject());
    StepFrames(2);
    EXPECT_FALSE(Page<QzChristmasBoxView>(ExtendsSceneType::ChristmasReward));

    // A tap squashes the box; a second tap meanwhile does nothing; then the advert.
    QzChristmasBoxModel::Instance().Show(nullptr);
    StepFrames(2);
    box = Page<QzChristmasBoxView>(ExtendsSceneType::ChristmasReward);
    ASSERT_TRUE(box);
    const size_t adverts = host.CallsTo(Platform::NativeProtocol::PlayAd).size();
    box->OpenBox();
    box->OpenBox();
    EXPECT_TRUE(box->isLockView);
    StepSeconds(0.9);
    EXPECT_FALSE(box->isLockView) << "unlocked while the advert plays";
    EXPECT_EQ(host.CallsTo(Platform::NativeProtocol::PlayAd).size(), adverts + 1);
}

TEST_F(HolidayTest, TheBoxShowsItsOnePictureOrKeepsTheTemplates) {
    auto one = engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Heart, 64);
    struct Case {
        bool withPicture;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        engine::GameObject* go = engine::Instantiate(QzChristmasBoxView::kTemplatePath);
        auto* box = go->GetComponent<QzChristmasBoxView>();
        auto before = box->image->sprite();
        if (c.withPicture) box->Sprites = {one};
        StepFrames(2);
        EXPECT_EQ(box->image->sprite(), c.withPicture ? one : before);
        engine::Destroy(go);
        StepFrames(1);
    }
}

TEST_F(HolidayTest, ScreenshotsOfTreesOneAndThreeAndTheBox) {
    engine::test::ScreenFrame frame{*world};
    auto* page = OpenTrees();
    ASSERT_TRUE(page);
    StepFrames(2);
    frame.Capture("holiday_tree_1.png");
    page->OnNextBtnClick();
    StepSeconds(0.3);
    page->OnNextBtnClick();
    StepSeconds(0.3);
    frame.Capture("holiday_tree_3.png");
    QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::ChristmasTask);
    QzChristmasBoxModel::Instance().Show(nullptr);
    StepSeconds(4);
    frame.Capture("holiday_box.png");
}

// The entrance on a screen: its badge lights when the third level makes a chance, a tap opens
// the trees and clears it; switched off, the button hides.
TEST_F(HolidayTest, TheEntranceBadgesNewChancesAndOpensTheTrees) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    QzSDK::QzViewLayout::PageCanvas(*screen);
    auto* entrance = QzChristmasTaskEntrance::Place(screen, {0, 0});
    ASSERT_TRUE(entrance);
    EXPECT_TRUE(entrance->gameObject()->activeSelf());
    auto count = [&](const char* event) {
        auto reports = Reports();
        return std::count(reports.begin(), reports.end(), event);
    };
    EXPECT_EQ(count("tree_icon_show"), 1);
    EXPECT_FALSE(entrance->tips->activeSelf()) << "no chance yet";
    for (int level = 1; level <= 3; ++level) {
        QzSDK::FeatureRegistry::Call(HolidayFeature::kAddChristmas);
        StepUntil([&] { return !M::Instance().isLoading; });
        EXPECT_EQ(entrance->tips->activeSelf(), level == 3) << level;
    }
    EXPECT_TRUE(entrance->light->enabled());
    engine::test::Tap(entrance->gameObject());
    EXPECT_FALSE(entrance->tips->activeSelf());
    EXPECT_FALSE(entrance->light->enabled());
    StepUntil([&] { return Page<QzChristmasTaskView>(ExtendsSceneType::ChristmasTask) != nullptr; });
    EXPECT_TRUE(Page<QzChristmasTaskView>(ExtendsSceneType::ChristmasTask));
    EXPECT_EQ(count("tree_icon_click"), 1);

    LogInWith(0);
    entrance->FlushUI();
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
