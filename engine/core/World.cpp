// Index of this file:
//   coroutine plumbing  awaiter hooks of engine::Task
//   world               the frame and its phases, hooks, roots, scenes, focus, starts, updates,
//                       destruction
//   coroutines          starting, resuming and stopping them
//   invokes             delayed calls of components and of the world

#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
World* current = nullptr;
constexpr double kTimeEpsilon = Time::kDueTolerance;
}  // namespace

// ---- coroutine plumbing ----

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

void detail::SetWait(Task::Handle h, WaitKind kind, double value, std::function<bool()> pred) {
    CoroutineRecord* r = h.promise().record;
    if (!r) {
        Log::Error("a task awaited outside a started coroutine never resumes; start it with StartCoroutine");
        return;
    }
    r->resumeAt = h;
    r->wait = kind;
    r->waitFrame = Time::frameCount();
    r->pred = std::move(pred);
    if (kind == WaitKind::Seconds) r->until = Time::time() + value;
    if (kind == WaitKind::RealSeconds) r->until = Time::realtimeSinceStartup() + value;
}

bool Coroutine::running() const { return record_ && !record_->finished; }

// ---- world ----

World::World() : previous_(current) {
    current = this;
    Time::state() = Time::State{};
    realStart_ = lastFrame_ = std::chrono::steady_clock::now();
    // The first call that comes due (often a time-out minutes into an idle screen) must not
    // be what grows the list.
    dueInvokes_.reserve(16);
}

World::~World() {
    pendingScene_ = nullptr;
    DestroyAllRoots(false);
    for (auto& r : coroutines_) StopCoroutine(r);
    coroutines_.clear();
    invokes_.clear();
    CollectGarbage();
    hooks_.clear();
    // Services go in reverse order of creation; one may still use an earlier one.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    current = previous_;
}

World& World::Current() {
    if (!current) {
        Log::Error("no World exists; create one before using the scene");
        std::abort();
    }
    return *current;
}

World* World::CurrentOrNull() { return current; }

void World::Step(float dt) {
    auto& t = Time::state();
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    t.realtime += dt;
    ++t.frameCount;
    RunFrameBody();
}

void World::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void World::StepSeconds(double seconds, float dt) {
    double end = Time::unscaledTime() + seconds - kTimeEpsilon;
    while (Time::unscaledTime() < end) Step(dt);
}

void World::RunFrame() {
    using clock = std::chrono::steady_clock;
    auto now = clock::now();
    // A long stall (a breakpoint, a suspended laptop) must not become one giant step.
    float dt = std::min(std::chrono::duration<float>(now - lastFrame_).count(), 0.25f);
    lastFrame_ = now;
    auto& t = Time::state();
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    t.realtime = std::chrono::duration<double>(now - realStart_).count();
    ++t.frameCount;
    RunFrameBody();
    if (Application::targetFrameRate > 0) {
        auto next = now + std::chrono::duration_cast<clock::duration>(
                              std::chrono::duration<double>(1.0 / Application::targetFrameRate));
        std::this_thread::sleep_until(next);
    }
}

void World::RunFrameBody() {
    const auto frameStart = std::chrono::steady_clock::now();
    inFrame_ = true;
    Application::PollUrlOpeners();
    RunHooks(Phase::HostMessages);
    RunHooks(Phase::Network);
    RunHooks(Phase::Input);
    RunStarts();
    RunUpdates(false);
    RunCoroutines(false);
    RunInvokes();
    RunHooks(Phase::Tweens);
    RunUpdates(true);
    RunDestroys();
    RunCoroutines(true);
    RunHooks(Phase::EndOfFrame);
    if (pendingScene_) {
        auto build = std::move(pendingScene_);
        pendingScene_ = nullptr;
        DestroyAllRoots(true);
        build();
    }
    RunHooks(Phase::Render);
    // Work queued ahead of its first use takes what is left of the frame's budget.
    Resources::RunPreparations(frameStart, Resources::kPrepareBudgetSeconds);
    inFrame_ = false;
    CollectGarbage();
}

int World::AddFrameHook(Phase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook), false});
    return id;
}

void World::RemoveFrameHook(int id) {
    // Only marked: a hook may remove itself or another while hooks run, and the function must
    // outlive its own call. Removed hooks are dropped after a pass that may drop them.
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

void World::RunHooks(Phase phase) {
    // Called in place, not copied: a copy of each hook's function would allocate every frame.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        Hook& hook = hooks_[i];
        if (hook.phase != phase || hook.removed || !hook.fn) continue;
        hook.fn();
    }
    if (!inFrame_ || phase == Phase::Render)
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->destroying_) out.push_back(r.get());
    return out;
}

