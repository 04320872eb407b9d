// The console scene's layout, built in code: settings on top, the account and balances, the
// entrances, the feature buttons, the achievement strip and the diagnostics panel over all.
#include "tools/test_console/ConsoleScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiNode.h"
#include "foundation/SceneCanvas.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/QzEntrance.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/holiday/QzChristmasTaskEntrance.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/notices/QzNoticeTips.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "tools/test_console/JudgePanel.h"
#include "tools/test_console/SDKTestConsole.h"

namespace test_console {

namespace {

using engine::Color;
using engine::Vector2;
using engine::render::SpriteFactory;
using engine::ui::UiNode;
namespace QzSDK = Zorvik::Marlo::QzSDK;
namespace QzExt = Zorvik::Marlo::QzSDKExtends;
using Extends = QzSDK::ExtendsSceneType;

constexpr Color kBackdrop = Color::FromRGB(0x1E2230);
constexpr Color kField = Color::FromRGB(0x2E3446);
constexpr Color kInk = Color::FromRGB(0xEEF1F8);
constexpr Color kSoftInk = Color::FromRGB(0x9AA3B8);
constexpr Color kButton = Color::FromRGB(0x3B6FD8);
constexpr Color kAccent = Color::FromRGB(0xFFC83D);

// Places the text by its centre, measured from the parent's centre. Raycasts are switched off so
// that a tap on the text reaches the control under it.
engine::ui::Text* Label(UiNode parent, const std::string& name, const std::string& text, int size, Color color,
                        Vector2 pos, Vector2 box, engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter) {
    auto node = parent.Child(name).Anchor({0.5f, 0.5f}).Pos(pos).Size(box).Label(text, size, color, align);
    auto* label = node.Get<engine::ui::Text>();
    label->SetRaycastTarget(false);
    return label;
}

// Spans the parent's width less 20 on each side and hangs from its top edge. The pivot is at the
// top, so y is the row's upper edge and goes negative downwards: the title at -20 with height 80
// ends at -100, and the settings start at -110.
UiNode Row(UiNode parent, const std::string& name, float y, float height) {
    return parent.Child(name).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, y}).Size({-40, height});
}

// A caption on the left of a field cell, the input on the right.
engine::ui::InputField* Field(UiNode row, const std::string& name, const std::string& caption, float x, float width) {
    // All positions follow from the width. At 510 the caption covers -250 to -80 from the cell's
    // centre and the input -75 to 245, inside edges at -255 and 255. A much narrower cell would
    // squeeze the input, as 190 is taken off the width for the caption and the margins.
    auto cell = row.Child(name).Anchor({0.5f, 0.5f}).Pos({x, 0}).Size({width, 90});
    Label(cell, "Caption", caption, 28, kSoftInk, {-width / 2 + 90, 0}, {170, 80}, engine::ui::TextAnchor::MiddleLeft);
    auto box = cell.Child("Input").Anchor({0.5f, 0.5f}).Pos({85, 0}).Size({width - 190, 80})
                   .Sliced(SpriteFactory::RoundedRect(64, 64, 16), kField);
    // The input component sits on the box, and the text and hint inside it ignore raycasts, so a
    // tap anywhere in the box reaches the field. Both texts must be assigned to it, since they are
    // ordinary children until then.
    auto* input = box.go()->AddComponent<engine::ui::InputField>();
    input->characterLimit = 32;
    auto text = box.Child("Text").Stretch(16, 0, 16, 0).Label("", 32, kInk, engine::ui::TextAnchor::MiddleLeft);
    text.Get<engine::ui::Text>()->SetRaycastTarget(false);
    input->textComponent = text.Get<engine::ui::Text>();
    auto hint = box.Child("Placeholder").Stretch(16, 0, 16, 0).Label(caption, 28, kSoftInk,
                                                                       engine::ui::TextAnchor::MiddleLeft);
    hint.Get<engine::ui::Text>()->SetRaycastTarget(false);
    input->placeholder = hint.Get<engine::ui::Text>();
    return input;
}

