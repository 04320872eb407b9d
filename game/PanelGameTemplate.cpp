// The board screen's layout and the templates it creates at run time (the flying score label,
// the refresh sweep, the level-clear burst), built in code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/ButtonEventScale.h"
#include "foundation/Localization.h"
#include "foundation/localize.h"
#include "game/Art.h"
#include "game/PanelGame.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/core/config/SceneType.h"

using engine::Color;
using engine::Vector2;
using engine::render::SpriteFactory;
using engine::ui::UiNode;
using Extends = Zorvik::Marlo::QzSDK::ExtendsSceneType;

namespace {

constexpr Color kSoftText{1, 1, 1, 0.7f};
constexpr int kBonusAmountFontSize = 32;
constexpr float kBoardY = -100;  // below the entrance row, above the boosters

// Positions are measured from the parent's centre. An empty key leaves a plain label, for numbers
// and names set by code; a key also adds a localize component that carries it.
engine::ui::Text* Label(UiNode parent, const std::string& name, const std::string& text, int size, Color color,
                        Vector2 pos, Vector2 box, const std::string& key = {}) {
    auto node = parent.Child(name).Anchor({0.5f, 0.5f}).Pos(pos).Size(box).Label(text, size, color);
    auto* label = node.Get<engine::ui::Text>();
    label->SetRaycastTarget(false);
    // A line of a big font is taller than its size: never cut a one-line label away.
    label->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
    if (!key.empty()) node.go()->AddComponent<localize>()->key = key;
    return label;
}

// A round entrance button with an icon; hidden until its feature's gate opens.
UiNode EntranceButton(UiNode row, const std::string& name, float x, SpriteFactory::Icon icon, Color tint) {
    // The number given to Panel is half the shorter side, 56 for 112 here and 23 for a band 46
    // high below, which makes the ends fully round. Change both together.
    auto node = row.Child(name).Anchor({0.5f, 0.5f}).Pos({x, 0}).Size({112, 112})
                    .Sliced(Art::Panel(56), Color(1, 1, 1, 0.16f)).Clickable();
    // The icon takes no raycasts, so a tap on it lands on the button behind. The same holds for
    // the other decorations in this layout.
    node.Child("Icon").Anchor({0.5f, 0.5f}).Size({70, 70}).Image(SpriteFactory::MakeIcon(icon, 80), tint)
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    node.go()->AddComponent<ButtonEventScale>();
    node.Active(false);
    return node;
}

// An amount on a dark band across an entrance button's lower half, the icon lifted above it:
// wide enough for a symbol and a short amount, tall enough to read on a small window.
engine::ui::Text* AmountBand(UiNode node, const std::string& bandName, const std::string& labelName) {
    // Finds the icon by the name EntranceButton gave it. Measured from the button's centre, the
    // icon now spans -6 to 50 and the band below spans -52 to -6, so they meet without
    // overlapping; a change to one height needs a change to the other.
    if (auto* icon = node.go()->FindChild("Icon")) {
        icon->rectTransform()->SetAnchoredPosition({0, 22});
        icon->rectTransform()->SetSizeDelta({56, 56});
    }
    auto band = node.Child(bandName).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos({0, 4}).Size({136, 46})
                    .Sliced(Art::Panel(23), Color(0, 0, 0, 0.55f));
    band.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto* text = band.Child(labelName).Stretch().Label("", kBonusAmountFontSize, Color::white()).Get<engine::ui::Text>();
    text->SetFontStyle(engine::ui::FontStyle::Bold);
    // An amount wider than the 136 band is drawn past its edges instead of being wrapped onto a
    // second line.
    text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text->SetRaycastTarget(false);
    return text;
}

// The extensions' own entrance, with its badge: a pulsing light behind the icon and a dot.
// The bonus pool's entrance: the total bonus inside the icon's lower rim (below it the amount
// sat on the board panel's top edge) and the countdown to midnight on a tab under the button.
void BonusPoolEntrance(UiNode row, const std::string& name, float x) {
    // The button comes back inactive, so the entrance component is added and linked to its two
    // labels while nothing is on screen yet.
    auto node = EntranceButton(row, name, x, SpriteFactory::Icon::Lightning, Art::kAccent);
    auto* text = AmountBand(node, "AmountBand", "Amount");
    text->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
    // Anchored to the button's bottom edge with its own top as pivot, so it hangs below: it starts
    // 4 under the edge and ends at 42.
    auto countdown = node.Child("Countdown").Anchor({0.5f, 0}).Pivot({0.5f, 1}).Pos({0, -4}).Size({136, 38})
                         .Sliced(Art::Panel(19), Color(0, 0, 0, 0.45f));
    countdown.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto time = countdown.Child("Time").Stretch().Label("", 24, Color::white());
    // Hidden separately from the button, so opening the entrance does not by itself bring up an
    // empty tab.
    countdown.Active(false);
    auto* entrance = node.go()->AddComponent<Zorvik::Marlo::QzSDKExtends::QzBonusPoolEntrance>();
    entrance->bonusTxt = text;
    entrance->timeTex = time.Get<engine::ui::Text>();
}

// The newcomer programme's entrance: the withdrawal amount under the icon, the days-left and
// claimable tips as bubbles above it.
void NewcomerEntrance(UiNode row, const std::string& name, float x) {
    auto node = EntranceButton(row, name, x, SpriteFactory::Icon::Coin, Art::kAccent);
    auto* money = AmountBand(node, "MoneyBand", "Money");
    // The claimable tip over the button, the days-left tip under it (where the bonus pool's
    // countdown sits on its own button).
    auto bubble = [&](const char* child, bool above, Color tint) {
        auto tip = node.Child(child).Anchor({0.5f, above ? 1.0f : 0.0f}).Pivot({0.5f, above ? 0.0f : 1.0f})
                       .Pos({0, above ? 2.0f : -4.0f}).Size({170, 36})
                       .Sliced(Art::Panel(18), tint);
        tip.Get<engine::ui::Image>()->SetRaycastTarget(false);
        auto text = tip.Child("Text").Stretch().Label("", 22, Color::white());
        tip.Active(false);
        return std::make_pair(tip.go(), text.Get<engine::ui::Text>());
    };
    auto [day, dayTxt] = bubble("DayTip", false, Color::FromRGB(0xE74C3C));
    auto [des, desTxt] = bubble("ClaimTip", true, Color::FromRGB(0x27AE60));
    // The component gets the objects and the texts separately: day and des switch the tips on,
    // while dayTxt and desTxt hold their wording.
    auto* entrance = node.go()->AddComponent<Zorvik::Marlo::QzSDKExtends::QzNewcomerWelfareEntrance>();
    entrance->moneyTxt = money;
    entrance->day = day;
    entrance->dayTxt = dayTxt;
    entrance->des = des;
    entrance->desTxt = desTxt;
}

// The daily bonus's entrance: a dot while something can be claimed, else the countdown to
// midnight under the button.
void DailyBonusEntrance(UiNode slot, const std::string& name) {
    // The offset is 0 because the slot passed in already has the place and size of the button; the
    // other entrances are placed along a shared row instead.
    auto node = EntranceButton(slot, name, 0, SpriteFactory::Icon::Star, Color::FromRGB(0xFF9F43));
    // The dot's centre lies 14 in from the corner, 42 from the button's centre on both axes. That
    // is about 59 along the diagonal against a radius of 56, so the dot sits on the round rim.
    auto tips = node.Child("Badge").Anchor({1, 1}).Pos({-14, -14}).Size({26, 26})
                    .Image(SpriteFactory::Circle(26), Color::FromRGB(0xFF4D4D));
    tips.Get<engine::ui::Image>()->SetRaycastTarget(false);
    tips.Active(false);
    auto time = node.Child("Time").Anchor({0.5f, 0}).Pivot({0.5f, 1}).Pos({0, -2}).Size({160, 38})
                    .Label("", 26, Color::white());
    auto* text = time.Get<engine::ui::Text>();
    text->SetFontStyle(engine::ui::FontStyle::Bold);
    text->SetRaycastTarget(false);
    time.Active(false);
    // Text and dot both start hidden; the component receives them here and no other object refers
    // to them.
    auto* entrance = node.go()->AddComponent<Zorvik::Marlo::QzSDKExtends::QzDailyBonusEntrance>();
    entrance->timeTex = text;
    entrance->tips = engine::Ref<engine::GameObject>(tips.go());
}

void ExtendsEntrance(UiNode row, const std::string& name, float x, SpriteFactory::Icon icon, Color tint, Extends type) {
    auto node = EntranceButton(row, name, x, icon, tint);
    using Entrance = Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance;
    // The light and the dot carry the entrance class's own name constants. They are not handed to
    // the component below, which gets just its sceneType, so the names are the link between them
    // and must not be replaced by other strings.
    auto light = node.Child(Entrance::kLightName).Stretch().Sliced(Art::Panel(56), Color(1, 0.9f, 0.4f, 0.35f));
    light.Get<engine::ui::Image>()->SetRaycastTarget(false);
    light.go()->AddComponent<engine::ui::Animation>();
    light.Active(false);
    auto tips = node.Child(Entrance::kTipsName).Anchor({1, 1}).Pos({-14, -14}).Size({26, 26})
                    .Image(SpriteFactory::Circle(26), Color::FromRGB(0xFF4D4D));
    tips.Get<engine::ui::Image>()->SetRaycastTarget(false);
    tips.Active(false);
    // sceneType is what tells these entrances apart; the lucky draw, the integral wall and the
    // daily task share this whole layout.
    node.go()->AddComponent<Entrance>()->sceneType = type;
}

// The old-user invitation's entrance: lit, with its dot, when the cash can be withdrawn.
void OldInvitedEntrance(UiNode row, const std::string& name, float x, SpriteFactory::Icon icon, Color tint) {
    auto node = EntranceButton(row, name, x, icon, tint);
    using Entrance = Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance;
    auto light = node.Child(Entrance::kLightName).Stretch().Sliced(Art::Panel(56), Color(1, 0.9f, 0.4f, 0.35f));
    light.Get<engine::ui::Image>()->SetRaycastTarget(false);
    light.go()->AddComponent<engine::ui::Animation>();
    light.Active(false);
    auto tips = node.Child(Entrance::kTipsName).Anchor({1, 1}).Pos({-14, -14}).Size({26, 26})
                    .Image(SpriteFactory::Circle(26), Color::FromRGB(0xFF4D4D));
    tips.Get<engine::ui::Image>()->SetRaycastTarget(false);
    tips.Active(false);
    // Made inactive first: the entrance asks its gate when the screen starts.
    node.go()->SetActive(false);
    // Here the light and the dot are handed over as fields, unlike in ExtendsEntrance, where the
    // component is given no reference to them. The scene type is not set either, as this entrance
    // is a class of its own.
    auto* entrance = node.go()->AddComponent<Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance>();
    entrance->light = light.go();
    entrance->tips = tips.go();
}

// Returns the Button component, so that BuildScreen can store it on the panel. All four boosters
// share this look and differ in name, place and icon.
engine::ui::Button* BoosterButton(UiNode bar, const std::string& name, float x, Art::BoosterIcon icon) {
    auto button = bar.Child(name).Anchor({0.5f, 0.5f}).Pos({x, 0}).Size({210, 210})
                      .Sliced(Art::Panel(48), Color::FromRGB(0xFFF6E6)).Clickable();
    // The icon is the first child: the pointer boosters copy it as the finger's pointer.
    button.Child("Icon").Anchor({0.5f, 0.5f}).Pos({0, 4}).Size({150, 150}).Image(Art::Booster(icon, 160))
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    // Added after the icon, and so are the badge and anything new: GivePointer reads child 0 for
    // the sprite and the size, and a decoration placed first would become the pointer.
    button.Child("Rim").Stretch().Sliced(SpriteFactory::RoundedRect(96, 96, 48, 6), Color::FromRGB(0xFFC83D))
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    // A mark for the advert that comes before the booster. Its centre is 16 in from the corner and
    // it is 74 wide, so it reaches 21 beyond the button's edges.
    auto badge = button.Child("Ad").Anchor({1, 1}).Pos({-16, -16}).Size({74, 74})
                     .Sliced(Art::Panel(37), Art::kGoodGreen);
    badge.Get<engine::ui::Image>()->SetRaycastTarget(false);
    badge.Child("Play").Anchor({0.5f, 0.5f}).Pos({3, 0}).Size({40, 40})
        .Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 48))
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    button.go()->AddComponent<ButtonEventScale>();
    return button.Get<engine::ui::Button>();
}