void World::AddRoot(std::unique_ptr<GameObject> root, int index) {
    GameObject* raw = root.get();
    raw->parent_ = nullptr;
    if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
    roots_.insert(roots_.begin() + index, std::move(root));
    NoteStructureChange();
    raw->SetWorld(this);
    raw->RefreshActive();
}

std::unique_ptr<GameObject> World::RemoveRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    NoteStructureChange();
    return owned;
}

int World::RootIndex(const GameObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return 0;
}

void World::MoveRoot(GameObject* root, int index) {
    auto owned = RemoveRoot(root);
    if (!owned) return;
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
    NoteStructureChange();
}

void World::LoadScene(std::function<void()> build) { pendingScene_ = std::move(build); }

void World::DestroyAllRoots(bool keepPersistent) {
    std::vector<Ref<GameObject>> doomed;
    for (auto& r : roots_)
        if (!keepPersistent || !r->dontDestroyOnLoad_) doomed.emplace_back(r.get());
    for (auto& r : doomed)
        if (r) DestroyImmediate(r.get());
}

void World::SetApplicationFocus(bool focus) {
    std::vector<Component*> list;
    for (auto& r : roots_) CollectActive(r.get(), list);
    for (Component* c : list)
        if (!c->IsDestroyed() && c->enableCalled_) c->OnApplicationFocus(focus);
}

void World::SetApplicationPause(bool paused) {
    std::vector<Component*> list;
    for (auto& r : roots_) CollectActive(r.get(), list);
    for (Component* c : list)
        if (!c->IsDestroyed() && c->enableCalled_) c->OnApplicationPause(paused);
}

void World::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroying_) continue;
        c->started_ = true;
        NoteStructureChange();
        c->Start();
    }
}

void World::CollectActive(GameObject* go, std::vector<Component*>& out) {
    if (!go->activeInHierarchy_) return;
    auto& comps = go->components_;
    for (size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->enableCalled_ && c->started_) out.push_back(c);
    }
    for (auto& child : go->children_) CollectActive(child.get(), out);
}

void World::RunUpdates(bool late) {
    if (updateListVersion_ != structureVersion_) {
        updateList_.clear();
        for (auto& r : roots_) CollectActive(r.get(), updateList_);
        updateListVersion_ = structureVersion_;
    }
    // Objects destroyed during the pass stay allocated until the end of the frame, so the
    // flags read here are safe; destroyed or disabled ones are skipped.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c->IsDestroyed() || c->destroying_ || !c->enableCalled_) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void World::QueueDestroy(Object* object, double due) { destroyQueue_.push_back({Ref<Object>(object), due}); }

void World::RunDestroys() {
    if (destroyQueue_.empty()) return;
    std::vector<Ref<Object>> now;
    std::vector<PendingDestroy> later;
    double t = Time::time() + kTimeEpsilon;
    for (auto& p : destroyQueue_) {
        if (!p.object) continue;
        if (p.due <= t)
            now.push_back(p.object);
        else
            later.push_back(p);
    }
    destroyQueue_ = std::move(later);
    for (auto& o : now)
        if (o) DestroyImmediate(o.get());
}

void World::Bury(std::unique_ptr<GameObject> object) { graveyardObjects_.push_back(std::move(object)); }
void World::Bury(std::unique_ptr<Component> component) { graveyardComponents_.push_back(std::move(component)); }

void World::CollectGarbage() {
    if (inFrame_) return;
    // Freeing may run destructors that bury more; loop until settled.
    while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
        auto objects = std::move(graveyardObjects_);
        auto components = std::move(graveyardComponents_);
        graveyardObjects_.clear();
        graveyardComponents_.clear();
    }
}

// ---- coroutines ----

Coroutine World::StartCoroutine(Component* owner, Task task) {
    if (!task.valid()) return {};
    auto record = std::make_shared<detail::CoroutineRecord>();
    record->owner = owner;
    record->root = task.release();
    record->root.promise().record = record.get();
    record->resumeAt = record->root;
    coroutines_.push_back(record);
    Resume(*record);
    FinishIfDone(record);
    return Coroutine(record);
}

void World::Resume(detail::CoroutineRecord& record) {
    record.wait = detail::WaitKind::None;
    record.pred = nullptr;
    record.running = true;
    auto h = record.resumeAt;
    h.resume();
    record.running = false;
}

void World::FinishIfDone(const std::shared_ptr<detail::CoroutineRecord>& record) {
    if (!record->root) return;
    if (record->finished) {  // stopped while it ran
        record->root.destroy();
        record->root = {};
        return;
    }
    if (!record->root.done()) return;
    if (auto e = record->root.promise().exception) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            Log::Exception(ex.what());
        } catch (...) {
            Log::Exception("unknown exception in a coroutine");
        }
    }
    record->finished = true;
    record->root.destroy();
    record->root = {};
}

