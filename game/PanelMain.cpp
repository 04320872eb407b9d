/*
 * Builds the main screen and routes its two buttons. RegisterTemplate queues the logo art and
 * registers a builder that stores the widgets it makes in the component's fields; Awake, OnEnable
 * and Start work through those fields and skip any they find empty. The level number and the
 * first-visit flag both come from PlayerData. Start leaves this screen for the board, while
 * settings opens without hiding it.
 */
#include "game/PanelMain.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/AudioManager.h"
#include "foundation/ButtonEventScale.h"
#include "foundation/Localization.h"
#include "foundation/localize.h"
#include "game/Art.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/PanelGame.h"
#include "game/PanelSet.h"
#include "game/PlayerData.h"
#include "sdk/extends/notices/QzNoticeTips.h"
#include "sdk/extends/offerwall/QzBannerItem.h"

using engine::Color;
using engine::render::SpriteFactory;
using engine::ui::UiNode;

namespace {
// Used both by the jobs that make the art ahead and by the builder that shows it. The two must ask
// for the same size, or the art made ahead is not the art the logo needs.
constexpr int kLogoBall = 144;  // the logo's ball art, in pixels
}  // namespace

void PanelMain::Awake() {
    // Each listener tests this reference before it calls in, so a click that arrives after the
    // panel is gone is dropped.
    engine::Ref<PanelMain> self(this);
    if (BtnStart) BtnStart->onClick().AddListener([self] { if (self) self->OnStart(); });
    if (BtnSet) BtnSet->onClick().AddListener([self] { if (self) self->OnSettings(); });
}

// Runs at every showing, not just the first, so the label follows the player's progress after a
// return from the board.
void PanelMain::OnEnable() {
    if (levelLabel && GameManager::Instance) {
        auto row = GameManager::Instance->GetLevel(PlayerData::I().CurrLevel());
        auto* label = levelLabel->GetComponent<localizeValue>();
        // The localizing component is added on the first showing and found again on later ones, so
        // the key is set once and only the value changes.
        if (!label) {
            label = levelLabel->gameObject()->AddComponent<localizeValue>();
            label->key = kLevelKey;
        }
        // The number shown is the level field of the row that GetLevel returns, not the stored
        // CurrLevel value itself.
        label->SetValue(std::to_string(row->level));
    }
}

// Guide() of 0 marks a player who has not been here yet. It becomes 1 at once, whether or not a
// spotlight could be put up, so a later visit skips this block.
void PanelMain::Start() {
    if (PlayerData::I().Guide() == 0) {
        if (GameUtil::Instance && BtnStart) GameUtil::Instance->ShowGuideMask(BtnStart->gameObject(), kStartGuide, 0);
        PlayerData::I().SetGuide(1);
    }
}

// The spotlight goes first, since it may still be on the start button. The board is then shown
// before it is asked for, and StartGame runs only if there is an instance to run it on.
void PanelMain::OnStart() {
    Halcyra::AudioManager::Play(GameManager::kClickSound);
    if (GameUtil::Instance) GameUtil::Instance->HideGuideMask();
    Hide();
    PanelGame::Show();
    if (PanelGame* game = PanelGame::I()) game->StartGame();
}

void PanelMain::OnSettings() {
    Halcyra::AudioManager::Play(GameManager::kClickSound);
    PanelSet::Show();
}