// Prepares a praise word once and keeps it hidden. The object's name is the prefix plus the given
// word, so the names passed in BuildScreen matter to any lookup by name. With kBoardY at -100, the
// word sits at 20, a little above the board's centre.
void Cheer(UiNode screen, const std::string& name, const std::string& text, Color color) {
    auto node = screen.Child(std::string(PanelGame::kEraseEffectPrefix) + name).Anchor({0.5f, 0.5f})
                    .Pos({0, kBoardY + 120}).Size({1000, 220});
    // The shadow is made before the text, so the coloured word lies over it, and it is shifted by
    // 6 and -8 to show at the lower right.
    Label(node, "Shadow", "<b>" + text + "</b>", 136, Color(0.1f, 0.05f, 0.25f, 0.55f), {6, -8}, {1000, 220});
    Label(node, "Text", "<b>" + text + "</b>", 136, color, {0, 0}, {1000, 220});
    node.Active(false);
}

// Builds the whole tree first and attaches PanelGame at the end, with its references filled from
// the local variables. A new control needs both its node here and, if the panel uses it, an
// assignment at the bottom.
void BuildScreen(engine::GameObject& root) {
    auto screen = UiNode(&root).Stretch().Image(Art::Backdrop());
    // The backdrop must not catch presses. PressedOnBoard takes a press that hit nothing as aimed
    // at the board, whereas one caught by an object counts just when that object is a child of the
    // board screen.
    screen.Get<engine::ui::Image>()->SetRaycastTarget(false);

    // Top bar: pause, level, cash.
    auto pause = screen.Child("BtnPause").Anchor({0, 1}).Pos({100, -110}).Size({130, 130})
                     .Sliced(Art::Panel(65), Color(1, 1, 1, 0.16f)).Clickable();
    pause.Child("Icon").Anchor({0.5f, 0.5f}).Size({64, 64}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Pause, 64))
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    pause.go()->AddComponent<ButtonEventScale>();
    // Stretched over the full width and 220 high, so the centre of the level text is 110 below the
    // top edge, in line with the pause button and the cash pill.
    auto top = screen.Child("Top").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 220});
    // Between the pause button and the cash pill, for the longest "Level 10" of the languages.
    auto* level = Label(top, "LevelText", "", 52, Color::white(), {0, 0}, {380, 110});
    level->SetFontStyle(engine::ui::FontStyle::Bold);
    auto cash = screen.Child("Cash").Anchor({1, 1}).Pos({-200, -110}).Size({300, 104})
                    .Sliced(Art::Panel(52), Color(0, 0, 0, 0.3f)).Clickable();
    cash.Child("Coin").Anchor({0, 0.5f}).Pos({56, 0}).Size({72, 72})
        .Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 80), Art::kAccent)
        .Get<engine::ui::Image>()->SetRaycastTarget(false);
    // Moved 40 to the right of the pill's centre to leave room for the coin at its left end.
    auto* diamond = Label(cash, "Amount", "0", 46, Color::white(), {40, 0}, {200, 90});
    diamond->SetFontStyle(engine::ui::FontStyle::Bold);
    // The daily bonus beside the pause button, clear of the level text.
    DailyBonusEntrance(screen.Child("DailyBonusSlot").Anchor({0, 1}).Pos({255, -110}).Size({112, 112}),
                       PanelGame::kDailyBonusEntranceName);

    // The score panel: target on the left, the running score on the right, a bar below.
    auto panel = screen.Child("ScorePanel").Anchor({0.5f, 1}).Pos({0, -315}).Size({980, 200})
                     .Sliced(Art::Panel(44), Color(Art::kPanelDark.r, Art::kPanelDark.g, Art::kPanelDark.b, 0.9f));
    // The panel is 980 wide, so -245 and 245 are the centres of its halves. A box of 440 leaves 25
    // free on either side of it, and the divider stands in the gap.
    auto target = panel.Child("TargetBox").Anchor({0.5f, 0.5f}).Pos({-245, 12}).Size({440, 150});
    // The caption gets its text now and its key for the localize component; the amount under it
    // has no key, since it is a number.
    Label(target, "Caption", Localization::t("board_target"), 36, kSoftText, {0, 38}, {440, 50}, "board_target");
    auto* goal = Label(target, "Target", "0", 62, Color::white(), {0, -22}, {440, 80});
    goal->SetFontStyle(engine::ui::FontStyle::Bold);
    auto scoreBox = panel.Child("ScoreBox").Anchor({0.5f, 0.5f}).Pos({245, 12}).Size({440, 150});
    Label(scoreBox, "Caption", Localization::t("board_score"), 36, kSoftText, {0, 38}, {440, 50}, "board_score");
    auto* now = Label(scoreBox, "Score", "0", 74, Art::kAccent, {0, -22}, {440, 90});
    now->SetFontStyle(engine::ui::FontStyle::Bold);
    panel.Child("Divider").Anchor({0.5f, 0.5f}).Pos({0, 12}).Size({4, 120}).Image(SpriteFactory::White(), Color(1, 1, 1, 0.12f));
    // With both side anchors stretched, the width is relative: -60 makes the track 60 narrower
    // than the panel, 920 in all with a margin of 30 at each end.
    auto track = panel.Child("Track").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos({0, 18}).Size({-60, 22})
                     .Sliced(Art::Panel(11), Color(0, 0, 0, 0.35f));
    auto fill = track.Child("Fill").Stretch(3, 3, 3, 3).Image(SpriteFactory::Gradient(64, 4, Art::kGoodGreen,
        Color::FromRGB(0x8EF06B), SpriteFactory::GradientDirection::Horizontal));
    auto* progress = fill.Get<engine::ui::Image>();
    // Progress is shown by how much of the image is drawn, not by resizing it, so the gradient
    // keeps its full length and is uncovered from the side. The range is 0 to 1, and 0 starts the
    // bar empty.
    progress->SetType(engine::ui::Image::Type::Filled);
    progress->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    progress->SetFillAmount(0);

    // The reward entrances, each shown by its gate.
    auto row = screen.Child("Entrances").Anchor({0.5f, 1}).Pos({0, -490}).Size({1000, 120});
    OldInvitedEntrance(row, PanelGame::kInvitationEntranceName, -420, SpriteFactory::Icon::Heart, Color::FromRGB(0xFF7A8A));
    ExtendsEntrance(row, PanelGame::kLuckyDrawEntranceName, -280, SpriteFactory::Icon::Star, Art::kAccent, Extends::LuckyDrawPhone);
    ExtendsEntrance(row, PanelGame::kIntegralWallEntranceName, -140, SpriteFactory::Icon::Plus, Color::FromRGB(0x6BD7FF), Extends::IntegralWall);
    ExtendsEntrance(row, PanelGame::kDailyTaskEntranceName, 0, SpriteFactory::Icon::Check, Art::kGoodGreen, Extends::DailyTask);
    NewcomerEntrance(row, PanelGame::kNewcomerEntranceName, 140);
    BonusPoolEntrance(row, PanelGame::kBonusEntranceName, 280);
    // Built by hand and not through EntranceButton, so it is not switched off here and has no
    // press scaling.
    auto bonusIcon = row.Child(PanelGame::kBonusIconName).Anchor({0.5f, 0.5f}).Pos({420, 0}).Size({112, 112})
                         .Sliced(Art::Panel(56), Color(1, 1, 1, 0.16f)).Clickable();
    bonusIcon.Child("Icon").Anchor({0.5f, 0.5f}).Size({70, 70}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 80), Art::kAccent)
        .Get<engine::ui::Image>()->SetRaycastTarget(false);

    // The board.
    screen.Child("BoardPanel").Anchor({0.5f, 0.5f}).Pos({0, kBoardY}).Size({1050, 1010})
        .Sliced(Art::Panel(56), Art::kBoardPanel).Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto levelRoot = screen.Child("LevelRoot").Anchor({0.5f, 0.5f}).Pos({0, kBoardY}).Size({1080, 1010});
    // An empty node without an image, which marks the centre of the board under a fixed name.
    screen.Child(PanelGame::kBonusMarkerName).Anchor({0.5f, 0.5f}).Pos({0, kBoardY}).Size({10, 10});

    Cheer(screen, "Good", "Good!", Color::FromRGB(0x8EF06B));
    Cheer(screen, "Great", "Great!", Color::FromRGB(0x6BD7FF));
    Cheer(screen, "Amazing", "Amazing!", Art::kAccent);

    // The boosters.
    auto bar = screen.Child("Boosters").Anchor({0.5f, 0}).Pos({0, 200}).Size({1000, 230});
    auto* bomb = BoosterButton(bar, "BtnBomb", -375, Art::BoosterIcon::Bomb);
    auto* fresh = BoosterButton(bar, "BtnFresh", -125, Art::BoosterIcon::Refresh);
    auto* same = BoosterButton(bar, "BtnSame", 125, Art::BoosterIcon::SameColour);
    auto* all = BoosterButton(bar, "BtnAll", 375, Art::BoosterIcon::ClearAll);

    // Added after the nodes exist, so that the fields below can be filled at once. The types must
    // match the panel's fields: texts, an image, buttons, and for the level root the plain object.
    auto* game = root.AddComponent<PanelGame>();
    game->mLevelText = level;
    game->mDiamond = diamond;
    game->mGoalAmount = goal;
    game->mNowAmount = now;
    game->mProgress = progress;
    game->mBtnPause = pause.Get<engine::ui::Button>();
    game->mBtnBomb = bomb;
    game->mBtnFresh = fresh;
    game->mBtnSame = same;
    game->mBtnAll = all;
    game->mLevelRoot = levelRoot.go();
}

