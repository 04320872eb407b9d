/*
 * Builds the overlay and the dialog from code templates, then runs them through one component.
 * Create makes the overlay, Awake links its children, the Scheduler and the toast channel, and
 * Update keeps the spotlight and the spinner going frame by frame. A spotlight request goes from
 * ShowGuideMask, at once or through Delay, to RevealGuide and on to FollowGuideCover, which shows
 * or hides the mask as the target is uncovered or covered. guideBlocking_, guideRevealDue_ and
 * guideGeneration_ hold the state of that request, and GameManager::canPlay follows it. The dialog
 * is built by the first ShowModal and reused afterwards.
 */
#include "game/GameUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/EventPermeate.h"
#include "foundation/GuideMask.h"
#include "foundation/Localization.h"
#include "foundation/ToastManager.h"
#include "foundation/localize.h"
#include "game/GameManager.h"
#include "game/PanelNewLevel.h"
#include "game/SDKManager.h"
#include "game/Scheduler.h"
#include "game/SimplePool.h"

using engine::Color;
using engine::ui::UiNode;

engine::Ref<GameUtil> GameUtil::Instance;

namespace {
engine::StaticReset resetInstance([] { GameUtil::Instance = engine::Ref<GameUtil>(); });

// ShowLoading starts the timer under this name and HideLoading stops it by the same name, so the
// two must agree.
constexpr const char* kLoadingTask = "GameUtil.loading";
constexpr Color kDim = Color(0.02f, 0.02f, 0.08f, 0.72f);
constexpr Color kCard = Color::FromRGB(0xFFF8EC);
constexpr Color kInk = Color::FromRGB(0x3A2E5C);
constexpr Color kConfirm = Color::FromRGB(0xFFB020);
constexpr Color kCancel = Color::FromRGB(0xB8B3CC);

// Does nothing while there is no GameManager, so the spotlight code can call it without checking
// first.
void SetCanPlay(bool on) {
    if (auto* gm = GameManager::Instance.get()) gm->canPlay = on;
}

// The pool and the scheduler of the game serve the foundation's toast channels.
void WireToastServices() {
    // Each service is a plain forward. Scheduler::Schedule has a named and an unnamed form, and
    // stopSchedule works by name, so a call made through scheduleUnnamed cannot be taken back this
    // way.
    ToastManager::Services s;
    s.preload = [](const std::string& path, int qty, engine::Transform* parent) { SimplePool::Preload(path, qty, parent); };
    s.spawn = [](const std::string& path) { return SimplePool::Spawn(path); };
    s.despawn = [](engine::GameObject* go) { SimplePool::Despawn(go); };
    s.schedule = [](const std::string& name, float delay, std::function<void()> fn) {
        Scheduler::Schedule(name, delay, std::move(fn));
    };
    s.scheduleUnnamed = [](float delay, std::function<void()> fn) { Scheduler::Schedule(delay, std::move(fn)); };
    s.stopSchedule = [](const std::string& name) { Scheduler::StopSchedule(name); };
    ToastManager::SetServices(std::move(s));
}

UiNode Button(UiNode parent, const std::string& name, const std::string& textKey, Color color) {
    auto b = parent.Child(name);
    b.Sliced(engine::render::SpriteFactory::RoundedRect(96, 96, 44), color).Clickable();
    auto label = b.Child("Label").Stretch();
    label.Label(Localization::t(textKey), 46, Color::white());
    label.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    // The label stretches over the whole button; with its raycast off, a tap lands on the button's
    // own image instead of the text.
    label.Get<engine::ui::Text>()->SetRaycastTarget(false);
    label.go()->AddComponent<localize>()->key = textKey;
    return b;
}
}  // namespace

// The template is registered on the first call and found again on later ones. Returns nullptr when
// the overlay cannot be instantiated.
GameUtil* GameUtil::Create(engine::Transform* parent) {
    if (!engine::Resources::HasTemplate(kTemplatePath)) engine::Resources::RegisterTemplate(kTemplatePath, BuildTemplate);
    engine::GameObject* go = engine::Instantiate(kTemplatePath, parent);
    return go ? go->GetComponent<GameUtil>() : nullptr;
}

