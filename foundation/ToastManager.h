#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

class ToastChannel;

// The toast channels by name. The default channel uses the built-in toast template; every
// channel takes its toast objects from a pool and runs its delays on a named scheduler, both
// supplied by the game (Services), with small stand-ins of its own until then.
class ToastManager {
public:
    static constexpr const char* kDefaultChannelName = "default";
    // A channel of this name shows its toasts in place (no rise).
    static constexpr const char* kStillChannelName = "still";
    static constexpr const char* kDefaultToastTemplate = "UI/Toast/DefaultToast";

    // What a channel needs of the game: a pool of template copies and named delayed tasks.
    struct Services {
        std::function<void(const std::string& path, int qty, engine::Transform* parent)> preload;
        std::function<engine::GameObject*(const std::string& path)> spawn;
        std::function<void(engine::GameObject*)> despawn;
        std::function<void(const std::string& name, float delay, std::function<void()>)> schedule;
        std::function<void(float delay, std::function<void()>)> scheduleUnnamed;
        std::function<void(const std::string& name)> stopSchedule;
    };
    // Wiring, not state: it stays across ResetStatics. Missing hooks use the stand-ins.
    static void SetServices(Services services);
    static const Services& services();

    static ToastChannel* Init(const std::string& pPref, engine::Transform* pParentTrans, const std::string& name);
    // On the default channel; null (nothing shown) before that channel exists.
    static ToastChannel* ShowToast(const std::string& msg, float time);
    static ToastChannel* ShowToast2(const std::string& name, const std::string& pPref, engine::Transform* pParentTrans,
                                    const std::string& msg, float time);
    static ToastChannel* ShowToast2(const std::string& name, const std::string& pPref, engine::Transform* pParentTrans,
                                    engine::Vector3 localPos, bool moveUp, float tsUp, float offsetY);
    static void ClearToast(const std::string& name);

    static ToastChannel* defaultChannel();
    static ToastChannel* Find(const std::string& name);

    // The built-in toast look (registered under kDefaultToastTemplate on first use).
    static void BuildDefaultToast(engine::GameObject& root);

private:
    static std::map<std::string, std::unique_ptr<ToastChannel>>& Channels();
};
