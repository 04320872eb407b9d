/*
 * Runs a banner of two slides that take turns over a list of pictures. OnEnable fetches the record
 * and either hides the object or calls UpdateItem, which fills the slides, schedules Play and
 * wires the button. Play moves both slides and, once they arrive, advances showCount. That counter
 * ties the steps together: its parity tells which slide is in view, and its remainder by the
 * number of pictures tells which picture.
 */
#include "sdk/extends/offerwall/QzBannerItem.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/offerwall/QzIntegralWallView.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

engine::Ref<QzBannerItem> QzBannerItem::Instance;

namespace {

const char* TypeName(int32_t type) { return type == 0 ? "OkSpin" : "Larkwood"; }

// Null for an empty pointer as well as for a record of another kind, so callers test the result.
const QzSDK::OKSpin* OkSpinOf(const std::shared_ptr<QzSDK::BannerItem>& item) {
    return dynamic_cast<const QzSDK::OKSpin*>(item.get());
}

}  // namespace

void QzBannerItem::Awake() {
    Instance = this;
    QzSDK::HomeBannerSlot::Register(gameObject());
}

void QzBannerItem::OnDestroy() {
    QzSDK::HomeBannerSlot::Unregister(gameObject());
    // A newer banner may have taken the static over already; clearing it without this test would
    // lose that one.
    if (Instance.get() == this) Instance = nullptr;
}

void QzBannerItem::OnEnable() {
    bannerItem = QzSDK::ConfigManager::Instance().bannerItem;
    if (bannerItem && bannerItem->type == 1) {
        UpdateItem(bannerItem);
        return;
    }
    if (bannerItem && bannerItem->type == 0) {
        // Type 0 must pass three tests: the record is an OKSpin one, it has a home placement, and
        // the platform reports that placement ready. Failing one of them falls through to hiding.
        const auto* okSpin = OkSpinOf(bannerItem);
        if (okSpin && okSpin->home && Platform::PlatformUtil::GetInstance().IsOKSpinReady(okSpin->home->Placement)) {
            UpdateItem(bannerItem);
            return;
        }
    }
    // Shown again by the configuration or the native layer.
    gameObject()->SetActive(false);
}

// No moves are started while hidden; the next OnEnable schedules them again through UpdateItem.
void QzBannerItem::OnDisable() { CancelInvoke(kPlayName); }

void QzBannerItem::UpdateItem(std::shared_ptr<QzSDK::BannerItem> item) {
    bannerItem = std::move(item);
    const int n = static_cast<int>(bannerItem->images.size());
    // One picture needs no turns: it rests on slide 0, with slide 1 parked one width to the right
    // and the timer cancelled.
    if (n == 1) {
        CancelInvoke(kPlayName);
        SetImage(0, bannerItem->images[0]);
        if (auto* s = items[0].get()) s->SetAnchoredPosition({0, 0});
        if (auto* s = items[1].get()) s->SetAnchoredPosition({kSlideWidth, 0});
    }
    // Stops before Report, whose remainder by n would divide by zero.
    if (n <= 0) return;
    if (n >= 2) {
        // Right only before the first move: at showCount 3, for example, slide 1 is the one in
        // view and pictures 0 and 1 would no longer match the counter.
        if (showCount == 0) {
            SetImage(0, bannerItem->images[0]);
            SetImage(1, bannerItem->images[1]);
        }
        // Cancelled first, or a second call would leave two timers running. A time of 0 or less
        // then leaves the slides still.
        CancelInvoke(kPlayName);
        if (bannerItem->time > 0) {
            engine::Ref<QzBannerItem> self(this);
            auto seconds = static_cast<float>(bannerItem->time);
            InvokeRepeating(kPlayName, [self] {
                if (self) self->Play();
            }, seconds, seconds);
        }
    }
    Report(TypeName(bannerItem->type), n);
    if (auto* button = GetComponent<engine::ui::Button>()) {
        // Old listeners go first, so one tap gives one OnClick, with the picture count of the
        // latest record.
        button->onClick().RemoveAllListeners();
        engine::Ref<QzBannerItem> self(this);
        button->onClick().AddListener([self, n] {
            if (self) self->OnClick(n);
        });
    }
}

// The reported index starts at 1: showCount 4 with 3 pictures gives 4 % 3 + 1 = 2. Callers must
// pass n above zero.
void QzBannerItem::Report(const std::string& type, int n) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_show,
                             SDKExtendsReport::Values{{QzIntegralWallView::kTypeKey, type},
                                                      {QzIntegralWallView::kIndexKey, fmt::format("{}", showCount % n + 1)},
                                                      {QzIntegralWallView::kSourceKey, kBannerSource}});
}