// A toggle: a box whose check mark shows while on, and its label among its children.
engine::ui::Toggle* ToggleBox(UiNode parent, const std::string& name, const std::string& caption, Vector2 pos,
                              float width) {
    auto node = parent.Child(name).Anchor({0.5f, 0.5f}).Pos(pos).Size({width, 80});
    // An invisible image over the whole node gives taps something to hit. The box, the check mark
    // and the label all ignore raycasts, so without it the toggle could not be tapped.
    node.Image(SpriteFactory::White(), Color(0, 0, 0, 0));
    auto box = node.Child("Box").Anchor({0, 0.5f}).Pos({40, 0}).Size({56, 56})
                   .Sliced(SpriteFactory::RoundedRect(48, 48, 10), kField);
    box.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto check = box.Child("Checkmark").Stretch(8, 8, 8, 8).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Check, 48), kAccent);
    check.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto* toggle = node.go()->AddComponent<engine::ui::Toggle>();
    // The check mark becomes the graphic the toggle shows and hides. The state is then set to off
    // without notifying, so that building the toggle counts as no change by the user.
    toggle->SetGraphic(check.Get<engine::ui::Image>());
    toggle->SetIsOnWithoutNotify(false);
    // The child's name matters: the tests read the toggle's label through "Label". At a width of
    // 330 it runs from -80 to 160 and the box from -153 to -97, so the two do not overlap.
    Label(node, "Label", caption, 28, kInk, {40, 0}, {width - 90, 76}, engine::ui::TextAnchor::MiddleLeft);
    return toggle;
}

engine::ui::Dropdown* Dropdown(UiNode parent, const std::string& name, Vector2 pos, float width) {
    auto pick = parent.Child(name).Anchor({0.5f, 0.5f}).Pos(pos).Size({width, 80})
                    .Sliced(SpriteFactory::RoundedRect(64, 64, 16), kField);
    // The 50 left free on the right is for the arrow, which covers the strip from 13 to 43 inside
    // that edge.
    auto caption = pick.Child("Caption").Stretch(16, 0, 50, 0).Label("", 30, kInk, engine::ui::TextAnchor::MiddleLeft);
    caption.Get<engine::ui::Text>()->SetRaycastTarget(false);
    auto arrow = pick.Child("Arrow").Anchor({1, 0.5f}).Pos({-28, 0}).Size({30, 30})
                     .Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 32), kSoftInk);
    arrow.Get<engine::ui::Image>()->SetRaycastTarget(false);
    arrow.transform()->SetLocalRotationZ(-90);
    auto* dropdown = pick.go()->AddComponent<engine::ui::Dropdown>();
    dropdown->captionText = caption.Get<engine::ui::Text>();
    dropdown->itemHeight = 70;
    // Seven items of 70 make the list at most 490 high; a change of itemHeight needs the same
    // change here. No options are added in this function, so the dropdown starts with an empty
    // caption.
    dropdown->maxListHeight = 7 * 70;
    dropdown->listColor = kField;
    dropdown->itemColor = kField;
    dropdown->selectedItemColor = kButton;
    dropdown->itemTextColor = kInk;
    return dropdown;
}

// A balance cell: a caption over the amount label.
engine::ui::Text* Balance(UiNode row, const std::string& name, const std::string& caption, float x) {
    // Cells are 245 wide and the four callers place them 252 apart, which leaves a gap of 7. The
    // amount reads "-" until something is written to the returned label.
    auto cell = row.Child(name).Anchor({0.5f, 0.5f}).Pos({x, 0}).Size({245, 100})
                    .Sliced(SpriteFactory::RoundedRect(64, 64, 16), kField);
    cell.Get<engine::ui::Image>()->SetRaycastTarget(false);
    Label(cell, "Caption", caption, 24, kSoftInk, {0, 26}, {235, 40});
    return Label(cell, "Amount", "-", 34, kAccent, {0, -16}, {235, 50});
}