// The order of the children is a contract: Awake takes child 0 as the mask and child 1 as the
// loading cover, FollowGuideCover takes the mask's first child as the marker and the marker's
// first child as the hand, and Update spins the cover's first child. A new child must go after
// these.
void GameUtil::BuildTemplate(engine::GameObject& root) {
    UiNode overlay(&root);
    overlay.Stretch();
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlaySortingOrder);

    // Child 0: the spotlight mask; its first child is the pointer marker.
    auto mask = overlay.Child("GuideMask").Stretch().Image(engine::render::SpriteFactory::White(), kDim);
    mask.go()->AddComponent<EventPermeate>();
    auto* guide = mask.go()->AddComponent<GuideMask>();
    guide->mat = engine::ui::Material::Spotlight({0, 0}, 4000);
    guide->mat->SetFloat("_Softness", 10);
    auto marker = mask.Child("Pointer").Size({10, 10});
    auto hand = marker.Child("Hand").Anchor({0.5f, 0.5f}).Pivot({0.5f, 1}).Pos({30, -40}).Size({150, 150});
    hand.Image(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Hand, 128), Color::white());
    // The hand is drawn close to the target, so its picture must not catch the taps meant for what
    // lies below.
    hand.Get<engine::ui::Image>()->SetRaycastTarget(false);
    // The mask starts inactive because FollowGuideCover reads its active flag as "the spotlight is
    // shown"; a mask left active would skip the restart and the hand's pulse on its first reveal.
    mask.Active(false);

    // Child 1: the loading cover.
    auto cover = overlay.Child("Loading").Stretch().Image(engine::render::SpriteFactory::White(), Color(0, 0, 0, 0.45f));
    auto spinner = cover.Child("Spinner").Size({140, 140});
    spinner.Image(engine::render::SpriteFactory::Ring(128, 18), Color::FromRGB(0xFFC83D));
    spinner.Get<engine::ui::Image>()->SetType(engine::ui::Image::Type::Filled);
    spinner.Get<engine::ui::Image>()->SetFillAmount(0.7f);
    auto label = cover.Child("Label").Pos({0, -150}).Size({800, 80});
    label.Label(Localization::t("common_loading"), 44, Color::white());
    label.go()->AddComponent<localize>()->key = "common_loading";
    cover.Active(false);

    // Added last, when both children that Awake looks up by index exist.
    root.AddComponent<GameUtil>();
}

// The names Card, Content, Cancel and Confirm must match the kModal paths, by which ShowModal
// finds these parts. Confirm gets no listener here, since its action changes with each ShowModal.
// The dialog's sorting order of 600 puts it above the overlay's 500, and so above the spotlight
// and the loading cover.
void GameUtil::BuildModalTemplate(engine::GameObject& root) {
    UiNode modalNode(&root);
    modalNode.Stretch().Image(engine::render::SpriteFactory::White(), kDim);  // blocks taps below
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kModalSortingOrder);
    auto card = modalNode.Child("Card").Size({860, 620});
    card.Sliced(engine::render::SpriteFactory::RoundedRect(128, 128, 56), kCard);
    // The anchors span the card's width, so the negative width is an inset: 860 - 80 leaves a
    // title 780 wide.
    auto title = card.Child("Title").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, -40}).Size({-80, 90});
    title.Label(Localization::t("common_notice"), 56, kInk);
    title.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    title.go()->AddComponent<localize>()->key = "common_notice";
    auto content = card.Child("Content").Stretch(60, 190, 60, 150);
    content.Label("", 44, kInk);
    auto cancel = Button(card, "Cancel", "common_cancel", kCancel).Anchor({0.5f, 0}).Pos({-200, 110}).Size({340, 120});
    Button(card, "Confirm", "common_ok", kConfirm).Anchor({0.5f, 0}).Pos({200, 110}).Size({340, 120});
    // The cancel button closes the dialog without the action.
    engine::GameObject* dialog = &root;
    cancel.Get<engine::ui::Button>()->onClick().AddListener([dialog] { dialog->SetActive(false); });
}