void QzBannerItem::Play() {
    if (!bannerItem || bannerItem->images.empty()) return;
    // Slide 0 is in view at even counts and slide 1 at odd ones; the other waits on the right.
    const int k = showCount % 2;
    auto* inView = items[k].get();
    auto* waiting = items[1 - k].get();
    if (!inView || !waiting) return;
    engine::Ref<QzBannerItem> self(this);
    engine::Ref<engine::RectTransform> moved(inView);
    auto sequence = engine::tween::DOTween::Sequence();
    sequence.Append(engine::tween::DOLocalMoveX(inView, -kSlideWidth, kMoveSeconds));
    // Joined, not appended, so both slides move together and no gap opens between them.
    sequence.Join(engine::tween::DOLocalMoveX(waiting, 0, kMoveSeconds));
    sequence.OnComplete([self, moved, k] {
        // The banner or its record may have changed during the move, so both are tested and the
        // picture count is read afresh.
        auto* banner = self.get();
        if (!banner || !banner->bannerItem) return;
        const int n = static_cast<int>(banner->bannerItem->images.size());
        if (n <= 0) return;
        // The slide that left on the left side jumps to the right, ready to come in from there at
        // its next turn.
        if (auto* m = moved.get()) m->SetAnchoredPosition({kSlideWidth, 0});
        ++banner->showCount;
        // Loads the picture after the one now in view. With 3 pictures, the first move makes
        // showCount 1: slide 1 shows picture 1 and slide 0 gets picture 2.
        banner->SetImage(k, banner->bannerItem->images[static_cast<size_t>((banner->showCount + 1) % n)]);
        banner->Report(kMovedType, n);
    });
}

void QzBannerItem::SetImage(int slide, const std::string& url) {
    auto* rect = items[static_cast<size_t>(slide)].get();
    if (!rect) return;
    QzIntegralWallView::SetPicture(rect->gameObject()->FindChild(kAnimatedName), rect->gameObject()->FindChild(kStillName),
                                   url);
}

// The index comes from showCount at the tap; during a move it still names the outgoing picture, as
// the counter changes only on arrival.
void QzBannerItem::OnClick(int n) {
    SDKExtendsReport::Values values{{QzIntegralWallView::kTypeKey, TypeName(bannerItem->type)},
                                    {QzIntegralWallView::kIndexKey, fmt::format("{}", showCount % n + 1)},
                                    {QzIntegralWallView::kSourceKey, kBannerSource}};
    if (bannerItem->type == 0) {
        if (const auto* okSpin = OkSpinOf(bannerItem); okSpin && okSpin->home)
            Platform::PlatformUtil::GetInstance().OpenOKSpin(okSpin->home->Placement);
    } else if (const auto* link = dynamic_cast<const QzSDK::Larkwood*>(bannerItem.get())) {
        std::string campaign = QzIntegralWallView::CampaignOf(link->url);
        if (!campaign.empty()) values[QzIntegralWallView::kCampaignKey] = campaign;
        if (!engine::Application::OpenURL(link->url)) engine::Log::Info("[QzBannerItem] not an http(s) link: {}", link->url);
    }
    // Sent whether or not something was opened.
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_click, values);
}

QzBannerItem* QzBannerItem::Build(engine::GameObject* parent, engine::Vector2 position) {
    using QzSDK::QzViewLayout;
    engine::GameObject* root = QzViewLayout::Node(parent, "QzBannerItem", {kSlideWidth, 220}, position);
    auto* frame = root->AddComponent<engine::ui::Image>();
    frame->SetSprite(engine::render::SpriteFactory::White());
    frame->SetColor({1, 1, 1, 0.01f});
    root->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(false);
    root->AddComponent<engine::ui::Button>();
    std::array<engine::Ref<engine::RectTransform>, 2> slides;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* slide = QzViewLayout::Node(root, fmt::format("Slide{}", i), {kSlideWidth, 220},
                                                       {i == 0 ? 0.0f : kSlideWidth, 0});
        for (const char* name : {kAnimatedName, kStillName}) {
            auto* picture = QzViewLayout::Node(slide, name, {kSlideWidth, 220})->AddComponent<engine::ui::Image>();
            picture->SetPreserveAspect(true);
            // Taps are left to the root, which carries the button.
            picture->SetRaycastTarget(false);
            picture->SetAlpha(0);
        }
        slides[static_cast<size_t>(i)] = slide->rectTransform();
    }
    // Hidden until its record is there; made known to the slot before it first shows.
    root->SetActive(false);
    auto* banner = root->AddComponent<QzBannerItem>();
    // Set before the object is activated: OnEnable leads to SetImage, which skips a slide that is
    // missing.
    banner->items = slides;
    Instance = banner;
    QzSDK::HomeBannerSlot::Register(root);
    if (QzSDK::ConfigManager::Instance().bannerItem) root->SetActive(true);
    return banner;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