// Both texts start empty, and the code that shows a score writes just the main one. That one's
// name is the shared constant by which ScoreLabelShadow finds it again.
void BuildScoreLabel(engine::GameObject& root) {
    auto label = UiNode(&root).Anchor({0.5f, 0.5f}).Size({360, 120});
    Label(label, "Shadow", "", 72, Color(0.15f, 0.05f, 0.3f, 0.6f), {4, -6}, {360, 120});
    auto* text = Label(label, PanelGame::kScoreLabelTextName, "", 72, Art::kAccent, {0, 0}, {360, 120});
    text->SetFontStyle(engine::ui::FontStyle::Bold);
}

// Keeps the shadow in step with the label's text.
class ScoreLabelShadow : public engine::Component {
protected:
    // Looks both texts up by name on each run and does nothing if one is missing. The texts are
    // compared first, so an unchanged label is not set again; a change of font style alone is
    // therefore copied with the next change of text.
    void LateUpdate() override {
        auto* text = gameObject()->FindChild(PanelGame::kScoreLabelTextName);
        auto* shadow = gameObject()->FindChild("Shadow");
        if (!text || !shadow) return;
        auto* t = text->GetComponent<engine::ui::Text>();
        auto* s = shadow->GetComponent<engine::ui::Text>();
        if (t && s && s->text() != t->text()) {
            s->SetText(t->text());
            s->SetFontStyle(t->fontStyle());
        }
    }
};