// A round entrance button with an icon and a short caption, at `index` of a centred row of
// `count`; hidden until its gate opens.
UiNode Entrance(UiNode row, const std::string& name, const std::string& caption, int index, int count,
                SpriteFactory::Icon icon, Color tint) {
    // Centres the row with buttons 86 apart, 2 more than their width. Of ten, index 0 lands at (0
    // - 4.5) * 86 = -387 and index 9 at 387. The halving is done in float because an integer
    // division would turn 4.5 into 4 and shift the row by half a button.
    float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * 86.0f;
    auto node = row.Child(name).Anchor({0.5f, 0.5f}).Pos({x, 10}).Size({84, 84})
                    .Sliced(SpriteFactory::RoundedRect(64, 64, 32), Color(1, 1, 1, 0.16f)).Clickable();
    node.Child("Icon").Anchor({0.5f, 0.5f}).Size({52, 52}).Image(SpriteFactory::MakeIcon(icon, 64), tint)
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    Label(node, "Caption", caption, 16, kSoftInk, {0, -56}, {96, 26});
    // The node goes back to the caller inactive, so the entrance component and its fields are put
    // in place before anything shows it.
    node.Active(false);
    return node;
}

// The badge children the extension entrances look for.
void Badge(UiNode node) {
    using E = QzExt::QzExtendsEntrance;
    // The names come from the entrance class's own constants, as the lookup goes by name. Each
    // caller adds the badge before the entrance component, so the children exist by the time the
    // component does. Both the light and the dot start hidden.
    auto light = node.Child(E::kLightName).Stretch().Sliced(SpriteFactory::RoundedRect(64, 64, 32), Color(1, 0.9f, 0.4f, 0.35f));
    light.Get<engine::ui::Image>()->SetRaycastTarget(false);
    light.go()->AddComponent<engine::ui::Animation>();
    light.Active(false);
    auto tips = node.Child(E::kTipsName).Anchor({1, 1}).Pos({-10, -10}).Size({22, 22})
                    .Image(SpriteFactory::Circle(22), Color::FromRGB(0xFF4D4D));
    tips.Get<engine::ui::Image>()->SetRaycastTarget(false);
    tips.Active(false);
}

// A small text tab under (or over) an entrance; hidden.
std::pair<engine::GameObject*, engine::ui::Text*> Tab(UiNode node, const std::string& name, bool above) {
    // The pivot sits on the edge opposite to the anchor, so the tab grows away from the button
    // instead of over it: a tab above stands on the top edge with a gap of 2, one below hangs from
    // the bottom edge. The caller gets the object to show or hide and the text to fill.
    auto tab = node.Child(name).Anchor({0.5f, above ? 1.0f : 0.0f}).Pivot({0.5f, above ? 0.0f : 1.0f})
                   .Pos({0, above ? 2.0f : -2.0f}).Size({110, 26})
                   .Sliced(SpriteFactory::RoundedRect(32, 32, 12), Color(0, 0, 0, 0.6f));
    tab.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto text = tab.Child("Text").Stretch().Label("", 18, Color::white());
    text.Get<engine::ui::Text>()->SetRaycastTarget(false);
    tab.Active(false);
    return {tab.go(), text.Get<engine::ui::Text>()};
}

