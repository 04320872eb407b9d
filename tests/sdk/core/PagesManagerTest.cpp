#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzViewAdjust.h"
#include "sdk/core/pages/QzViewBanner.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PagesManagerTest : public PagesTest {};

TEST_F(PagesManagerTest, APageLivesThroughShowHideReshowAndDestroyInOrder) {
    auto first = Listener("a");
    UI().ShowView(SceneType::Slot, first);
    auto* page = UI().GetView(SceneType::Slot);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(UI().IsShow(SceneType::Slot));
    EXPECT_EQ(page->transform()->parent(), UI().UIRoot());
    EXPECT_EQ(page->GetComponent<TestCorePage>()->sceneType, SceneType::Slot);
    EXPECT_THAT(journal, ElementsAre("a.show", "a.open"));

    UI().HideView(SceneType::Slot);
    EXPECT_FALSE(UI().IsShow(SceneType::Slot));
    EXPECT_EQ(UI().GetView(SceneType::Slot), page) << "a hidden page stays in its table";

    auto second = Listener("b");
    UI().ShowView(SceneType::Slot, second);
    EXPECT_EQ(UI().GetView(SceneType::Slot), page) << "showing again reuses the page";
    EXPECT_TRUE(page->activeSelf());

    UI().DestroyView(SceneType::Slot);
    EXPECT_EQ(UI().GetView(SceneType::Slot), nullptr);
    UI().DestroyView(SceneType::Slot);  // nothing left to destroy
    UI().HideView(SceneType::Slot);
    EXPECT_THAT(journal, ElementsAre("a.show", "a.open", "a.hide", "b.open", "b.destroy"));
    Step();
    EXPECT_EQ(engine::GameObject::Find("Slot"), nullptr);
}

TEST_F(PagesManagerTest, PageBasesCloseThroughTheManager) {
    UI().ShowView(SceneType::Slot, Listener("core"));
    auto* core = UI().GetView(SceneType::Slot)->GetComponent<TestCorePage>();
    core->isLockView = true;
    core->Hide();
    EXPECT_FALSE(UI().IsShow(SceneType::Slot));
    core->Destroy();
    EXPECT_FALSE(core->isLockView);
    EXPECT_EQ(UI().GetView(SceneType::Slot), nullptr);

    auto* common = UI().ShowView(SceneCommonType::RateView, Listener("common"), -1);
    ASSERT_NE(common, nullptr);
    common->GetComponent<TestCommonPage>()->Destroy();
    EXPECT_EQ(UI().GetCommonView(SceneCommonType::RateView), nullptr);
    EXPECT_THAT(journal, ElementsAre("core.show", "core.open", "core.hide", "core.destroy", "common.show",
                                     "common.open", "common.destroy"));
}

TEST_F(PagesManagerTest, PagesStackByBand) {
    struct Case {
        const char* name;
        std::vector<SceneType> open;  // opened first, in order
        SceneType page;
        int order;
    };
    // Slot is a Free page, Settlement a Top one, Achievement a Bottom one.
    const std::vector<Case> cases = {
        {"free alone", {}, SceneType::Slot, 100},
        {"top alone", {}, SceneType::Settlement, 1000},
        {"bottom alone", {}, SceneType::Achievement, 10},
        {"free over one", {SceneType::SignIn}, SceneType::Slot, 110},
        {"top over one", {SceneType::SignIn}, SceneType::Settlement, 1010},
        {"bottom over one", {SceneType::SignIn}, SceneType::Achievement, 20},
        {"the floating box does not raise", {SceneType::FloatBox}, SceneType::Slot, 100},
        {"two below", {SceneType::SignIn, SceneType::PopupBox}, SceneType::Slot, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto t : c.open) UI().ShowView(t, nullptr);
        UI().ShowView(c.page, nullptr);
        EXPECT_EQ(OrderOf(c.page), c.order);
        for (auto t : c.open) UI().DestroyView(t);
        UI().DestroyView(c.page);
        EXPECT_EQ(UI().GetViewCount(), 0);
    }
}

TEST_F(PagesManagerTest, ANewPageGoesAboveTheHighestOfItsBandAfterALowerOneCloses) {
    UI().ShowView(SceneType::SignIn, nullptr);  // 100
    UI().ShowView(SceneType::Slot, nullptr);    // 110
    UI().DestroyView(SceneType::SignIn);
    UI().ShowView(SceneType::PopupBox, nullptr);
    EXPECT_EQ(OrderOf(SceneType::Slot), 110);
    EXPECT_EQ(OrderOf(SceneType::PopupBox), 120) << "a count of pages would have put it level with the slot";

    // The same across kinds: a common page stacks in the free band too.
    auto* common = UI().ShowView(SceneCommonType::RateView, nullptr, -1);
    EXPECT_EQ(OrderOf(common), 130);
    // Bands do not push each other: a Top page only looks at Top pages.
    UI().ShowView(SceneType::Settlement, nullptr);
    EXPECT_EQ(OrderOf(SceneType::Settlement), 1030);
}

