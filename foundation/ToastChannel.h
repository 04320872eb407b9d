#pragma once
#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"

// One named stack of toasts: each fades in and rises, older ones make room above newer ones,
// and each fades out after its display time and goes back to the pool.
class ToastChannel {
public:
    static constexpr float kBackgroundAlpha = 0.75f;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.4f;
    static constexpr float kRiseTarget = 100;
    static constexpr float kExtraPerWaiting = 0.3f;
    static constexpr int kMaxWaitingCounted = 3;
    // Scheduled-step name prefixes, followed by the toast object's instance number.
    static constexpr const char* kRiseStep = "toast_rise_";
    static constexpr const char* kFadeStep = "toast_fade_";
    static constexpr const char* kReleaseStep = "toast_release_";

    ToastChannel(std::string name, std::string templatePath, engine::Transform* parent);

    const std::string& name() const { return name_; }
    const std::string& templatePath() const { return template_; }
    int siblingIndex = 10;
    float moveTime = 0.2f;

    // Shows `msg` for `time` seconds, longer while others are still showing. Answers this channel.
    ToastChannel* ShowToast(const std::string& msg, float time);
    // A floating object (its own text, if any) that rises to offsetY over tsUp and goes.
    ToastChannel* ShowToast(engine::Vector3 localPos, bool moveUp, float tsUp, float offsetY);
    // Takes every shown toast away at once.
    void Clear();

    // The toasts on screen, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>& shown() const { return shown_; }

private:
    engine::GameObject* Take();
    void Release(engine::GameObject* toast);

    std::string name_;
    std::string template_;
    engine::Ref<engine::Transform> parent_;
    std::deque<engine::Ref<engine::GameObject>> shown_;
};
