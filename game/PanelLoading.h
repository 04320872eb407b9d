#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/Singleton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The loading screen: a progress bar that runs for 51 frames while the reward layer logs in.
// It hands over once both are done; a failed (or timed-out) login still hands over.
class PanelLoading : public Singleton<PanelLoading> {
public:
    static constexpr const char* kScreenName = "PanelLoading";
    static constexpr const char* kNetworkErrorKey = "network_error";
    static constexpr const char* kLoadingKey = "loading";
    static constexpr int kTimedRetries = 4;

    engine::Ref<engine::ui::Image> resSlider;
    engine::Ref<engine::ui::Text> progressText;
    std::function<void()> onLoaded;
    bool progressDone = false;
    bool sdkDone = false;
    bool handedOver = false;
    int retryCount = 0;

    // Starts the sequence; `action` runs once when it is complete.
    void StartLoading(std::function<void()> action);
    // The progress bar's task.
    engine::Task ResLoad();

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void CheckNetwork();
    void OnSdkReady();
    void OnSdkFailed();
};
