#include "game/Scheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace {
// Runs the tasks when the game has not named a host.
class SchedulerHost : public engine::Component {};

struct State {
    engine::Ref<engine::Component> host;
    int nextId = 1;
};

State& Shared() {
    static State state;
    static engine::StaticReset reset([] { state = State{}; });
    return state;
}
}  // namespace

std::map<std::string, Scheduler::Running>& Scheduler::Table() {
    static std::map<std::string, Running> running;
    static engine::StaticReset reset([] { running.clear(); });
    return running;
}

void Scheduler::Init(engine::Component* context) { Shared().host = engine::Ref<engine::Component>(context); }

engine::Component* Scheduler::Host() {
    auto& host = Shared().host;
    if (!host || !host->isActiveAndEnabled()) {
        auto* go = engine::GameObject::Create("Scheduler");
        engine::DontDestroyOnLoad(go);
        host = engine::Ref<engine::Component>(go->AddComponent<SchedulerHost>());
    }
    return host.get();
}

engine::Task Scheduler::Run(float delay, Task task, std::string name, int id) {
    co_await engine::Seconds(delay);
    // The entry goes before the task runs, and only when it is still this schedule's: the task
    // may schedule its own name again, and that new entry must stay.
    if (!name.empty()) {
        auto it = Table().find(name);
        if (it != Table().end() && it->second.id == id) Table().erase(it);
    }
    if (task) task();
}

void Scheduler::Schedule(const std::string& name, float delay, Task task) {
    StopSchedule(name);
    int id = Shared().nextId++;
    engine::Component* host = Host();
    // Entered before starting: a zero delay still waits a frame, but keep the order safe.
    Table()[name] = Running{id, {}};
    engine::Coroutine c = host->StartCoroutine(Run(delay, std::move(task), name, id));
    auto it = Table().find(name);
    if (it != Table().end() && it->second.id == id) {
        if (c && c.running())
            it->second.coroutine = c;
        else
            Table().erase(it);
    }
}

void Scheduler::Schedule(float delay, Task task) {
    Host()->StartCoroutine(Run(delay, std::move(task), std::string(), 0));
}

void Scheduler::StopSchedule(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return;
    engine::Coroutine c = it->second.coroutine;
    Table().erase(it);
    if (c && c.running())
        if (auto* owner = c.record()->owner.get()) owner->StopCoroutine(c);
}

bool Scheduler::IsScheduled(const std::string& name) { return Table().count(name) != 0; }