// References that are already set are kept; the child lookup fills in just the empty ones. The
// toast services are wired before ToastManager::Init, so the channel is created with the pool and
// the scheduler in place.
void GameUtil::Awake() {
    Instance = engine::Ref<GameUtil>(this);
    if (!guideMask && gameObject()->childCount() > 0)
        guideMask = engine::Ref<GuideMask>(gameObject()->GetChild(0)->GetComponent<GuideMask>());
    if (!loading && gameObject()->childCount() > 1) loading = engine::Ref<engine::GameObject>(gameObject()->GetChild(1));
    Scheduler::Init(this);
    WireToastServices();
    // The game's toasts go to the default channel, the one ToastManager::ShowToast uses.
    ToastManager::Init("", transform(), ToastManager::kDefaultChannelName);
    // The handlers hold a Ref and test it, so an event that arrives after this component is gone
    // does nothing.
    engine::Ref<GameUtil> self(this);
    toastHandle_ = EventCenter::Register<std::string>(
        SDKManager::kShowToast, [self](std::string text) { if (self) self->ShowToast(text); }, this);
    hideGuideHandle_ = EventCenter::Register(
        SDKManager::kHideGuide, [self] { if (self) self->HideGuideMask(); }, this);
}

void GameUtil::OnDestroy() {
    if (toastHandle_) EventCenter::Unregister(SDKManager::kShowToast, toastHandle_);
    if (hideGuideHandle_) EventCenter::Unregister(SDKManager::kHideGuide, hideGuideHandle_);
    // Cleared only while it still points here: if a newer overlay has taken over Instance in its
    // own Awake, destroying the old one must not wipe it.
    if (Instance.get() == this) Instance = engine::Ref<GameUtil>();
}

// Fills and shows the one shared dialog, so a second call while it is open replaces the text and
// the action instead of stacking another dialog. It is created beside the overlay, under the same
// parent. If it cannot be created, the call ends with nothing shown and confim is not run. An
// empty confim is allowed: the button then just closes the dialog.
void GameUtil::ShowModal(const std::string& content, std::function<void()> confim, bool showCancel) {
    if (!modal) {
        if (!engine::Resources::HasTemplate(kModalTemplatePath))
            engine::Resources::RegisterTemplate(kModalTemplatePath, BuildModalTemplate);
        engine::Transform* parent = transform()->parent();
        engine::GameObject* made = engine::Instantiate(kModalTemplatePath, parent, false);
        if (!made) return;
        made->transform()->SetLocalScale({1, 1, 1});
        made->transform()->SetLocalPosition({0, 0, 0});
        modal = engine::Ref<engine::GameObject>(made);
    }
    if (auto* text = modal->FindChild(kModalContent)) text->GetComponent<engine::ui::Text>()->SetText(content);
    if (auto* cancel = modal->FindChild(kModalCancel)) cancel->SetActive(showCancel);
    if (auto* confirm = modal->FindChild(kModalConfirm)) {
        auto* button = confirm->GetComponent<engine::ui::Button>();
        button->onClick().RemoveAllListeners();
        engine::Ref<engine::GameObject> dialog = modal;
        // Only the latest action is kept.
        button->onClick().AddListener([dialog, confim] {
            // Hidden before the action runs: an action that opens the dialog again would otherwise
            // see it closed right after.
            if (dialog) dialog->SetActive(false);
            if (confim) confim();
        });
        // Centre the confirm button when it stands alone.
        confirm->rectTransform()->SetAnchoredPosition({showCancel ? 200.0f : 0.0f, 110});
    }
    modal->SetActive(true);
    modal->transform()->SetSiblingIndex(kTopSiblingIndex);
}

// Both parameters are taken by value because the coroutine outlives the call: they must live in
// its own frame until the wait is over.
engine::Task GameUtil::IEDelay(float duration, std::function<void()> action) {
    co_await engine::Seconds(duration);
    if (action) action();
}

