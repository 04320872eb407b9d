/*
 * Builds the revival screen and runs its offer from showing to one of two ends. Showing it starts
 * the countdown, Update drains it, and the offer ends either in GameOver or, after a granted
 * reward, in a new StartGame. The advert answers through callbacks that can come at a bad moment,
 * so each request carries a copy of offer_, and an answer whose copy no longer matches is dropped.
 * While advertPending_ is set, Update leaves the remaining time alone.
 */
#include "game/PanelRevival.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PanelAgain.h"
#include "game/PanelGame.h"
#include "game/PanelStyle.h"
#include "game/RewardGateway.h"

using engine::Color;
using engine::render::SpriteFactory;

std::string PanelRevival::CountdownText(float seconds) {
    // Rounds up, so a number stays until its whole second is used: 4.2 shows 5 and 0.1 still shows
    // 1. The clamp keeps a negative rest from showing as a negative number.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds))));
}

void PanelRevival::BuildTemplate(engine::GameObject& root) {
    auto screen = PanelStyle::Backdrop(root);
    auto card = PanelStyle::Card(screen, {880, 1080});
    PanelStyle::Ribbon(card, "revival_title", PanelStyle::kRibbon);
    PanelStyle::Label(card, "Message", "revival_message", 42, PanelStyle::kInk, {0, 300}, {760, 180});

    // The countdown: a ring that empties around the seconds left.
    auto dial = card.Child("Dial").Pos({0, 40}).Size({300, 300});
    dial.Image(SpriteFactory::Ring(256, 30), Color(0.23f, 0.18f, 0.36f, 0.12f));
    auto fill = dial.Child("Fill").Stretch();
    fill.Image(SpriteFactory::Ring(256, 30), PanelStyle::kGold);
    auto* fillImage = fill.Get<engine::ui::Image>();
    // A filled radial image is drawn only as far as its fill amount, so Update can empty the ring
    // by setting one number between 1 and 0.
    fillImage->SetType(engine::ui::Image::Type::Filled);
    fillImage->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    fillImage->SetFillOrigin(engine::ui::Image::Radial360Top);
    fillImage->SetRaycastTarget(false);
    auto* number = PanelStyle::Label(dial, "Seconds", "", 130, PanelStyle::kInk, {0, 0}, {260, 200}, true);

    auto* ads = PanelStyle::Button(card, "Advert", "revival_watch", PanelStyle::kGreen, {0, -230}, {640, 150});
    auto play = engine::ui::UiNode(ads->gameObject()).Child("PlayIcon").Anchor({0, 0.5f}).Pos({70, 2}).Size({64, 64});
    play.Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 64), Color::white());
    play.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto* skip = PanelStyle::Button(card, "Skip", "revival_skip", PanelStyle::kGrey, {0, -410}, {460, 110});

    auto* panel = root.AddComponent<PanelRevival>();
    panel->cdImage = engine::Ref<engine::ui::Image>(fillImage);
    panel->cdText = engine::Ref<engine::ui::Text>(number);
    panel->btnAds = engine::Ref<engine::ui::Button>(ads);
    panel->btnSkip = engine::Ref<engine::ui::Button>(skip);
}

void PanelRevival::Awake() {
    // The listeners hold a Ref instead of a bare this, and test it after the click sound, before
    // they touch the panel.
    engine::Ref<PanelRevival> self(this);
    if (btnAds) btnAds->onClick().AddListener([self] {
        PanelStyle::PlayClick();
        if (self) self->OnAdvert();
    });
    if (btnSkip) btnSkip->onClick().AddListener([self] {
        PanelStyle::PlayClick();
        if (self) self->GameOver();
    });
}

void PanelRevival::OnEnable() {
    remaining_ = kSeconds;
    advertPending_ = false;
    // A new showing gets a new number, so an answer to an advert asked in an earlier showing no
    // longer matches.
    ++offer_;
    if (cdText) cdText->SetText(CountdownText(remaining_));
    if (cdImage) cdImage->SetFillAmount(1);
    PanelStyle::PlaySound(kRevivalSound);
}

void PanelRevival::OnDisable() {
    // Whatever the advert answers later belongs to an offer that is over.
    ++offer_;
    advertPending_ = false;
}

void PanelRevival::Update() {
    if (advertPending_) return;  // the advert is on: the player's five seconds wait
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ <= 0) {
        GameOver();
        return;
    }
    if (cdText) cdText->SetText(CountdownText(remaining_));
    // The share of time left: with 2 of the 5 seconds remaining the ring is 0.4 full.
    if (cdImage) cdImage->SetFillAmount(remaining_ / kSeconds);
}

void PanelRevival::OnAdvert() {
    // A second tap while an advert is pending must not ask for another one.
    if (advertPending_) return;
    advertPending_ = true;
    // The callbacks keep this value, not the field. If the showing made offer_ 1, the request
    // takes 2; a skip then raises it to 3, and a grant carrying 2 is ignored.
    int offer = ++offer_;
    engine::Ref<PanelRevival> self(this);
    // The one call to the reward layer on this screen.
    RewardGateway::Call<&SDKManager::AdPlay>(
        kRevivalPlacement, SDKManager::AdType::reward,
        [self, offer] {
            if (self) self->OnGranted(offer);
        },
        [self, offer] {
            if (self) self->OnAdvertOver(offer);
        });
}

void PanelRevival::OnGranted(int offer) {
    // The grant counts only for the current offer, on a visible panel, with no game-over screen
    // up. OnAdvertOver does not change offer_, so a grant that comes after it is still accepted
    // while the countdown runs.
    if (offer != offer_ || !gameObject()->activeInHierarchy() || PanelAgain::IsShown()) return;
    advertPending_ = false;
    PanelRevival::Hide();
    // The failed level again, from the banked score.
    if (auto* game = PanelGame::Instance()) game->StartGame();
}

void PanelRevival::OnAdvertOver(int offer) {
    if (offer != offer_) return;
    advertPending_ = false;  // no advert, or no reward: the countdown goes on
}

void PanelRevival::GameOver() {
    // Raised before the screens change, so an advert answer arriving from here on finds a
    // different number and cannot restart the level.
    ++offer_;
    advertPending_ = false;
    PanelRevival::Hide();
    PanelAgain::Show();
}