void World::StopCoroutine(const std::shared_ptr<detail::CoroutineRecord>& record) {
    if (!record || record->finished) return;
    record->finished = true;
    record->pred = nullptr;
    // A coroutine that stops itself (directly or by disabling its host) is still on the call
    // stack; its frame goes when it next suspends.
    if (!record->running && record->root) {
        auto root = record->root;
        record->root = {};
        root.destroy();
    }
}

void World::StopCoroutinesOf(const Component* owner) {
    for (size_t i = 0; i < coroutines_.size(); ++i) {
        auto r = coroutines_[i];
        if (!r->finished && r->owner.get() == owner) StopCoroutine(r);
    }
}

void World::RunCoroutines(bool endOfFrame) {
    if (coroutines_.empty()) return;
    int frame = Time::frameCount();
    double t = Time::time() + kTimeEpsilon;
    double rt = Time::realtimeSinceStartup() + kTimeEpsilon;
    size_t count = coroutines_.size();  // ones started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        auto r = coroutines_[i];
        if (r->finished || r->running) continue;
        if (!r->owner) {
            StopCoroutine(r);
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            ready = r->wait == detail::WaitKind::EndOfFrame;
        } else if (frame > r->waitFrame) {
            switch (r->wait) {
                case detail::WaitKind::NextFrame: ready = true; break;
                case detail::WaitKind::Seconds: ready = t >= r->until; break;
                case detail::WaitKind::RealSeconds: ready = rt >= r->until; break;
                case detail::WaitKind::Until: ready = !r->pred || r->pred(); break;
                default: break;
            }
        }
        if (!ready || r->finished) continue;
        Resume(*r);
        FinishIfDone(r);
    }
    std::erase_if(coroutines_, [](auto& r) { return r->finished && !r->running; });
}

// ---- invokes ----

void World::AddInvoke(detail::InvokeRecord record) {
    record.id = nextInvokeId_++;
    invokes_.push_back(std::make_shared<detail::InvokeRecord>(std::move(record)));
}

uint64_t World::Invoke(std::function<void()> fn, double delaySeconds, TimeClock clock) {
    if (!fn) return 0;
    detail::InvokeRecord r;
    r.owned = false;
    r.fn = std::move(fn);
    r.clock = clock;
    r.due = Time::Now(clock) + std::max(0.0, delaySeconds);
    AddInvoke(std::move(r));
    return invokes_.back()->id;
}

void World::CancelInvoke(uint64_t id) {
    for (auto& r : invokes_)
        if (r->id == id) r->cancelled = true;
}

bool World::IsInvoking(uint64_t id) const {
    for (auto& r : invokes_)
        if (r->id == id && !r->cancelled) return true;
    return false;
}

void World::CancelInvokes(const Component* owner, std::string_view name, bool all) {
    for (auto& r : invokes_)
        if (r->owned && r->owner.get() == owner && (all || r->name == name)) r->cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name) const {
    for (auto& r : invokes_)
        if (!r->cancelled && r->owned && r->owner.get() == owner && r->name == name) return true;
    return false;
}

void World::RunInvokes() {
    if (invokes_.empty()) return;
    // A call whose component is gone ends unrun, also when an earlier call of this step destroyed it.
    auto ended = [](detail::InvokeRecord& r) {
        if (!r.cancelled && r.owned && !r.owner) r.cancelled = true;
        return r.cancelled;
    };
    dueInvokes_.clear();
    size_t count = invokes_.size();  // ones made during this step wait for the next
    for (size_t i = 0; i < count; ++i) {
        auto& r = invokes_[i];
        if (!ended(*r) && Time::Reached(r->due, Time::Now(r->clock))) dueInvokes_.push_back(r);
    }
    // The most overdue first (on one clock, the order of due times); equal ones keep their order.
    // An insertion sort: the list is short, and it allocates nothing.
    auto late = [](const detail::InvokeRecord& r) { return r.due - Time::Now(r.clock); };
    for (size_t i = 1; i < dueInvokes_.size(); ++i)
        for (size_t j = i; j > 0 && late(*dueInvokes_[j]) < late(*dueInvokes_[j - 1]); --j)
            std::swap(dueInvokes_[j], dueInvokes_[j - 1]);
    for (auto& r : dueInvokes_) {
        if (ended(*r)) continue;
        if (r->repeat >= 0)
            r->due += std::max(r->repeat, 1e-4);
        else
            r->cancelled = true;
        // In place, not copied (a copy of a capturing call allocates): dueInvokes_ keeps the
        // record alive should the call cancel it or end the world's list.
        r->fn();
    }
    dueInvokes_.clear();
    std::erase_if(invokes_, [](auto& r) { return r->cancelled; });
}

}  // namespace engine