void BuildEntrances(UiNode screen, SDKTestConsole& console) {
    auto first = Row(screen, "Entrances", -600, 130);
    auto second = Row(screen, "ExtendsEntrances", -730, 130);
    using Icon = SpriteFactory::Icon;
    // These counts only centre the rows and must equal the number of entrances built below: three
    // core ones and seven others make 10, and the table further down has 12. An entrance added
    // without raising its count would push the row off centre.
    constexpr int kFirstRow = 10, kSecondRow = 12;
    int at = 0;
    // The core entrances.
    const std::pair<QzSDK::SceneType, const char*> core[] = {
        {QzSDK::SceneType::Slot, "Slot"}, {QzSDK::SceneType::Turntable, "Wheel"}, {QzSDK::SceneType::ScratchCard, "Scratch"}};
    for (const auto& [type, caption] : core) {
        auto node = Entrance(first, std::string("Entrance_") + caption, caption, at++, kFirstRow, Icon::Star, kAccent);
        // The scene type is assigned after the component is added, which works out because the
        // node is still inactive at that point. The console keeps the entrances in its list in the
        // order of the table.
        auto* entrance = node.go()->AddComponent<QzSDK::QzEntrance>();
        entrance->sceneType = type;
        console.entrances.emplace_back(entrance);
    }
    auto achievement = Entrance(first, "AchievementEntrance", "Achieve", at++, kFirstRow, Icon::Check, kAccent);
    // This entrance has no component of its own, so its click is wired here. The listener reaches
    // the console through a Ref and does nothing when get() returns null, instead of holding on to
    // a raw pointer.
    engine::Ref<SDKTestConsole> self(&console);
    achievement.Get<engine::ui::Button>()->onClick().AddListener([self] {
        if (auto* c = self.get()) c->OpenAchievement();
    });
    console.AchievementEntrance = achievement.go();

    // The feature entrances with their own class.
    {
        auto node = Entrance(first, "NewcomerWelfareEntrance", "Newcomer", at++, kFirstRow, Icon::Coin, kAccent);
        auto money = node.Child("Money").Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos({0, 2}).Size({84, 24})
                         .Label("", 18, Color::white());
        money.Get<engine::ui::Text>()->SetRaycastTarget(false);
        // Two tabs share the entrance: the day below it and the claim above it. The component
        // receives both the object and the text of each, as it needs one to show the tab and the
        // other to fill it.
        auto [day, dayTxt] = Tab(node, "DayTip", false);
        auto [des, desTxt] = Tab(node, "ClaimTip", true);
        auto* e = node.go()->AddComponent<QzExt::QzNewcomerWelfareEntrance>();
        e->moneyTxt = money.Get<engine::ui::Text>();
        e->day = day;
        e->dayTxt = dayTxt;
        e->des = des;
        e->desTxt = desTxt;
        console.NewcomerWelfareEntrance = e;
    }
    {
        auto node = Entrance(first, "ChristmasTaskEntrance", "Holiday", at++, kFirstRow, Icon::Star, Color::FromRGB(0x7CF29A));
        Badge(node);
        console.ChristmasTaskEntrance = node.go()->AddComponent<QzExt::QzChristmasTaskEntrance>();
    }
    {
        auto node = Entrance(first, "BonusPoolEntrance", "Bonus", at++, kFirstRow, Icon::Lightning, kAccent);
        auto amount = node.Child("Amount").Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos({0, 2}).Size({84, 24})
                          .Label("", 18, Color::white());
        amount.Get<engine::ui::Text>()->SetRaycastTarget(false);
        auto [tab, time] = Tab(node, "Countdown", true);
        (void)tab;
        // The amount and the countdown are separate texts, and the component gets a pointer to
        // each instead of finding them by name.
        auto* e = node.go()->AddComponent<QzExt::QzBonusPoolEntrance>();
        e->bonusTxt = amount.Get<engine::ui::Text>();
        e->timeTex = time;
        console.BonusPoolEntrance = e;
    }
    {
        auto node = Entrance(first, "DailyBonusEntrance", "Daily", at++, kFirstRow, Icon::Gear, kAccent);
        auto [tab, time] = Tab(node, "Countdown", true);
        (void)tab;
        // Only the dot is built here, without the light that Badge adds, and the entrance gets it
        // through its tips field.
        auto tips = node.Child("tips").Anchor({1, 1}).Pos({-10, -10}).Size({22, 22})
                        .Image(SpriteFactory::Circle(22), Color::FromRGB(0xFF4D4D));
        tips.Get<engine::ui::Image>()->SetRaycastTarget(false);
        tips.Active(false);
        auto* e = node.go()->AddComponent<QzExt::QzDailyBonusEntrance>();
        e->timeTex = time;
        e->tips = tips.go();
        console.DailyBonusEntrance = e;
    }
    {
        auto node = Entrance(first, "OldInvitedEntrance", "Invited", at++, kFirstRow, Icon::Heart, Color::FromRGB(0xFF7A8A));
        Badge(node);
        auto* e = node.go()->AddComponent<QzExt::QzOldInvitedEntrance>();
        // This class takes the badge children through its fields, so they are looked up once by
        // the names Badge used. Badge has to run before these two lines, or both fields would be
        // null.
        e->light = node.go()->FindChild(QzExt::QzExtendsEntrance::kLightName);
        e->tips = node.go()->FindChild(QzExt::QzExtendsEntrance::kTipsName);
        console.OldInvitedEntrance = e;
    }
    {
        auto node = Entrance(first, "CreditCardEntrance", "Card", at++, kFirstRow, Icon::Plus, Color::FromRGB(0x6BD7FF));
        console.creditCardEntrance = node.go()->AddComponent<QzExt::QzCreditCardEntrance>();
    }

    // The generic extension entrances, one for each entrance row.
    const std::pair<Extends, const char*> rows[] = {
        {Extends::InviteTask, "Invite"},     {Extends::DailyTask, "Tasks"},       {Extends::LuckyDrawPhone, "Draw"},
        {Extends::FriendRebate, "Rebate"},   {Extends::PointsMall, "Points"},     {Extends::IntegralWall, "Wall"},
        {Extends::BonusPool, "Pool"},        {Extends::NewcomerWelfareTask, "NewTask"}, {Extends::OldInvited, "Old"},
        {Extends::NewLuckyWheel, "NewWheel"}, {Extends::CurrencyMall, "Mall"},    {Extends::GuessColor, "Guess"}};
    // The position starts over for the second row, giving indexes 0 to 11 of kSecondRow.
    at = 0;
    for (const auto& [type, caption] : rows) {
        auto node = Entrance(second, std::string("Extends_") + caption, caption, at++, kSecondRow, Icon::Star, Color::FromRGB(0x6BD7FF));
        Badge(node);
        // The same class serves the whole table and the scene type alone tells the entrances
        // apart. A feature can therefore appear in both rows, as the bonus pool does: once with
        // its own class and once with this one.
        auto* e = node.go()->AddComponent<QzExt::QzExtendsEntrance>();
        e->sceneType = type;
        console.extendsEntrances.emplace_back(e);
    }
}

