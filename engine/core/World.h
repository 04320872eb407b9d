#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
struct CoroutineRecord {
    Ref<Component> owner;
    Task::Handle root;                 // owns the coroutine frame
    std::coroutine_handle<> resumeAt;  // the innermost awaiting step
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> pred;
    int waitFrame = 0;
    bool running = false;
    bool finished = false;
};

struct InvokeRecord {
    Ref<Component> owner;
    bool owned = true;  // false: the world's own call, which no component ends
    uint64_t id = 0;
    std::string name;
    std::function<void()> fn;
    double due = 0;
    double repeat = -1;  // < 0: once
    TimeClock clock = TimeClock::Scaled;
    bool cancelled = false;
};
}  // namespace detail

// The scene and its frame loop. One World is current at a time (tests make one each, with a
// fake clock stepped by Step(dt); the app runs RunFrame() on the real clock with pacing).
//
// A frame: 1 host messages, 2 network, 3 input (hooks of those phases), 4 Start, 5 Update,
// 6 coroutines and invokes, 7 tweens (hook), 8 LateUpdate, 9 deferred destruction, end-of-frame
// waits, 10 render (hook), 11 pacing.
class World {
public:
    // Any change to what updates, or in which order: objects created, destroyed, moved in the
    // hierarchy or (de)activated, components added, removed, enabled, disabled or started.
    // The update pass walks the hierarchy again only after such a change.
    static void NoteStructureChange() { ++structureVersion_; }
    // Lists derived from the structure (draw order, canvases, raycast targets) are kept until
    // this changes.
    static uint64_t structureVersion() { return structureVersion_; }
    // Any other change that can move what lies under a screen point, beyond placements (which
    // Transform::placementVersion counts): whether a graphic or group takes pointer hits, a
    // canvas's mode or camera, the screen's size. Setters note it only when the value changes.
    static void NoteSceneChange() { ++sceneChanges_; }
    // A setter's body for such a field: sets it, noting a change only when the value differs.
    template <typename T>
    static void SetSceneField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteSceneChange();
    }
    // Changes with every structure, placement or scene change: a still pointer hits something
    // else only after this moved (or a camera's view changed).
    static uint64_t sceneVersion() { return structureVersion_ + Transform::placementVersion() + sceneChanges_; }

    enum class Phase { HostMessages, Network, Input, Tweens, EndOfFrame, Render };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // One frame of `dt` seconds on the fake clock.
    void Step(float dt);
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Advances `seconds` in frames of `dt`.
    void StepSeconds(double seconds, float dt = 1.0f / 60.0f);
    // One frame on the real clock, then sleeps to Application::targetFrameRate.
    void RunFrame();

    // Engine modules plug their per-frame work into the loop here.
    int AddFrameHook(Phase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // A delayed call that belongs to the world, not to a component (hosts and services use it):
    // it runs once, in the invoke step of the first frame `delaySeconds` after now on `clock`,
    // unless cancelled, and ends unrun with the world. Calls due on the same frame run in the
    // order of their due times (components' Invoke included), equal ones in the order made.
    // Answers its id for CancelInvoke.
    uint64_t Invoke(std::function<void()> fn, double delaySeconds, TimeClock clock = TimeClock::Scaled);
    void CancelInvoke(uint64_t id);
    bool IsInvoking(uint64_t id) const;

    // A per-world service, created on first use and destroyed with the world.
    template <typename T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& ref = *static_cast<T*>(holder.get());
        services_.emplace(std::type_index(typeid(T)), holder);
        serviceOrder_.push_back(std::move(holder));
        return ref;
    }

    std::vector<GameObject*> roots() const;
    // Every root in order, with those being destroyed, without a copy (lookups run often).
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

    // Destroys every root not kept by DontDestroyOnLoad at the end of this frame, then builds
    // the next scene.
    void LoadScene(std::function<void()> build);

    void SetApplicationFocus(bool focus);
    void SetApplicationPause(bool paused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Frees objects destroyed since the last frame (done at the end of every frame).
    void CollectGarbage();

    // ---- engine internals (used by GameObject and Component) ----
    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* root);
    int RootIndex(const GameObject* root) const;
    void MoveRoot(GameObject* root, int index);
    void QueueStart(Component* c);
    void QueueDestroy(Object* object, double due);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    Coroutine StartCoroutine(Component* owner, Task task);
    void StopCoroutine(const std::shared_ptr<detail::CoroutineRecord>& record);
    void StopCoroutinesOf(const Component* owner);
    void AddInvoke(detail::InvokeRecord record);
    void CancelInvokes(const Component* owner, std::string_view name, bool all);
    bool IsInvoking(const Component* owner, std::string_view name) const;

private:
    void RunFrameBody();
    void RunHooks(Phase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunCoroutines(bool endOfFrame);
    void RunInvokes();
    void RunDestroys();
    void Resume(detail::CoroutineRecord& record);
    void FinishIfDone(const std::shared_ptr<detail::CoroutineRecord>& record);
    void CollectActive(GameObject* go, std::vector<Component*>& out);
    void DestroyAllRoots(bool keepPersistent);

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::shared_ptr<detail::CoroutineRecord>> coroutines_;
    std::vector<std::shared_ptr<detail::InvokeRecord>> invokes_;
    std::vector<std::shared_ptr<detail::InvokeRecord>> dueInvokes_;  // reused by every invoke step
    uint64_t nextInvokeId_ = 1;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    // The components that update, in hierarchy order, as collected at `updateListVersion_`.
    static inline uint64_t structureVersion_ = 1;
    static inline uint64_t sceneChanges_ = 0;
    std::vector<Component*> updateList_;
    uint64_t updateListVersion_ = 0;
    // A deque: a hook may add hooks while it runs without moving the one running.
    std::deque<Hook> hooks_;
    int nextHookId_ = 1;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    std::function<void()> pendingScene_;
    std::chrono::steady_clock::time_point realStart_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool realClock_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    World* previous_ = nullptr;
};

}  // namespace engine