// Neither route gives the caller a handle, so a delayed action cannot be cancelled. Code that may
// change its mind has to check for itself when the action runs, as RevealGuide does with its
// generation.
void GameUtil::Delay(float duration, std::function<void()> action) {
    if (!isActiveAndEnabled()) {
        // An inactive overlay cannot run tasks; the scheduler's own host can.
        Scheduler::Schedule(duration, std::move(action));
        return;
    }
    StartCoroutine(IEDelay(duration, std::move(action)));
}

// A missing or inactive target leaves everything as it was, including a spotlight already up. The
// name is recorded at the request, not at the reveal, so HasShowGuideMask answers true even if the
// spotlight is hidden before its delay ends.
void GameUtil::ShowGuideMask(engine::GameObject* target, const std::string& name, float delay) {
    if (!target || !target->activeInHierarchy()) return;
    transform()->SetSiblingIndex(kTopSiblingIndex);
    shownGuides[name] = true;
    currentGuide = name;
    auto* image = target->GetComponent<engine::ui::Image>();
    if (!image) {
        // A clear image gives the spotlight a shape to follow without changing the look.
        image = target->AddComponent<engine::ui::Image>();
        image->SetColor(Color(0, 0, 0, 0));
    }
    if (guideMask) guideMask->target = engine::Ref<engine::ui::Image>(image);
    guideTarget_ = engine::Ref<engine::GameObject>(target);
    guideBlocking_ = true;
    guideRevealDue_ = false;
    SetCanPlay(false);
    // Ties the delayed reveal to this request. For example, this one gets 1, HideGuideMask raises
    // the counter to 2 and the next request gets 3; when the first timer fires with 1, RevealGuide
    // sees 3 and returns.
    int generation = ++guideGeneration_;
    if (delay <= 0) {
        RevealGuide(generation);
        return;
    }
    engine::Ref<GameUtil> self(this);
    Delay(delay, [self, generation] {
        if (self) self->RevealGuide(generation);
    });
}

// Makes the first cover check at once instead of waiting for the next Update, which repeats it
// from then on.
void GameUtil::RevealGuide(int generation) {
    // A spotlight hidden or replaced while it waited stays hidden.
    if (generation != guideGeneration_ || !guideBlocking_ || !guideMask) return;
    guideRevealDue_ = true;
    FollowGuideCover();
}

// Casts at the centre of the target's rect and lets the first hit outside the spotlight decide.
// Hits of mask, popup, target give false; mask, target give true; no hit at all counts as
// uncovered. A target without a RectTransform gives false, so its spotlight stays down.
bool GameUtil::GuideTargetUncovered() const {
    engine::GameObject* target = guideTarget_.get();
    auto* rt = target ? target->rectTransform() : nullptr;
    if (!rt) return false;
    auto* canvas = target->GetComponentInParent<engine::ui::Canvas>();
    const engine::render::Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    engine::Vector2 screen =
        engine::ui::RectTransformUtility::WorldToScreenPoint(camera, rt->TransformPoint(rt->rect().center()));
    const engine::Transform* mask = guideMask ? guideMask->transform() : nullptr;
    engine::ui::EventSystem::Raycast(screen, guideHits_);
    for (const auto& hit : guideHits_) {
        if (!hit.gameObject) continue;
        const engine::Transform* t = hit.gameObject->transform();
        // Without this skip a shown mask could count as lying over the target and be taken down,
        // only to come back on the next check, flickering.
        if (mask && (t == mask || t->IsChildOf(mask))) continue;
        return t == target->transform() || t->IsChildOf(target->transform());
    }
    return true;
}

