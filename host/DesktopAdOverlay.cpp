/*
 * Runs one simulated advert as a small state machine driven by the frame update: counting down,
 * played, closed, destroyed. Showing it stores the options and the sink, builds the widgets and
 * sends the first event; each update then moves the countdown on, and closing sends the last event
 * but leaves the object alive for a short tap guard. One shared reference names the advert on
 * screen and is emptied as soon as that advert closes. The times compared here come from the same
 * watch clock, which stands still while the window is minimised.
 */
#include "host/DesktopAdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "sdk/platform/NativeProtocol.h"

using engine::Color;
using engine::render::SpriteFactory;
using engine::ui::UiNode;
using Zorvik::Marlo::Platform::NativeProtocol;

namespace {

// A function-local static is built on first use, so the reset hook below and the overlay can both
// reach it without depending on the order in which static objects are set up.
engine::Ref<DesktopAdOverlay>& CurrentRef() {
    static engine::Ref<DesktopAdOverlay> current;
    return current;
}
engine::StaticReset resetOverlay([] { CurrentRef().reset(); });

// The advert event names of a real kit (adCallbackType names).
constexpr const char* kClick = "click";
// Build names the backdrop with this and Close finds it again by the same name, so the two must
// stay in step.
constexpr const char* kBackdropName = "Backdrop";

constexpr Color kBackdrop = Color::FromRGB(0x0B1026, 0.97f);
constexpr Color kCard = Color::FromRGB(0x1C2750);
constexpr Color kAccent = Color::FromRGB(0xFFC53D);
constexpr Color kCta = Color::FromRGB(0x34C76F);
constexpr Color kMuted = Color::FromRGB(0xAEB8D9);

std::string StatusText(bool rewarded, bool played, int secondsLeft) {
    if (!played)
        return rewarded ? "Reward in " + std::to_string(secondsLeft) + " s"
                        : "Advert ends in " + std::to_string(secondsLeft) + " s";
    return rewarded ? "Reward earned! Tap \xC3\x97 to close" : "Tap \xC3\x97 to close";
}

}  // namespace

DesktopAdOverlay* DesktopAdOverlay::Show(Options options, EventSink sink) {
    auto* go = engine::GameObject::CreateUI(kObjectName);
    engine::DontDestroyOnLoad(go);
    auto* overlay = go->AddComponent<DesktopAdOverlay>();
    // The options, the sink and the start time are set before Build, which reads the placement,
    // the kind and the seconds left for its first labels.
    overlay->options_ = std::move(options);
    overlay->sink_ = std::move(sink);
    overlay->shownAt_ = overlay->WatchClock();
    overlay->Build();
    // Set before the shown event goes out, so a sink that asks for the current overlay already
    // finds this one.
    CurrentRef() = overlay;
    engine::Log::Info("desktop host: advert '{}' shown", overlay->options_.placement);
    overlay->Send(NativeProtocol::AdLoadShow);
    return overlay;
}

DesktopAdOverlay* DesktopAdOverlay::Current() { return CurrentRef().get(); }

// Every kind other than "1" counts as rewarded, an unknown or empty one included.
bool DesktopAdOverlay::rewarded() const { return options_.adType != "1"; }

