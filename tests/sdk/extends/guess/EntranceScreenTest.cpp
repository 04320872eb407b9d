/*
 * Plays one long session through the real screens, from tapping an entrance button to redeeming an
 * offer in the currency mall. The fixture logs a device in to a local reward server, switches both
 * features on in the client's login record and builds a bare screen for the buttons. The single
 * test then moves one balance along: two card plays raise it, the mall shows and spends it, and
 * the records page lists the redemption. Each stage starts from the state the previous one left,
 * so the stages can't be reordered.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/UiNode.h"
#include "protocol/Guess.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/guess/QzGuessColorModel.h"
#include "sdk/extends/guess/QzGuessColorView.h"
#include "foundation/LanguageManager.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzCurrencyMallRecordView.h"
#include "sdk/extends/malls/QzCurrencyMallView.h"
#include "engine/ui/Text.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;
using QzSDK::SDKUIManager;

// The two entrance buttons on a screen (no game screen carries them yet), a new player against
// the local reward server: guess-the-card plays free, then by advert, and its game coins reach
// the currency mall, where they buy cash.
class EntranceScreenTest : public ExtendsTest {
protected:
    EntranceScreenTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("entrance-device", "US");
        EXPECT_TRUE(login.ok);
        Json record = login.loginInfo;
        // The switches are set in the client's copy of the login record, before it is parsed into
        // FrameConst, because the entrances decide on their visibility from it.
        record["configDto"]["gameScenesMap"]["guess_color"] = 1;
        record["configDto"]["gameScenesMap"]["custom_withdraw"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        // Held as a plain pointer and used as the parent of both buttons.
        screen = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
    }
    QzExtendsEntrance* Button(ExtendsSceneType type, engine::Vector2 at) {
        // Builds the nodes the entrance works with: a clickable body, a light with an animation
        // and a tips mark, the last two under the names the component defines.
        auto node = engine::ui::UiNode(screen).Child("Entrance").Anchor({0.5f, 0.5f}).Pos(at).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        auto light = node.Child(QzExtendsEntrance::kLightName).Stretch();
        light.go()->AddComponent<engine::ui::Animation>();
        light.Active(false);
        node.Child(QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
        // Starts hidden, so a button that is active afterwards was switched on by the entrance
        // itself.
        node.Active(false);
        auto* entrance = node.go()->AddComponent<QzExtendsEntrance>();
        entrance->sceneType = type;
        // Called by hand once sceneType is set, since the type is not yet known when the component
        // is added.
        entrance->FlushUI();
        return entrance;
    }
    QzGuessColorView* Guess() const {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::GuessColor);
        // A page that exists but is hidden counts as closed, so callers can use null for "not on
        // screen".
        return go && go->activeInHierarchy() ? go->GetComponent<QzGuessColorView>() : nullptr;
    }
    // Picks a card and lets the reveal run; the reward pop-up is closed again.
    void PlayOnce(int card) {
        // The count is read before the press; its change is the sign that the server's reply has
        // been taken in.
        int before = QzGuessColorModel::Instance().ItemConfig.playTimes;
        // Cards are numbered from 1, the buttons from 0.
        Guess()->chooseBtns[static_cast<size_t>(card - 1)]->Press();
        ASSERT_TRUE(StepUntil([&] { return QzGuessColorModel::Instance().ItemConfig.playTimes != before; }));
        // Half a second beyond the reveal leaves room for the frame in which the reward is paid.
        StepSeconds(QzGuessColorView::kRevealSeconds + 0.5);
        // The pop-up would otherwise stay over the screen for the next tap on an entrance.
        SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
        Step();
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    engine::GameObject* screen = nullptr;
};

TEST_F(EntranceScreenTest, GuessTheCardPaysGameCoinsThatBuyCashInTheMall) {
    // One free play, and a single reward of 300 game coins that each play draws, so the balance
    // runs 0, 300, 600.
    server.SetAdminForUser(login.userId,
                           {{wire::guess::kAdminMember,
                             {{"freeTimes", 1}, {"rewards", Json::array({{{"rewardType", 3}, {"result", 2}, {"addCoin", 300}}})}}}});
    // The buttons are 112 wide and centred at -100 and 100, so they end at -44 and begin at 44 and
    // a tap can hit just one of them.
    auto* guess = Button(ExtendsSceneType::GuessColor, {-100, 0});
    auto* mall = Button(ExtendsSceneType::CurrencyMall, {100, 0});
    ASSERT_TRUE(guess->gameObject()->activeSelf());
    ASSERT_TRUE(mall->gameObject()->activeSelf());
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 0);

    // The first play is free.
    engine::test::Tap(guess->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Guess() != nullptr; }));
    Step();
    PlayOnce(1);
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 300);
    EXPECT_FALSE(Guess()) << "a reward closes the page";
    // No advert may have been asked for so far; this also makes the total of one below belong to
    // the second play.
    EXPECT_TRUE(host.CallsTo(Platform::NativeProtocol::PlayAd).empty());

    // The second needs an advert.
    host.AnswerRaw(Platform::NativeProtocol::PlayAd, {"loadShow", "rewardFinish", "close"});
    engine::test::Tap(guess->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Guess() != nullptr; }));
    Step();
    PlayOnce(4);
    EXPECT_EQ(host.CallsTo(Platform::NativeProtocol::PlayAd).size(), 1u);
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 600);

    // The mall opens on the coins won: 600 coins at the default exchange.
    engine::test::Tap(mall->gameObject());
    ASSERT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::CurrencyMall); }));
    const auto& record = QzCurrencyMallModel::Instance().commonData;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coin, 600);
    // Compared through the record's own rate, so this line holds for other rates too, while the
    // "$6.00" below relies on $0.01 a coin.
    EXPECT_DOUBLE_EQ(record->amount, 600 * record->exchange);
    // Lets the page lay itself out and fill its texts before they are read.
    StepFrames(3);
    auto* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMall)->GetComponent<QzCurrencyMallView>();
    ASSERT_TRUE(page);
    auto text = [](const char* key) { return ::LanguageManager::Ins().GetTextByKey(key); };
    EXPECT_EQ(page->cash->text(), "$6.00");
    EXPECT_EQ(page->money->text(), text(QzCurrencyMallView::kMoneyKey) + "600.00");
    // Chooses an offer by its position in the list, counted from 0. Positions shift once an offer
    // has been spent.
    auto cell = [&](int p) {
        engine::test::Tap(page->GroupItemList[static_cast<size_t>(p)]->bg->gameObject());
        StepFrames(3);
    };
    // Answers the toast's text, or an empty string when no toast is up, so a refusal can be
    // compared directly with its language key.
    auto convert = [&] {
        engine::test::Tap(page->convertBtn->gameObject());
        Step();
        return page->toast->activeSelf() ? page->toastText->text() : std::string();
    };
    // The server's offers: levels still to pass, then a price above the coins.
    cell(1);
    EXPECT_EQ(convert(), text(QzCurrencyMallView::kTaskKey));
    cell(4);
    EXPECT_EQ(page->taskInfo->activeSelf(), false) << "an offer without tasks has no panel";
    EXPECT_EQ(convert(), text(QzCurrencyMallView::kLowBalanceKey));
    cell(3);
    // Two siblings stand before the panel, the two rows of offers; the panel is moved to follow
    // the row of the chosen cell.
    EXPECT_EQ(page->taskInfo->transform()->GetSiblingIndex(), 2) << "under the second row";
    EXPECT_TRUE(page->arrows[0]->activeSelf());
    // The new-user offer's sign-in, by a watched advert, then its redemption.
    cell(0);
    // Scripted again for this advert, which is watched for the sign-in task and not for a play.
    host.AnswerRaw(Platform::NativeProtocol::PlayAd, {"loadShow", "rewardFinish", "close"});
    engine::test::Tap(page->taskInfoItemList[0]->taskBtn->gameObject());
    ASSERT_TRUE(StepUntil([&] { return page->Record()->sign; }));
    StepFrames(3);
    // The toast is of no interest here; success shows in the offer's own withdrawal count.
    convert();
    ASSERT_TRUE(StepUntil([&] { return page->moneyDatas[0].withdrawTimes == 1; }));
    StepFrames(3);
    // 0.3 / 0.01 is 30 coins, and 600 - 30 leaves 570.
    EXPECT_EQ(QzCurrencyMallModel::GameCoin(), 570) << "$0.3 at $0.01 a coin";
    EXPECT_EQ(page->money->text(), text(QzCurrencyMallView::kMoneyKey) + "570.00");
    // The offer is still in moneyDatas, where its count was just read, but has lost its cell, so
    // the offer with id 2 moves up to the first place.
    EXPECT_EQ(page->GroupItemList[0]->data.id, 2) << "the spent offer's cell is gone";
    // The records list it (their button is on the tabs without the card's).
    engine::test::Tap(page->GiftBtn->gameObject());
    StepFrames(2);
    engine::test::Tap(page->recordBtn->gameObject());
    ASSERT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::CurrencyMallRecord); }));
    StepFrames(2);
    auto* records = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMallRecord)->GetComponent<QzCurrencyMallRecordView>();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->RecordItemContent->transform()->childCount(), 2) << "the titles and one row";
    // Taken at the end so that it covers the whole session; the search asks only that each event
    // occurred, not when or how often.
    auto reports = Reports();
    for (const char* event : {SDKExtendsReportEvent::Guess_Color_entrance_show, SDKExtendsReportEvent::Guess_Color_entrance_click,
                              SDKExtendsReportEvent::Current_Mall_entrance_show, SDKExtendsReportEvent::Current_Mall_entrance_click})
        EXPECT_NE(std::find(reports.begin(), reports.end(), event), reports.end()) << event;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