using Operation = std::function<void(SDKTestConsole&)>;

// The table is built at the first call and lives as long as the program, so callers may keep the
// reference. Its order is the order of the buttons on the screen. Each name is used as the caption
// and, after the prefix, as the object name the tests look up. Member functions and lambdas fit
// the same type because std::function calls either one with the console.
const std::vector<std::pair<const char*, Operation>>& Operations() {
    static const std::vector<std::pair<const char*, Operation>> ops = {
        {"SDKInit", &SDKTestConsole::SDKInit},
        {"InitExtends", &SDKTestConsole::InitExtends},
        {"AdPlay", &SDKTestConsole::AdPlay},
        {"OpenNoviceTask", &SDKTestConsole::OpenNoviceTask},
        {"ReachAchievement", &SDKTestConsole::ReachAchievement},
        {"OpenAchievement", &SDKTestConsole::OpenAchievement},
        {"OpenSlot", &SDKTestConsole::OpenSlot},
        {"OpenScratchCard", &SDKTestConsole::OpenScratchCard},
        {"OpenPopupBox", &SDKTestConsole::OpenPopupBox},
        {"OpenOfflineBox", &SDKTestConsole::OpenOfflineBox},
        {"OpenBubbleBox", &SDKTestConsole::OpenBubbleBox},
        {"OpenFloatBox", &SDKTestConsole::OpenFloatBox},
        {"OpenTurntable", &SDKTestConsole::OpenTurntable},
        {"OpenSignInView", &SDKTestConsole::OpenSignInView},
        {"OpenNewcomerGuide", &SDKTestConsole::OpenNewcomerGuide},
        {"OpenRateGuide", &SDKTestConsole::OpenRateGuide},
        {"WithdrawPageBtn", &SDKTestConsole::WithdrawPageBtn},
        {"Withdraw0", [](SDKTestConsole& c) { c.Withdraw(0); }},
        {"Withdraw1", [](SDKTestConsole& c) { c.Withdraw(1); }},
        {"Withdraw3", [](SDKTestConsole& c) { c.Withdraw(3); }},
        // The check of the first account.
        {"withdrawTest", [](SDKTestConsole& c) {
             // The configuration is read at the tap and not when the scene is built, so a table
             // installed later is the one used. This operation takes an account code, unlike its
             // neighbours, which is why it needs a lambda. A null configuration and an empty table
             // both end in the warning.
             const auto* config = QzSDK::SDKConfig::Instance();
             if (config && !config->currencyConfig.empty())
                 c.withdrawTest(config->currencyConfig[0].sysCode);
             else
                 engine::Log::Warning("[SDKTestConsole] the currency table has no entry 0");
         }},
        {"withdrawAccountTest", &SDKTestConsole::withdrawAccountTest},
        {"AddUserScore", &SDKTestConsole::AddUserScore},
        {"SubUserScore", &SDKTestConsole::SubUserScore},
        {"GetUserCoinInfo", &SDKTestConsole::GetUserCoinInfo},
        {"GetUserCoinInfoSysCode", &SDKTestConsole::GetUserCoinInfoSysCode},
        {"GenerateCoinSysCode", &SDKTestConsole::GenerateCoinSysCode},
        {"GetCoinConfigList", &SDKTestConsole::GetCoinConfigList},
        {"AddCurrencyCoin", &SDKTestConsole::AddCurrencyCoin},
        {"AddLevel", &SDKTestConsole::AddLevel},
        {"ReportEvent", &SDKTestConsole::ReportEvent},
        {"ReportUserProfile", &SDKTestConsole::ReportUserProfile},
        {"ChangeCountryCode", &SDKTestConsole::ChangeCountryCode},
        {"RequireATT", &SDKTestConsole::RequireATT},
        {"ShowApplovinAdConfig", &SDKTestConsole::ShowApplovinAdConfig},
        {"UploadTransformInfo", &SDKTestConsole::UploadTransformInfo},
        {"UploadTransformInfoAdjust", &SDKTestConsole::UploadTransformInfoAdjust},
    };
    return ops;
}

