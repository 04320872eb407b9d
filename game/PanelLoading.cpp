#include "game/PanelLoading.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/Localization.h"
#include "game/Art.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/RewardGateway.h"

using engine::Color;
using engine::ui::UiNode;

void PanelLoading::StartLoading(std::function<void()> action) {
    CheckNetwork();
    onLoaded = std::move(action);
    StartCoroutine(ResLoad());
}

engine::Task PanelLoading::ResLoad() {
    // Whole steps, so float sums cannot cut the bar short: fills 0, 0.02, ..., 1 (51 frames).
    for (int step = 0; step <= 50; ++step) {
        float value = step * 0.02f;
        if (resSlider) {
            resSlider->SetFillAmount(value);
            // The bar is a rounded shape that grows to the value, so both its ends stay round
            // (a cut-off fill would end square).
            if (auto* rt = resSlider->rectTransform()) rt->SetAnchorMax({value, 1});
            resSlider->SetEnabled(value > 0);
        }
        if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
        co_await engine::NextFrame();
    }
    progressDone = true;
}

void PanelLoading::Update() {
    if (handedOver || !progressDone || !sdkDone) return;
    handedOver = true;
    if (onLoaded) onLoaded();
}

void PanelLoading::CheckNetwork() {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        engine::Ref<PanelLoading> self(this);
        if (GameManager::Instance)
            GameManager::Instance->Login([self] { if (self) self->OnSdkReady(); },
                                         [self] { if (self) self->OnSdkFailed(); });
        else
            OnSdkFailed();
        return;
    }
    engine::Ref<PanelLoading> self(this);
    if (retryCount < kTimedRetries) {
        ++retryCount;
        auto retry = [self] { if (self) self->CheckNetwork(); };
        if (GameUtil::Instance) GameUtil::Instance->Delay(1.0f, retry);
        else Invoke(retry, 1.0f);
        return;
    }
    engine::Log::Warning("PanelLoading: no network after {} checks", retryCount + 1);
    if (GameUtil::Instance)
        GameUtil::Instance->ShowModal(Localization::t(kNetworkErrorKey, "", "", ""),
                                      [self] { if (self) self->CheckNetwork(); }, false);
}

void PanelLoading::OnSdkReady() {
    sdkDone = true;
    GameManager::mAuditMode = RewardGateway::Call<&SDKManager::AudioMode>();
}

void PanelLoading::OnSdkFailed() {
    sdkDone = true;
    GameManager::mAuditMode = true;
}

void PanelLoading::RegisterTemplate() {
    engine::Resources::RegisterTemplate(TemplatePath(), [](engine::GameObject& root) {
        auto screen = UiNode(&root).Stretch();
        screen.Image(Art::Backdrop());
        // A few balls resting under the title, in the board's own ball art: made with the
        // scene, so the first frame draws none.
        const BallType looks[] = {BallType::RED, BallType::YELLOW, BallType::GREEN, BallType::BLUE, BallType::PURPLE};
        const engine::Vector2 spots[] = {{-250, 360}, {-125, 300}, {0, 380}, {125, 300}, {250, 360}};
        for (int i = 0; i < 5; ++i)
            screen.Child("Ball" + std::to_string(i)).Anchor({0.5f, 0.5f}).Pos(spots[i]).Size({150, 150})
                .Image(Art::Ball(looks[i]));
        // The box is taller than the title's line (about 205 units at this size): a label
        // drops a line its box cannot hold, and this is its only one.
        screen.Child("Title").Anchors({0, 0.5f}, {1, 0.5f}).Pos({0, 620}).Size({0, 240})
            .Label("<b>Ball Pop</b>", 150, Art::kAccent);
        screen.Child("Subtitle").Anchors({0, 0.5f}, {1, 0.5f}).Pos({0, 500}).Size({0, 80})
            .Label("Tap groups, pop them all!", 50, Color(1, 1, 1, 0.8f));
        auto track = screen.Child("Track").Anchor({0.5f, 0}).Pos({0, 420}).Size({760, 56})
                         .Sliced(Art::Panel(28), Color(0, 0, 0, 0.35f));
        // Inside a clip of the track's inner rect: at the first steps the rounded bar is
        // narrower than its own ends and would poke out of the track.
        auto inner = track.Child("Inner").Stretch(6, 6, 6, 6);
        inner.go()->AddComponent<engine::ui::RectMask2D>();
        auto fill = inner.Child("Fill").Stretch().Sliced(engine::render::SpriteFactory::RoundedRect(96, 44, 22),
                                                           Art::kGoodGreen);
        auto* bar = fill.Get<engine::ui::Image>();
        bar->SetFillAmount(0);
        fill.rect()->SetAnchorMax({0, 1});
        bar->SetEnabled(false);
        screen.Child("Percent").Anchor({0.5f, 0}).Pos({0, 420}).Size({760, 56}).Label("0%", 36, Color::white());
        screen.Child("Loading").Anchor({0.5f, 0}).Pos({0, 330}).Size({760, 70})
            .Label(Localization::t(kLoadingKey), 44, Color(1, 1, 1, 0.75f));
        auto* panel = root.AddComponent<PanelLoading>();
        panel->resSlider = bar;
        panel->progressText = root.FindChild("Percent")->GetComponent<engine::ui::Text>();
    });
}