TEST_F(PagesManagerTest, CommonPagesTakeAGivenOrderAndCountWhileHidden) {
    auto* guide = UI().ShowView(SceneCommonType::GuideView, nullptr, 250);
    EXPECT_EQ(OrderOf(guide), 250);
    UI().HideView(SceneCommonType::GuideView);
    EXPECT_EQ(UI().ShowView(SceneCommonType::GuideView, nullptr, 250), guide);
    EXPECT_EQ(OrderOf(guide), 250);
    UI().DestroyView(SceneCommonType::GuideView);

    auto* hidden = UI().ShowView(SceneCommonType::Withdraw, nullptr, -1);
    EXPECT_EQ(OrderOf(hidden), 100);
    UI().HideView(SceneCommonType::Withdraw);
    EXPECT_EQ(OrderOf(UI().ShowView(SceneCommonType::RewardView, nullptr, -1)), 110);
    EXPECT_EQ(UI().GetViewCount(), 20);
}

TEST_F(PagesManagerTest, TheBannerHidesWhileAnyCoveringPageIsVisible) {
    UI().ShowView(SceneType::Slot, nullptr);
    EXPECT_EQ(Calls("HideBanner"), 1u);
    UI().HideView(SceneType::Slot);
    EXPECT_EQ(Calls("ShowBanner"), 1u);
    UI().HideView(SceneType::Slot);
    UI().DestroyView(SceneType::Slot);
    EXPECT_EQ(Calls("ShowBanner"), 1u) << "a hidden page that is then destroyed releases the banner once";

    UI().ShowView(SceneType::Slot, nullptr);
    UI().HideView(SceneType::Slot);
    UI().ShowView(SceneType::Slot, nullptr);  // visible again: the banner hides again
    EXPECT_EQ(Calls("HideBanner"), 3u);

    // Two pages of different kinds: the banner comes back only when the last one goes.
    UI().ShowView(SceneCommonType::RateView, nullptr, -1);
    EXPECT_THAT(QzViewBanner::openPages(), ElementsAre("Slot", "RateView"));
    UI().DestroyView(SceneType::Slot);
    EXPECT_EQ(Calls("ShowBanner"), 2u);
    UI().HideView(SceneCommonType::RateView);
    EXPECT_EQ(Calls("ShowBanner"), 3u);
    EXPECT_FALSE(QzViewBanner::suppressed());
    EXPECT_EQ(Calls("HideBanner"), 3u);
}

TEST_F(PagesManagerTest, OverlaysAndTheToastLeaveTheBannerAlone) {
    for (SceneType t : {SceneType::Toast, SceneType::Loading, SceneType::AdLoad, SceneType::FloatBox,
                        SceneType::BubbleBox, SceneType::Log}) {
        UI().ShowView(t, nullptr);
        UI().HideView(t);
        UI().ShowView(t, nullptr);
    }
    QzSDKCommon::ShowLoading();
    QzSDKCommon::HideLoading();
    EXPECT_EQ(Calls("HideBanner"), 0u);
    EXPECT_EQ(Calls("ShowBanner"), 0u);
    EXPECT_TRUE(UI().IsShow(SceneType::Toast));
    EXPECT_FALSE(UI().IsShow(SceneType::Loading));
}

TEST_F(PagesManagerTest, AnExtensionPageAnswersMissingUntilTheExtensionsHandTheirTable) {
    UI().ShowView(ExtendsSceneType::BonusPool, Listener("x"));
    EXPECT_THAT(journal, ElementsAre(std::string("x.fail:") + SDKUIManager::kMissingConfig));
    EXPECT_EQ(UI().GetExtendsView(ExtendsSceneType::BonusPool), nullptr);

    SDKUIManager::SetExtendsResConfig([](ExtendsSceneType type) -> std::optional<SDKUIManager::ExtendsRow> {
        if (type != ExtendsSceneType::BonusPool) return std::nullopt;
        return SDKUIManager::ExtendsRow{"Test/Extends/Page", ""};
    });
    journal.clear();
    UI().ShowView(SceneType::Slot, nullptr);
    UI().ShowView(ExtendsSceneType::BonusPool, Listener("x"));
    auto* page = UI().GetExtendsView(ExtendsSceneType::BonusPool);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetComponent<TestExtendsPage>()->sceneType, ExtendsSceneType::BonusPool);
    EXPECT_EQ(OrderOf(page), 110);
    EXPECT_TRUE(UI().IsShow(ExtendsSceneType::BonusPool));
    EXPECT_THAT(QzViewBanner::openPages(), ElementsAre("Slot", "BonusPool"));
    UI().DestroyView(ExtendsSceneType::BonusPool);
    EXPECT_THAT(journal, ElementsAre("x.show", "x.open", "x.destroy"));
    EXPECT_EQ(Reports(SDKUIManager::kPageDurationEvent).back()["page"], "BonusPool");
}