// Sets no position or size, because the grid's layout gives each cell its place.
engine::ui::Button* FeatureButton(UiNode grid, const std::string& name, const std::string& caption) {
    auto node = grid.Child(name).Sliced(SpriteFactory::RoundedRect(64, 64, 14), kButton).Clickable();
    auto text = node.Child("Label").Stretch(6, 2, 6, 2).Label(caption, 20, Color::white());
    text.Get<engine::ui::Text>()->SetRaycastTarget(false);
    return node.Get<engine::ui::Button>();
}

void BuildFeature(UiNode screen, SDKTestConsole& console, engine::GameObject* judge) {
    // Four columns of 255 with gaps of 8 take 1044 across. The 37 operations and the panel's
    // button make 38 cells in ten rows, which is 10 * 70 + 9 * 8 = 772 of the 860 available. New
    // operations fill the last row first, which has two cells free.
    auto grid = screen.Child(kFeatureName).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, -880}).Size({-40, 860});
    auto* layout = grid.go()->AddComponent<engine::ui::GridLayoutGroup>();
    layout->cellSize = {255, 70};
    layout->spacing = {8, 8};
    layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    engine::Ref<SDKTestConsole> self(&console);
    for (const auto& [name, op] : Operations()) {
        auto* button = FeatureButton(grid, std::string(kButtonPrefix) + name, name);
        // Before C++20 a lambda cannot capture a structured binding, so the operation is copied
        // into a plain variable first. Each listener then owns its callable.
        Operation run = op;
        button->onClick().AddListener([self, run] {
            if (auto* c = self.get()) run(*c);
        });
    }
    // Added after the loop, so it takes the last cell. It has a name of its own without the
    // operation prefix, and TapButton is not meant to find it.
    auto* open = FeatureButton(grid, kJudgeButtonName, "JudgePanel");
    engine::Ref<engine::GameObject> panel(judge);
    // Activating the object is all the button does; the request for the login record follows from
    // the panel being shown.
    open->onClick().AddListener([panel] {
        if (auto* go = panel.get()) go->SetActive(true);
    });
    console.feature = grid.go();
}

