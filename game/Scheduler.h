#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

// Callbacks after a delay, run as frame-stepped tasks on one host component. A named task can
// be replaced (scheduling the name again) or stopped; only the last schedule of a name runs.
class Scheduler {
public:
    using Task = std::function<void()>;

    // The component every task runs on (the game's overlay service). Without one, tasks run on
    // a host object made on first need.
    static void Init(engine::Component* context);
    static void Schedule(const std::string& name, float delay, Task task);
    static void Schedule(float delay, Task task);
    static void StopSchedule(const std::string& name);
    static bool IsScheduled(const std::string& name);

private:
    struct Running {
        int id = 0;
        engine::Coroutine coroutine;
    };
    static engine::Component* Host();
    static engine::Task Run(float delay, Task task, std::string name, int id);
    static std::map<std::string, Running>& Table();
};