int DesktopAdOverlay::secondsLeft() const {
    if (played_) return 0;
    double left = options_.playSeconds - (WatchClock() - shownAt_);
    // Rounds up, so 2.01 s left still shows 3. The tiny subtraction absorbs floating-point noise:
    // 2.0000000001 shows 2, not 3. The lower bound keeps a late frame from showing a negative
    // number.
    return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

void DesktopAdOverlay::Build() {
    auto* canvas = gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = gameObject()->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0.5f);
    gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    UiNode root(gameObject());

    // Full screen and hit-testable: nothing under the advert takes a tap while it shows.
    root.Child(kBackdropName).Stretch().Image(SpriteFactory::White(), kBackdrop);

    auto card = root.Child("Card").Size({900, 1240}).Sliced(SpriteFactory::RoundedRect(128, 128, 48), kCard);
    card.Child("Badge")
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Pos({40, -40})
        .Size({110, 64})
        .Sliced(SpriteFactory::RoundedRect(64, 64, 18), kAccent)
        .Child("Label")
        .Stretch()
        .Label("AD", 36, Color::FromRGB(0x1C2750))
        .Get<engine::ui::Text>()
        ->SetFontStyle(engine::ui::FontStyle::Bold);

    // Three balls as the product's picture.
    const Color balls[] = {Color::FromRGB(0xFF5C7A), Color::FromRGB(0x4DA3FF), Color::FromRGB(0x5EE08A)};
    // The centres lie at x = -230, 0 and 230; the middle ball is larger and sits 60 units higher
    // than its neighbours.
    for (int i = 0; i < 3; ++i)
        card.Child("Ball" + std::to_string(i))
            .Anchor({0.5f, 1})
            .Pos({(i - 1) * 230.0f, i == 1 ? -300.0f : -360.0f})
            .Size({i == 1 ? 260.0f : 210.0f, i == 1 ? 260.0f : 210.0f})
            .Image(SpriteFactory::Ball(256, balls[i]));

    auto title = card.Child("Title").Anchor({0.5f, 0.5f}).Pos({0, 50}).Size({820, 150}).Label("Ball Pop Pro", 80);
    title.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    card.Child("Tagline").Anchor({0.5f, 0.5f}).Pos({0, -60}).Size({820, 80}).Label("Pop more. Win more.", 48, kMuted);
    card.Child("Placement")
        .Anchor({0.5f, 0.5f})
        .Pos({0, -140})
        .Size({820, 60})
        .Label("Simulated advert \xC2\xB7 " + options_.placement, 34, kMuted);

    auto cta = card.Child("Install")
                   .Anchor({0.5f, 0})
                   .Pivot({0.5f, 0})
                   .Pos({0, 200})
                   .Size({620, 150})
                   .Sliced(SpriteFactory::RoundedRect(128, 128, 60), kCta)
                   .Clickable();
    cta.Child("Label").Stretch().Label("INSTALL", 56).Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    // The listeners hold a checked reference instead of a bare this, so a click that arrives when
    // the overlay is gone does nothing.
    engine::Ref<DesktopAdOverlay> self(this);
    cta.Get<engine::ui::Button>()->onClick().AddListener([self] {
        if (self && !self->closed_) self->Send(kClick);
    });

    auto status = card.Child(kStatusName)
                      .Anchor({0.5f, 0})
                      .Pivot({0.5f, 0})
                      .Pos({0, 70})
                      .Size({820, 70})
                      .Label(StatusText(rewarded(), false, secondsLeft()), 40, Color::white());
    status_ = status.Get<engine::ui::Text>();

    // Top right of the screen: the countdown, then the close button in its place.
    auto ring = root.Child("Timer")
                    .Anchor({1, 1})
                    .Pivot({1, 1})
                    .Pos({-48, -48})
                    .Size({140, 140})
                    .Image(SpriteFactory::Ring(140, 10), kAccent);
    ring_ = ring.Get<engine::ui::Image>();
    auto number = ring.Child(kCountdownName).Stretch().Label(std::to_string(secondsLeft()), 60, Color::white());
    number.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    countdown_ = number.Get<engine::ui::Text>();

    auto close = root.Child(kCloseButtonName)
                     .Anchor({1, 1})
                     .Pivot({1, 1})
                     .Pos({-48, -48})
                     .Size({140, 140})
                     .Image(SpriteFactory::Circle(140), Color::FromRGB(0x000000, 0.6f))
                     .Clickable();
    close.Child("Cross").Size({64, 64}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    close.Get<engine::ui::Button>()->onClick().AddListener([self] {
        if (self) self->Close();
    });
    // Hidden until Update sees the countdown end, so the player cannot close the advert with this
    // button before it has played.
    close.Active(false);
    closeButton_ = close.go();
}

// Finished absences are in awaySeconds_ and a running one is subtracted on the fly, which freezes
// the result while minimised. Shown at 10, minimised from 11 to 16 and read at 17, it gives 17 - 5
// = 12, so 2 seconds were watched.
double DesktopAdOverlay::WatchClock() const {
    double now = engine::Time::realtimeSinceStartup();
    return now - awaySeconds_ - (minimised_ ? now - minimisedAt_ : 0);
}

void DesktopAdOverlay::OnApplicationPause(bool paused) {
    // A repeated notice is ignored; a second pause would otherwise move minimisedAt_ forward and
    // lose part of the absence.
    if (paused == minimised_) return;
    double now = engine::Time::realtimeSinceStartup();
    if (paused)
        minimisedAt_ = now;
    else
        awaySeconds_ += now - minimisedAt_;
    minimised_ = paused;
}

void DesktopAdOverlay::Update() {
    double now = WatchClock();
    // A closed overlay only waits out the tap guard here, so no countdown, reward or second close
    // can follow.
    if (closed_) {
        if (now - closedAt_ >= kTapGuardSeconds) engine::Destroy(gameObject());
        return;
    }
    if (!played_) {
        if (countdown_) countdown_->SetText(std::to_string(secondsLeft()));
        if (ring_) {
            // A countdown of zero length counts as complete, which also avoids dividing by zero.
            // The ring fades from alpha 1 to 0.4; halfway it is at 0.7.
            double share = options_.playSeconds > 0 ? (now - shownAt_) / options_.playSeconds : 1;
            ring_->SetAlpha(static_cast<float>(1 - 0.6 * std::min(1.0, share)));
        }
        if (status_) status_->SetText(StatusText(rewarded(), false, secondsLeft()));
        if (now - shownAt_ < options_.playSeconds) return;
        // Set before the reward event is sent, and only once, so the reward goes out a single time
        // and a sink that looks at the overlay sees it as played.
        played_ = true;
        playedAt_ = now;
        if (rewarded()) Send(NativeProtocol::AdRewardFinish);
        if (ring_) ring_->gameObject()->SetActive(false);
        if (closeButton_) closeButton_->SetActive(true);
        if (status_) status_->SetText(StatusText(rewarded(), true, 0));
    }
    // Reached in the same frame in which the countdown ends, so a wait of 0 closes at once, after
    // the reward event.
    if (options_.closeAfterSeconds >= 0 && now - playedAt_ >= options_.closeAfterSeconds) Close();
}

void DesktopAdOverlay::Close() {
    if (closed_) return;
    // Finish marks the overlay closed before anything is hidden, so a repeated Close returns early
    // and the close event is not sent twice.
    Finish();
    closedAt_ = WatchClock();
    // Nothing shows any more; the see-through backdrop still takes every tap until it goes.
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name != kBackdropName) child->SetActive(false);
        else if (auto* image = child->GetComponent<engine::ui::Image>()) image->SetAlpha(0);
    }
}

void DesktopAdOverlay::Finish() {
    // The flag and the shared reference change before the event goes out: a sink that reacts by
    // showing the next advert finds no current one. The comparison leaves a different overlay's
    // reference alone.
    closed_ = true;
    if (CurrentRef() == this) CurrentRef().reset();
    engine::Log::Info("desktop host: advert '{}' closed{}", options_.placement,
                      played_ ? "" : " before it finished");
    Send(NativeProtocol::AdClose);
}

void DesktopAdOverlay::OnDestroy() {
    // After a normal Close the event has already been sent; only an overlay destroyed while still
    // open reports here.
    if (!closed_) Finish();
}

void DesktopAdOverlay::Send(const char* event) {
    if (sink_) sink_(event);
}