// Hangs the panel under the canvas and not under the console, so that it covers the whole screen.
// The dark backdrop keeps its raycasts, unlike the decorative images here, so that taps beside the
// card stay off the console's buttons.
engine::GameObject* BuildJudgePanel(engine::Transform* root) {
    // Hidden from the start: showing it asks for the login record.
    auto overlay = UiNode::Create(kJudgePanelName, root).Active(false).Stretch().Image(SpriteFactory::White(),
                                                                                      Color(0, 0, 0, 0.7f));
    // The card reaches 750 up and down from its centre. The title sits at 680, the text rows start
    // at 570, and the switches follow below them.
    auto card = overlay.Child("Card").Anchor({0.5f, 0.5f}).Size({940, 1500})
                    .Sliced(SpriteFactory::RoundedRect(96, 96, 32), Color::FromRGB(0x262B3B));
    Label(card, "Title", "Diagnostics", 44, kInk, {0, 680}, {800, 80});
    auto close = card.Child(kJudgeCloseName).Anchor({1, 1}).Pos({-60, -60}).Size({80, 80})
                     .Sliced(SpriteFactory::RoundedRect(64, 64, 32), kField).Clickable();
    close.Child("Icon").Anchor({0.5f, 0.5f}).Size({44, 44}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 48), kInk)
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    engine::Ref<engine::GameObject> self(overlay.go());
    // Closing only deactivates the object and destroys nothing, so the same panel can be opened
    // again. Emptying the rows is left to the panel's own code.
    close.Get<engine::ui::Button>()->onClick().AddListener([self] {
        if (auto* go = self.get()) go->SetActive(false);
    });

    // The component is added while the overlay is inactive, and the loops below fill its row lists
    // before the panel can be shown for the first time.
    auto* panel = overlay.go()->AddComponent<JudgePanel>();
    // The third name is blank: the row keeps its place and its index although the tests expect no
    // value in it. Leaving it out would move Version and Created up by one.
    const char* textNames[JudgePanel::kTextRows] = {"Product", "Country", "", "Version", "Created"};
    float y = 570;
    for (int i = 0; i < JudgePanel::kTextRows; ++i, y -= 84) {
        auto row = card.Child("Text" + std::to_string(i)).Anchor({0.5f, 0.5f}).Pos({0, y}).Size({860, 76});
        // The first child holds the value.
        auto value = row.Child("Value").Anchor({0.5f, 0.5f}).Pos({130, 0}).Size({580, 72})
                         .Label("", 32, kAccent, engine::ui::TextAnchor::MiddleLeft);
        value.Get<engine::ui::Text>()->SetRaycastTarget(false);
        Label(row, "Name", textNames[i], 30, kSoftInk, {-300, 0}, {260, 72}, engine::ui::TextAnchor::MiddleLeft);
        // The panel gets the whole row object, and the index in the list is what ties a row to its
        // value, so the rows have to be added in this order.
        panel->texts.emplace_back(row.go());
    }
    // Five text rows bring y from 570 down to 150. The extra 20 sets the switches apart, so the
    // first one is at 130 and row 8 at 130 - 8 * 84 = -542, still well inside the card.
    y -= 20;
    for (int i = 0; i < JudgePanel::kSelectRows; ++i, y -= 84) {
        auto row = card.Child("Select" + std::to_string(i)).Anchor({0.5f, 0.5f}).Pos({0, y}).Size({860, 76});
        Label(row, "Name", JudgePanel::kSelectNames[static_cast<size_t>(i)], 30, kSoftInk, {-270, 0}, {320, 72},
              engine::ui::TextAnchor::MiddleLeft);
        // The toggle's own caption is left empty for the panel to fill with the state, while the
        // fixed name of the switch is the separate label to its left. Interaction is turned off,
        // as the switch displays a value and must not be changed by a tap.
        auto* toggle = ToggleBox(row, "Toggle", "", {170, 0}, 500);
        toggle->SetInteractable(false);
        panel->selects.emplace_back(row.go());
    }
    return overlay.go();
}

}  // namespace