TEST_F(PagesManagerTest, MissingRowsOrTemplatesFailTheListenerAndOpenNothing) {
    SDKResConfig::SetInstance(SDKResConfig{});
    SDKCommonResConfig::SetInstance(SDKCommonResConfig{{{SceneCommonType::RateView, "Test/Nowhere", "Default"}}});
    engine::test::LogCapture log;
    UI().ShowView(SceneType::Slot, Listener("core"));
    EXPECT_EQ(UI().ShowView(SceneCommonType::Withdraw, Listener("row"), -1), nullptr);
    EXPECT_EQ(UI().ShowView(SceneCommonType::RateView, Listener("template"), -1), nullptr);
    UI().ShowView(SceneType::Slot, nullptr);  // no listener: nothing to tell
    const std::string fail = std::string(".fail:") + SDKUIManager::kMissingConfig;
    EXPECT_THAT(journal, ElementsAre("core" + fail, "row" + fail, "template" + fail));
    EXPECT_TRUE(log.Contains("Slot not opened"));
    EXPECT_EQ(UI().GetViewCount(), 0);
    EXPECT_EQ(Calls("HideBanner"), 0u);
}

TEST_F(PagesManagerTest, DestroyReportsHowLongThePageWasOpen) {
    UI().ShowView(SceneType::Slot, nullptr);
    UI().HideView(SceneType::Slot);  // hiding keeps the open time
    StepSeconds(2.0, 0.25f);
    UI().DestroyView(SceneType::Slot);
    UI().ShowView(SceneType::PopupBox, nullptr);
    UI().DestroyView(SceneType::PopupBox);
    UI().DestroyView(SceneType::PopupBox);

    auto reports = Reports(SDKUIManager::kPageDurationEvent);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["page"], "Slot");
    EXPECT_EQ(reports[0]["duration"], "2000.00");
    EXPECT_EQ(reports[1]["page"], "PopupBox");
    EXPECT_EQ(reports[1]["duration"], "0.00");
}

TEST_F(PagesManagerTest, ReShowingWithoutAListenerDropsTheEarlierOneAndSaysSo) {
    engine::test::LogCapture log;
    UI().ShowView(SceneType::Slot, Listener("a"));
    UI().ShowView(SceneType::Slot, nullptr);
    EXPECT_TRUE(log.Contains("shown again without a listener"));
    UI().HideView(SceneType::Slot);
    UI().DestroyView(SceneType::Slot);
    EXPECT_THAT(journal, ElementsAre("a.show", "a.open"));
}

TEST_F(PagesManagerTest, ClosingReportsNameThePageEvenOutsideTheSceneTable) {
    UI().ShowView(SceneType::Slot, nullptr);
    UI().ShowView(SceneType::Log, nullptr);
    UI().GetView(SceneType::Slot)->GetComponent<TestCorePage>()->ReportEvent_pageQuitClick();
    UI().GetView(SceneType::Log)->GetComponent<TestCorePage>()->ReportEvent_buttomClickCancel();
    ASSERT_EQ(Reports(QzView::kPageQuitEvent).size(), 1u);
    EXPECT_EQ(Reports(QzView::kPageQuitEvent)[0], (nlohmann::json{{QzView::kSceneKey, "slot"}}));
    EXPECT_EQ(Reports(QzView::kCancelEvent)[0], (nlohmann::json{{QzView::kSceneKey, "Log"}}));
}

TEST_F(PagesManagerTest, ThePageNameLosesTheCopyMarkerAndTheHostHandsTheCamera) {
    engine::Resources::RegisterTemplate("Test/Core/Marked(Clone)", [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        root.AddComponent<TestCorePage>();
    });
    SDKResConfig::SetInstance(SDKResConfig{{{SceneType::Slot, "Test/Core/Marked(Clone)", "Pages", ShowType::Free}}, {}});

    SDKUIManager::ConnectStartup();
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    auto* hostObject = engine::GameObject::Create(Platform::NativeProtocol::HostObjectName);
    hostObject->SetActive(false);
    hostObject->AddComponent<SDKGaming>()->uiCamera = engine::Ref<engine::Component>(camera);
    hostObject->SetActive(true);
    EXPECT_EQ(UI().UICamera(), camera);

    UI().ShowView(SceneType::Slot, nullptr);
    auto* page = UI().GetView(SceneType::Slot);
    EXPECT_EQ(page->name, "Marked");
    auto* canvas = page->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->sortingLayerName(), "Pages");
}

TEST(PagesViewAdjustTest, MatchesWidthOnlyOnScreensNarrowerThanTheReference) {
    struct Case {
        int w, h;
        float match;
    };
    for (auto c : {Case{720, 1600, 0}, Case{1080, 1920, 1}, Case{750, 1334, 1}, Case{1080, 2400, 0}, Case{1536, 2048, 1}})
        EXPECT_EQ(QzViewAdjust::MatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