// Each preparation job captures its colour by value, because it runs after the loop has moved on.
// Five jobs serve seven logo balls, as yellow and red appear twice.
void PanelMain::RegisterTemplate() {
    // The logo's balls, one a job, made ahead while the loading screen shows, so the main
    // screen's first frame does not draw them (half a millisecond each).
    for (BallType look : {BallType::BLUE, BallType::RED, BallType::YELLOW, BallType::GREEN, BallType::PURPLE})
        engine::Resources::RegisterPreparation(TemplatePath(), [look] { Art::Ball(look, kLogoBall); });
    engine::Resources::RegisterTemplate(TemplatePath(), [](engine::GameObject& root) {
        auto screen = UiNode(&root).Stretch();
        screen.Image(Art::Backdrop());

        // A cluster of balls as the logo, with the title over its lower edge.
        const BallType looks[] = {BallType::BLUE, BallType::RED,   BallType::YELLOW, BallType::GREEN,
                                  BallType::PURPLE, BallType::YELLOW, BallType::RED};
        // One ball in the middle and six around it. Neighbours in a row are 130 apart, and
        // diagonal ones about 129.5 (65 across, 112 up), so balls 136 wide overlap slightly and
        // evenly.
        const engine::Vector2 spots[] = {{0, 0}, {-130, 0}, {130, 0}, {-65, 112}, {65, 112}, {-65, -112}, {65, -112}};
        auto logo = screen.Child("Logo").Anchor({0.5f, 0.5f}).Pos({0, 470}).Size({420, 360});
        for (int i = 0; i < 7; ++i)
            logo.Child("Ball" + std::to_string(i)).Anchor({0.5f, 0.5f}).Pos(spots[i]).Size({136, 136})
                .Image(Art::Ball(looks[i], kLogoBall));
        screen.Child("Title").Anchors({0, 0.5f}, {1, 0.5f}).Pos({0, 190}).Size({0, 240})
            .Label("<b>Ball Pop</b>", 160, Art::kAccent);

        auto chip = screen.Child("LevelChip").Anchor({0.5f, 0.5f}).Pos({0, 30}).Size({360, 90})
                        .Sliced(Art::Panel(45), Color(0, 0, 0, 0.3f));
        // Left empty here; OnEnable writes the level.
        auto level = chip.Child("Label").Stretch().Label("", 48, Color::white());

        // The panel art's argument is half the button's height, 95 of 190, as with the level chip
        // (45 of 90) and the settings button (70 of 140). Change the two together.
        auto start = screen.Child("BtnStart").Anchor({0.5f, 0.5f}).Pos({0, -260}).Size({600, 190})
                         .Sliced(Art::Panel(95), Art::kGoodGreen).Clickable();
        start.Child("Shine").Anchors({0, 0.5f}, {1, 1}).Pivot({0.5f, 1}).Size({-60, -24}).Pos({0, -14})
            .Sliced(Art::Panel(60), Color(1, 1, 1, 0.18f));
        auto startLabel = start.Child("Label").Stretch().Label(Localization::t(kStartKey), 84, Color::white());
        startLabel.go()->AddComponent<localize>()->key = kStartKey;
        start.go()->AddComponent<ButtonEventScale>();
        // An endless pulse: 0.7 s up to 1.05 and 0.7 s back, so 1.4 s a beat.
        engine::tween::DOScale(start.transform(), 1.05f, 0.7f)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetEase(engine::tween::Ease::InOutSine);

        // Anchored to the top right corner, so the negative offsets bring it inward.
        auto set = screen.Child("BtnSet").Anchor({1, 1}).Pos({-110, -120}).Size({140, 140})
                       .Sliced(Art::Panel(70), Color(1, 1, 1, 0.16f)).Clickable();
        set.Child("Icon").Anchor({0.5f, 0.5f}).Size({86, 86}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 96));
        set.go()->AddComponent<ButtonEventScale>();

        auto* notice = Zorvik::Marlo::QzSDKExtends::QzNoticeTips::Build(screen.go(), kNoticePosition);
        Zorvik::Marlo::QzSDKExtends::QzBannerItem::Build(screen.go(), kBannerPosition);

        // Added last, when all the widgets its fields point to exist.
        auto* panel = root.AddComponent<PanelMain>();
        panel->noticeTips = notice;
        panel->BtnStart = start.Get<engine::ui::Button>();
        panel->BtnSet = set.Get<engine::ui::Button>();
        panel->levelLabel = level.Get<engine::ui::Text>();
    });
}