// Acts on changes only: when the mask's state already fits the cover check it returns, so Restart
// and the hand's tween run once per appearance, not every frame. guideBlocking_ stays true while a
// page covers the target, which lets the spotlight return once the page is gone.
void GameUtil::FollowGuideCover() {
    if (!guideBlocking_ || !guideRevealDue_ || !guideMask) return;
    bool uncovered = GuideTargetUncovered();
    bool shown = guideMask->gameObject()->activeSelf();
    if (uncovered == shown) return;
    if (!uncovered) {
        // Something the player is using lies over the target: no dim over it, no held board.
        guideMask->gameObject()->SetActive(false);
        if (!PanelNewLevel::IsBlocking()) SetCanPlay(true);
        return;
    }
    SetCanPlay(false);
    guideMask->gameObject()->SetActive(true);
    guideMask->Restart();
    if (auto* marker = guideMask->gameObject()->childCount() > 0 ? guideMask->gameObject()->GetChild(0) : nullptr)
        if (auto* hand = marker->childCount() > 0 ? marker->GetChild(0) : nullptr) {
            // The mask may have been hidden in mid-pulse, leaving the hand at, say, 0.9. Killing
            // the old tween and restoring 1 makes each pulse run between 1 and 0.85, 0.45 s each
            // way, without end.
            engine::tween::DOKill(hand->transform());
            hand->transform()->SetLocalScale({1, 1, 1});
            engine::tween::DOScale(hand->transform(), 0.85f, 0.45f).SetLoops(-1, engine::tween::LoopType::Yoyo);
        }
}

// Raising the generation also cancels a reveal still waiting for its delay. shownGuides is kept,
// so the guide still counts as shown.
void GameUtil::HideGuideMask() {
    ++guideGeneration_;
    // Read before the flag is cleared, since the decision about canPlay below depends on it.
    bool wasBlocking = guideBlocking_;
    guideBlocking_ = false;
    guideRevealDue_ = false;
    guideTarget_ = engine::Ref<engine::GameObject>();
    if (guideMask) guideMask->gameObject()->SetActive(false);
    currentGuide.clear();
    // Play comes back only from a spotlight, and not while the level intro still holds it.
    if (wasBlocking && !PanelNewLevel::IsBlocking()) SetCanPlay(true);
}

bool GameUtil::HasShowGuideMask(const std::string& name) const {
    auto it = shownGuides.find(name);
    return it != shownGuides.end() && it->second;
}

void GameUtil::ShowToast(const std::string& text) {
    transform()->SetSiblingIndex(kTopSiblingIndex);
    ToastManager::ShowToast(text, kToastSeconds);
}

// Returns false both when it has just put the cover up and when there is no cover. A repeated call
// does not extend the time: shown at 0 s and asked for again at 2 s, the cover still goes at 3 s.
bool GameUtil::ShowLoading() {
    if (!loading) return false;
    if (loading->activeSelf()) return true;
    transform()->SetSiblingIndex(kTopSiblingIndex);
    loading->SetActive(true);
    engine::Ref<engine::GameObject> cover = loading;
    Scheduler::Schedule(kLoadingTask, kLoadingSeconds, [cover] {
        if (cover) cover->SetActive(false);
    });
    return false;
}

// The timer is stopped too, because a leftover one could cut the next cover short: shown at 0 s,
// hidden at 1 s and shown again at 2 s, it could vanish at 3 s instead of 5 s.
void GameUtil::HideLoading() {
    Scheduler::StopSchedule(kLoadingTask);
    if (loading) loading->SetActive(false);
}

void GameUtil::Update() {
    // A spotlight on something that went away (its screen hidden) must not keep the board locked.
    if (guideBlocking_ && (!guideTarget_ || !guideTarget_->activeInHierarchy())) HideGuideMask();
    // Runs after the check for a hidden target, so a spotlight just dropped there is not shown
    // again in the same frame.
    FollowGuideCover();
    if (loading && loading->activeSelf() && loading->childCount() > 0) {
        auto* spinner = loading->GetChild(0)->transform();
        // One full turn per second whatever the frame rate: a frame of 0.02 s turns it by 7.2
        // degrees.
        spinner->SetLocalRotationZ(spinner->localRotationZ() - 360.0f * engine::Time::deltaTime());
    }
}
