#include "foundation/ToastManager.h"

#include <deque>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/ToastChannel.h"

namespace {

// Stand-ins used until the game hands over its pool and scheduler.
class ToastTimerHost : public engine::Component {};

struct StandIns {
    struct Waiting {
        engine::Ref<engine::Transform> parent;
        std::deque<engine::Ref<engine::GameObject>> idle;
    };
    // Keyed by template path, so channels that use the same template draw from the same idle
    // copies.
    std::map<std::string, Waiting> pools;
    std::map<int, std::string> madeBy;  // instance id → template path
    engine::Ref<ToastTimerHost> host;
};

StandIns& Local() {
    static StandIns local;
    static engine::StaticReset reset([] { local = StandIns{}; });
    return local;
}

// Made on first need, and made again if the earlier host object has been destroyed.
ToastTimerHost* TimerHost() {
    auto& host = Local().host;
    if (!host) {
        auto* go = engine::GameObject::Create("ToastTimers");
        host = engine::Ref<ToastTimerHost>(go->AddComponent<ToastTimerHost>());
    }
    return host.get();
}

// Reuses the copy that has been idle longest and instantiates only when none is usable. Null means
// the template could not be instantiated.
engine::GameObject* StandInSpawn(const std::string& path) {
    auto& pool = Local().pools[path];
    while (!pool.idle.empty()) {
        auto next = pool.idle.front();
        pool.idle.pop_front();
        // An idle copy can be destroyed while it waits, for instance along with its parent; such
        // entries are discarded here.
        if (!next || next->markedForDestroy()) continue;
        next->SetActive(true);
        return next.get();
    }
    engine::GameObject* made = engine::Instantiate(path, pool.parent.get());
    if (made) Local().madeBy[made->GetInstanceID()] = path;
    return made;
}

void StandInDespawn(engine::GameObject* go) {
    if (!go) return;
    auto it = Local().madeBy.find(go->GetInstanceID());
    // An object that StandInSpawn did not make has no pool to return to, so it is destroyed. This
    // happens when the game sets its own spawn hook but no despawn hook.
    if (it == Local().madeBy.end()) {
        engine::Destroy(go);
        return;
    }
    auto& idle = Local().pools[it->second].idle;
    // A second return of the same copy is ignored; queued twice, it would be handed to two toasts
    // at once.
    for (auto& waiting : idle)
        if (waiting.get() == go) return;
    go->SetActive(false);
    idle.push_back(engine::Ref<engine::GameObject>(go));
}

void StandInPreload(const std::string& path, int qty, engine::Transform* parent) {
    Local().pools[path].parent = engine::Ref<engine::Transform>(parent);
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < qty; ++i)
        if (auto* go = StandInSpawn(path)) made.push_back(go);
    // Returned only after all have been spawned. Returning each one at once would let the next
    // spawn pick it up again, and a quantity of 3 would yield a single copy.
    for (auto* go : made) StandInDespawn(go);
}

ToastManager::Services& Wired() {
    static ToastManager::Services services;
    return services;
}

// The merged set lives apart from Wired, so Rebuild can still tell which hooks the game really
// set.
ToastManager::Services& Effective() {
    static ToastManager::Services effective;
    return effective;
}

void Rebuild() {
    const auto& w = Wired();
    auto& e = Effective();
    e.preload = w.preload ? w.preload : StandInPreload;
    e.spawn = w.spawn ? w.spawn : StandInSpawn;
    e.despawn = w.despawn ? w.despawn : StandInDespawn;
    e.schedule = w.schedule ? w.schedule : [](const std::string& name, float delay, std::function<void()> fn) {
        auto* host = TimerHost();
        // Keeps at most one pending call per name: scheduling a name again replaces the earlier
        // call.
        host->CancelInvoke(name);
        host->Invoke(name, std::move(fn), delay);
    };
    e.scheduleUnnamed = w.scheduleUnnamed ? w.scheduleUnnamed
                                          : [](float delay, std::function<void()> fn) { TimerHost()->Invoke(std::move(fn), delay); };
    e.stopSchedule = w.stopSchedule ? w.stopSchedule : [](const std::string& name) {
        // Looks at the host directly instead of through TimerHost, so that stopping a step never
        // creates a host.
        if (auto& host = Local().host) host->CancelInvoke(name);
    };
}