// Speed, size and lifetime are upper limits, and the lower ends are fractions of them. With speed
// 1500, size 46 and lifetime 1.4, particles get 600 to 1500, 23 to 46 and 0.84 to 1.4 seconds. The
// system is returned so that a caller can override the defaults.
engine::ui::ParticleSystem* Sparkles(engine::GameObject& root, Color colour, int count, float speed, float size,
                                     float lifetime) {
    auto* ps = root.AddComponent<engine::ui::ParticleSystem>();
    ps->duration = lifetime;
    ps->burstCount = count;
    ps->startLifetime = {lifetime * 0.6f, lifetime};
    ps->startSpeed = {speed * 0.4f, speed};
    ps->startSize = {size * 0.5f, size};
    ps->startColor = colour;
    ps->gravity = {0, -600};
    ps->endSizeMultiplier = 0.2f;
    ps->shapeRadius = 60;
    ps->sprite = Art::Glow(48);
    ps->SetSortingOrder(20);
    // The effect does not remove itself when it has played, so whoever creates it must destroy it,
    // as RunRefresh does after 2 seconds.
    ps->stopAction = engine::ui::ParticleSystem::StopAction::None;
    return ps;
}

}  // namespace

// Has to run before these templates are instantiated by name. The builders are handed over here
// and not called directly, and they fill the root object they receive.
void PanelGame::RegisterTemplate() {
    engine::Resources::RegisterTemplate(TemplatePath(), BuildScreen);
    engine::Resources::RegisterTemplate(kScoreLabelTemplate, [](engine::GameObject& root) {
        BuildScoreLabel(root);
        // Added after the label is built; the component keeps no pointers, so it also works on a
        // label whose children are replaced under the same names.
        root.AddComponent<ScoreLabelShadow>();
    });
    engine::Resources::RegisterTemplate(kRefreshEffectTemplate, [](engine::GameObject& root) {
        UiNode(&root).Anchor({0.5f, 0.5f}).Pos({0, kBoardY}).Size({10, 10});
        auto* ps = Sparkles(root, Color(0.7f, 1, 0.85f, 1), 60, 1100, 40, 0.9f);
        // Overrides two defaults: the particles start over a radius of 420 instead of 60, which
        // covers most of the 1050 by 1010 board, and without gravity they drift instead of
        // falling. At 0.9 seconds they are gone well before RunRefresh destroys the object.
        ps->shapeRadius = 420;
        ps->gravity = {0, 0};
    });
    engine::Resources::RegisterTemplate(kClearEffectTemplate, [](engine::GameObject& root) {
        UiNode(&root).Anchor({0.5f, 0.5f}).Pos({0, kBoardY}).Size({10, 10});
        // Three systems share one root and one centre, 150 particles in all. The accent colour has
        // the most and the fastest, and it lasts 0.2 seconds longer than the other two, so an
        // object destroyed before 1.4 seconds would cut it short.
        Sparkles(root, Art::kAccent, 70, 1500, 46, 1.4f);
        Sparkles(root, Color::FromRGB(0xFF7A8A), 40, 1200, 36, 1.2f);
        Sparkles(root, Color::FromRGB(0x6BD7FF), 40, 1200, 36, 1.2f);
    });
}