// Creates the objects in an order the later steps rely on: the console component before the fields
// that are assigned to it, the panel before the button that opens it, and the activation last. The
// returned pointer belongs to the scene, so the caller must not delete it.
SDKTestConsole* BuildConsoleScene() {
    auto* canvasObject = Halcyra::BuildSceneCanvas(kBackdrop, kCanvasName);

    // Built inactive, so the console starts with every reference in place.
    auto* consoleObject = canvasObject->AddChild(SDKTestConsole::kSceneName);
    consoleObject->rectTransform()->StretchToParent();
    consoleObject->SetActive(false);
    auto* console = consoleObject->AddComponent<SDKTestConsole>();
    auto screen = UiNode(consoleObject).Image(SpriteFactory::Gradient(4, 256, Color::FromRGB(0x2A3048), kBackdrop));
    screen.Get<engine::ui::Image>()->SetRaycastTarget(false);

    auto title = Row(screen, "Title", -20, 80);
    Label(title, "Text", "SDK Test Console", 44, kAccent, {0, 0}, {900, 80});

    auto settings = Row(screen, "Settings", -110, 90);
    // Two fields of 510 centred at -255 and 255 meet in the middle and fill 1020 across. The same
    // pair of positions is used in the next row.
    console->prdidInput = Field(settings, "Product", "Product", -255, 510);
    console->versionInput = Field(settings, "Version", "Version", 255, 510);
    auto more = Row(screen, "MoreSettings", -210, 90);
    console->countryInput = Field(more, "Country", "Country", -255, 510);
    console->offlineInternal = Field(more, "Offline", "Offline s", 255, 510);
    auto switches = Row(screen, "Switches", -310, 90);
    // Three controls of 330 at a distance of 340 leave gaps of 10. No listeners are attached here;
    // this function only hands the controls to the console.
    console->debugToggle = ToggleBox(switches, "Debug", "Debug servers", {-340, 0}, 330);
    console->newAccountToggle = ToggleBox(switches, "NewAccount", "New account", {0, 0}, 330);
    console->languagesDropdown = Dropdown(switches, "Language", {340, 0}, 330);

    auto account = Row(screen, "Account", -405, 60);
    console->userIdText = Label(account, "UserId", "Not logged in", 32, kInk, {0, 0}, {1000, 60});

    auto balances = Row(screen, "Balances", -475, 110);
    // The field names and the captions do not agree: cashTxt is shown as the first account,
    // coinTxt as the second, and diamondTxt as the coins. Go by the caption when tracing a number
    // on the screen back to its field.
    console->cashTxt = Balance(balances, "Cash", "First account", -378);
    console->coinTxt = Balance(balances, "Coin", "Second account", -126);
    console->diamondTxt = Balance(balances, "Diamond", "Coins", 126);
    console->currentCoinTxt = Balance(balances, "CurrentCoin", "Game coins", 378);

    BuildEntrances(screen, *console);
    // The panel comes before the feature buttons because one of them needs its pointer.
    engine::GameObject* judge = BuildJudgePanel(canvasObject->transform());
    BuildFeature(screen, *console, judge);

    // The notice marquee, fed by the configuration after login.
    QzExt::QzNoticeTips::Build(consoleObject, {0, -1690});

    auto strip = Row(screen, "AchievementView", -1770, 100);
    strip.Sliced(SpriteFactory::RoundedRect(64, 64, 20), kField);
    Label(strip, "Text", "Achievement", 32, kInk, {0, 0}, {900, 90});
    // A scale of 0 hides the strip while the object stays active, so showing it is a matter of
    // scaling it up to 1. The tests check exactly these two values.
    strip.transform()->SetLocalScale({0, 0, 0});
    console->AchievementView = strip.go();

    // Switching the console on does not show the entrances, since each of them is inactive in its
    // own right and waits for its gate. Anything the console needs at its start has to be assigned
    // above this line.
    consoleObject->SetActive(true);
    return console;
}

}  // namespace test_console