struct DefaultChannel {
    ToastChannel* channel = nullptr;
};
DefaultChannel& Default() {
    static DefaultChannel d;
    return d;
}
}  // namespace

void ToastManager::SetServices(Services services) {
    Wired() = std::move(services);
    Rebuild();
}

const ToastManager::Services& ToastManager::services() {
    // An empty spawn hook means nothing has been merged yet, since Rebuild always fills it.
    if (!Effective().spawn) Rebuild();
    return Effective();
}

std::map<std::string, std::unique_ptr<ToastChannel>>& ToastManager::Channels() {
    static std::map<std::string, std::unique_ptr<ToastChannel>> channels;
    static engine::StaticReset reset([] {
        channels.clear();
        Default().channel = nullptr;
    });
    return channels;
}

ToastChannel* ToastManager::Init(const std::string& pPref, engine::Transform* pParentTrans, const std::string& name) {
    auto& channels = Channels();
    // An existing name wins: its channel is returned as it is, and the template and parent passed
    // in are ignored.
    if (auto it = channels.find(name); it != channels.end()) return it->second.get();
    std::string path = pPref;
    if (name == kDefaultChannelName) {
        // The default channel always uses the built-in look; a given template is ignored.
        if (!engine::Resources::HasTemplate(kDefaultToastTemplate))
            engine::Resources::RegisterTemplate(kDefaultToastTemplate, BuildDefaultToast);
        path = kDefaultToastTemplate;
    }
    auto channel = std::make_unique<ToastChannel>(name, path, pParentTrans);
    services().preload(path, 1, pParentTrans);
    // The pointer is taken before ownership moves into the map. It stays valid as the map grows,
    // because the map holds the channel through a unique_ptr.
    ToastChannel* made = channel.get();
    channels.emplace(name, std::move(channel));
    if (name == kDefaultChannelName) Default().channel = made;
    return made;
}

ToastChannel* ToastManager::ShowToast(const std::string& msg, float time) {
    Channels();  // the reset of the default channel is registered with the map
    ToastChannel* channel = Default().channel;
    if (!channel) {
        engine::Log::Warning("ToastManager: no default channel yet; toast '{}' not shown", msg);
        return nullptr;
    }
    return channel->ShowToast(msg, time);
}

ToastChannel* ToastManager::ShowToast2(const std::string& name, const std::string& pPref, engine::Transform* pParentTrans,
                                       const std::string& msg, float time) {
    // Init always returns a channel, existing or new, so the result is used without a null test.
    return Init(pPref, pParentTrans, name)->ShowToast(msg, time);
}

ToastChannel* ToastManager::ShowToast2(const std::string& name, const std::string& pPref, engine::Transform* pParentTrans,
                                       engine::Vector3 localPos, bool moveUp, float tsUp, float offsetY) {
    return Init(pPref, pParentTrans, name)->ShowToast(localPos, moveUp, tsUp, offsetY);
}

void ToastManager::ClearToast(const std::string& name) {
    if (auto* channel = Find(name)) channel->Clear();
}

ToastChannel* ToastManager::defaultChannel() {
    Channels();
    return Default().channel;
}

ToastChannel* ToastManager::Find(const std::string& name) {
    auto& channels = Channels();
    auto it = channels.find(name);
    return it == channels.end() ? nullptr : it->second.get();
}

// The nesting must stay root, Background, Text, each the first child of the one before, because
// ToastChannel finds the image and the label by that position.
void ToastManager::BuildDefaultToast(engine::GameObject& root) {
    using engine::ui::UiNode;
    UiNode toast(&root);
    // Room for the longest game text of every language, on up to three lines.
    toast.Size({880, 190});
    auto bg = toast.Child("Background").Stretch();
    bg.Sliced(engine::render::SpriteFactory::RoundedRect(96, 96, 40), engine::Color::FromRGB(0x1B2233, ToastChannel::kBackgroundAlpha));
    // Neither the background nor the label takes part in raycasts, so a toast does not catch
    // touches meant for the controls beneath it.
    bg.Get<engine::ui::Image>()->SetRaycastTarget(false);
    auto label = bg.Child("Text").Stretch(36, 14, 36, 14);
    label.Label("", 36, engine::Color::white());
    label.Get<engine::ui::Text>()->SetRaycastTarget(false);
}
