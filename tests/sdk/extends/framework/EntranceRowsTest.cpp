/*
 * Checks twelve feature entrances against a table of what they report and open, then checks that
 * types without a row do nothing. The fixture turns the switches on and keeps one journal: the
 * host's handler writes the reports, and NoteOpened writes the openings, which it finds by a
 * model's sceneType no longer being None. Openings are found by polling, so the polls before a
 * report and after each step are what make the journal's order true.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UiNode.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/TestInput.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"
#include "sdk/extends/guess/QzGuessColorModel.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "tests/sdk/extends/ExtendsTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {

namespace {

using T = ExtendsSceneType;
using E = SDKExtendsReportEvent;

// The entrance buttons of every feature, with every switch on: what each reports and opens,
// in order.
class EntranceRowsTest : public ExtendsTest {
protected:
    EntranceRowsTest() {
        engine::test::EnsureEventSystem();
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
        // The offerwall's gate asks for an advertising id as well as its switch, so both are set
        // before a button is built.
        SetAdId("ad-1");
        LogIn(1);
        // A model's Show keeps its page type: none is kept before the test opens them.
        for (ExtendsModelBase* model : Models()) model->sceneType = T::None;
        // Each report is written down as it is sent, after any model that opened before it.
        host.recording().On(Platform::NativeProtocol::ReportEvent).Invoke([this](const engine::interop::Args& args) {
            // Must run before the push. The lucky draw opens its model first and reports after, so
            // this poll writes "open LuckyDrawPhone" ahead of the click; with the lines swapped
            // the order would read backwards.
            NoteOpened();
            journal.push_back(Text(args, 0));
        });
    }

    QzExtendsEntrance* Make(T type) {
        auto node = engine::ui::UiNode(canvas).Child("Entrance").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        node.Child(QzExtendsEntrance::kLightName).Stretch().go()->AddComponent<engine::ui::Animation>();
        node.Child(QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
        // Hidden from the start, so a button that is active after FlushUI was turned on by the
        // refresh.
        node.Active(false);
        auto* entrance = node.go()->AddComponent<QzExtendsEntrance>();
        entrance->sceneType = type;
        return entrance;
    }

    // The models an entrance can open; a model counts as opened once its Show has kept its page.
    static std::vector<ExtendsModelBase*> Models() {
        std::vector<ExtendsModelBase*> models = {&InviteTaskModel::Instance(), &DailyTaskModel::Instance()};
        // The list's type is spelled out because the pointers have different derived types, from
        // which a range-for can't deduce one element type.
        for (ExtendsModelBase* model :
             std::initializer_list<ExtendsModelBase*>{&QzFriendRebateModel::Instance(), &QzPointsMallModel::Instance(),
                                                      &QzIntegralWallModel::Instance(), &QzBonusPoolModel::Instance(),
                                                      &QzNewcomerWelfareTaskModel::Instance(), &QzOldInvitedModel::Instance(),
                                                      &QzNewWheelModel::Instance(), &QzCurrencyMallModel::Instance(),
                                                      &QzGuessColorModel::Instance(), &QzLuckyDrawPhoneModel::Instance()})
            models.push_back(model);
        return models;
    }
    void NoteOpened() {
        for (ExtendsModelBase* model : Models())
            if (model->sceneType != T::None && !seen.contains(model)) {
                // A model's sceneType stays set after it opens, so seen keeps it from being noted
                // again at the next poll. It isn't cleared with the journal: a model is written
                // once per test, and the cases open a different one each.
                seen.insert(model);
                journal.push_back("open " + std::string(QzSDK::ExtendsSceneTypeName(model->sceneType)));
            }
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> journal;
    std::set<ExtendsModelBase*> seen;
};

TEST_F(EntranceRowsTest, EveryRowReportsAndOpensItsFeatureInItsOrder) {
    struct Case {
        T type;
        bool shown;                     // the gate lets it show (the daily task's keeps it hidden)
        std::vector<std::string> show;  // what FlushUI sends
        std::vector<std::string> click; // what a tap sends and opens, in order
    };
    const std::vector<Case> cases = {
        {T::InviteTask, true, {E::invite_entrance_show}, {E::invite_entrance_click, "open InviteTask"}},
        {T::DailyTask, false, {}, {E::daily_task_entrance_click, "open DailyTask"}},
        {T::LuckyDrawPhone, true, {E::lucky_draw_entrance_show}, {"open LuckyDrawPhone", E::lucky_draw_entrance_click}},
        {T::FriendRebate, true, {E::friend_rebate_entrance_show}, {E::friend_rebate_entrance_click, "open FriendRebate"}},
        {T::PointsMall, true, {E::Points_Mall_entrance_show}, {E::Points_Mall_entrance_click, "open PointsMall"}},
        {T::IntegralWall, true, {E::Integral_Wall_entrance_show},
         {E::Integral_Wall_entrance_click, "open IntegralWall"}},
        {T::BonusPool, true, {E::bonus_pool_entrance_show}, {E::bonus_pool_entrance_click, "open BonusPool"}},
        {T::NewcomerWelfareTask, true, {}, {"open NewcomerWelfareTask"}},
        {T::OldInvited, true, {E::OldInvited_entrance_show}, {E::OldInvited_entrance_click, "open OldInvited"}},
        {T::NewLuckyWheel, true, {E::NewWheel_entrance_show}, {E::NewWheel_entrance_click, "open NewLuckyWheel"}},
        {T::CurrencyMall, true, {E::Current_Mall_entrance_show}, {E::Current_Mall_entrance_click, "open CurrencyMall"}},
        {T::GuessColor, true, {E::Guess_Color_entrance_show}, {E::Guess_Color_entrance_click, "open GuessColor"}},
    };
    // A case dropped from the table fails here instead of passing unnoticed.
    ASSERT_EQ(cases.size(), 12u);
    for (const auto& c : cases) {
        const std::string name(QzSDK::ExtendsSceneTypeName(c.type));
        SCOPED_TRACE(name);
        EXPECT_TRUE(ExtendsEntrances::Get().rows.contains(c.type)) << "every feature's row is registered";
        journal.clear();
        auto* e = Make(c.type);
        e->FlushUI();
        NoteOpened();
        EXPECT_EQ(e->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(journal, c.show);
        journal.clear();
        // Called directly rather than by a tap, so the daily task's click step is checked although
        // its button is hidden.
        e->OpenView();
        // The friend rebate reports its click before it opens, when the handler's poll finds
        // nothing yet; this poll then adds "open FriendRebate".
        NoteOpened();
        EXPECT_EQ(journal, c.click);
        engine::Destroy(e->gameObject());
        Step();
    }
}

TEST_F(EntranceRowsTest, AnyOtherTypeReportsAndOpensNothing) {
    // With the switches on, a type such as PointsMallRecord passes its gate; what keeps it silent
    // is the lack of a row.
    for (T type : {T::NewcomerWelfare, T::PointsMallRecord, T::LuckyDrawPhoneRule, T::IntegralWallHome, T::None}) {
        SCOPED_TRACE(QzSDK::ExtendsSceneTypeName(type));
        auto* e = Make(type);
        e->FlushUI();
        e->OpenView();
        // Tries the tap as well as the direct call. The journal isn't cleared between types, so a
        // stray entry fails the later rounds too.
        engine::test::Tap(e->gameObject());
        NoteOpened();
        EXPECT_TRUE(journal.empty());
        engine::Destroy(e->gameObject());
        Step();
    }
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
