/*
 * Fires delayed and repeating callbacks from two ordered maps, one per clock. DoUpdate and
 * DoFixUpdate each store a fresh clock reading, then hand their own table, lock, scratch lists and
 * flag to the shared Step. New timers count from that stored reading, so Init or UpdateTimeStamp
 * has to run before timers are added ahead of the first step. Both tables draw ids from one
 * counter, which is why pausing, resuming and deleting need only the id.
 */
#include "sdk/core/time/TimerManager.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

namespace Zorvik::Marlo::QzSDK {

// These guard insertion and erasure only. Lookups, pausing and the walk in Step take no lock, so
// they rely on running on the main thread.
std::mutex TimerManager::locker;
std::mutex TimerManager::deltaTickDicLocker;

TimerManager& TimerManager::Instance() { return engine::StaticInstance<TimerManager>::Get(); }

int32_t TimerManager::Add(Table& table, std::mutex& lock, double clock, std::function<void()> func, float interval,
                          int32_t count, double start) {
    Tick tick;
    // Incrementing first makes 1 the lowest id, which leaves 0 free to mean a refused timer.
    tick.tid = ++timerid;
    tick.interval = interval;
    tick.count = count;
    tick.cbfunc = std::make_shared<std::function<void()>>(std::move(func));
    // With the clock at 100 and an interval of 5, a start of 0 gives a first due time of 105 and a
    // start of 2 gives 102; later firings follow the interval in both cases.
    tick.start = clock + (start == 0 ? interval : start);
    std::lock_guard guard(lock);
    table.emplace(tick.tid, std::move(tick));
    return timerid;
}

int32_t TimerManager::CallActionDelta(std::function<void()> func, float interval, int32_t count, float start) {
    // A negative start passes here: it puts the due time behind the stored clock, so the timer is
    // already due at the next step.
    if (interval < 0 || count < 0) {
        engine::Log::Error("[TimerManager] timer refused: interval {} count {} start {}", interval, count, start);
        return 0;
    }
    return Add(deltaTickDic, deltaTickDicLocker, deltaTime, std::move(func), interval, count, start);
}

int32_t TimerManager::CallActionDelay(std::function<void()> func, float interval, int32_t count, float start) {
    // Resolved before the check so that the test and the log line see the real first delay.
    if (start == 0) start = interval;
    if (interval < 0 || count < 0 || start < 0) {
        engine::Log::Error("[TimerManager] real-time timer refused: interval {} count {} start {}", interval, count,
                           start);
        return 0;
    }
    return Add(tickDict, locker, unscaledTime, std::move(func), interval, count, start);
}

// Fires each due timer at most once per call. The lock is not held while callbacks run, because it
// is not recursive and a callback that adds or deletes a timer takes it itself.
void TimerManager::Step(Table& table, std::mutex& lock, double clock, std::vector<int32_t>& snapshot,
                        std::vector<int32_t>& deletes, bool& stepping) {
    // A callback that steps the table again would walk the lists this step is using.
    if (stepping || table.empty()) return;
    stepping = true;
    snapshot.clear();
    deletes.clear();
    for (auto& [id, tick] : table) snapshot.push_back(id);
    for (int32_t id : snapshot) {
        // Looked up again by id, since an earlier callback in this step may have erased the timer.
        // A paused timer keeps its due time, so one that became overdue while paused fires on the
        // first step after it is resumed.
        auto it = table.find(id);
        // The engine's due rule, so a timer ends on the frame an engine wait of its length does.
        if (it == table.end() || it->second.pause || !engine::Time::Reached(it->second.start, clock)) continue;
        auto callback = it->second.cbfunc;
        try {
            if (callback && *callback) (*callback)();
        } catch (const std::exception& e) {
            // Catching here lets the remaining timers run and the stepping flag be cleared; the
            // timer that threw still uses up one firing.
            engine::Log::Error("[TimerManager] timer {} threw: {} || (no stack trace)", id, e.what());
        } catch (...) {
            engine::Log::Error("[TimerManager] timer {} threw: unknown exception || (no stack trace)", id);
        }
        // The callback may have deleted this timer (or others); only a live record advances.
        it = table.find(id);
        if (it == table.end()) continue;
        Tick& tick = it->second;
        // A count of 3 goes 2, 1, 0 and the timer is removed after its third firing. An endless
        // timer starts at 0, drops to -1 and so passes the test for 0 below.
        tick.count -= 1;
        // Counted from this step's clock, not from the old due time: a timer due at 105 with
        // interval 5 that fires at 107 is next due at 112. Missed firings are not made up.
        tick.start = clock + tick.interval;
        if (tick.count == 0) deletes.push_back(id);
    }
    // Erasing by id does nothing if a later callback has already deleted the timer.
    for (int32_t id : deletes) {
        std::lock_guard guard(lock);
        table.erase(id);
    }
    stepping = false;
}

void TimerManager::DoUpdate() {
    // Stored before stepping, so timers added by callbacks count from this frame's time.
    deltaTime = engine::Time::Now(engine::TimeClock::Scaled);
    Step(deltaTickDic, deltaTickDicLocker, deltaTime, templistInUpdate, dellistInUpdate, steppingDelta_);
}

void TimerManager::DoFixUpdate() {
    unscaledTime = engine::Time::Now(engine::TimeClock::Real);
    Step(tickDict, locker, unscaledTime, tempListInFixedUpdate, delListInFixedUpdate, steppingFixed_);
}

// The pointer refers to the map's own record and is valid only until that timer is erased.
Tick* TimerManager::Find(int32_t tid) {
    if (auto it = tickDict.find(tid); it != tickDict.end()) return &it->second;
    if (auto it = deltaTickDic.find(tid); it != deltaTickDic.end()) return &it->second;
    return nullptr;
}

void TimerManager::PauseTimer(int32_t tid) {
    if (Tick* t = Find(tid))
        t->pause = true;
    else
        engine::Log::Error("[TimerManager] no timer to pause: {}", tid);
}

void TimerManager::RecoverTimer(int32_t tid) {
    if (Tick* t = Find(tid))
        t->pause = false;
    else
        engine::Log::Error("[TimerManager] no timer to resume: {}", tid);
}

void TimerManager::SetFixTimerStatus(int32_t tid, bool value) {
    if (Tick* t = Find(tid))
        t->fix = value;
    else
        engine::Log::Error("[TimerManager] no timer to fix: {}", tid);
}

// An unknown id is ignored without a log line, so deleting a timer that has already finished is
// harmless.
void TimerManager::DeleteTimer(int32_t tid) {
    if (tickDict.count(tid)) {
        std::lock_guard guard(locker);
        tickDict.erase(tid);
    } else if (deltaTickDic.count(tid)) {
        std::lock_guard guard(deltaTickDicLocker);
        deltaTickDic.erase(tid);
    }
}

bool TimerManager::ContainTimer(int32_t tid) const { return tickDict.count(tid) || deltaTickDic.count(tid); }

void TimerManager::PauseAllTimer() {
    for (auto& [id, t] : tickDict) t.pause = true;
    for (auto& [id, t] : deltaTickDic) t.pause = true;
}

// Pauses are not counted or remembered by cause: this also resumes timers that were paused one by
// one.
void TimerManager::RecoverAllTimer() {
    for (auto& [id, t] : tickDict) t.pause = false;
    for (auto& [id, t] : deltaTickDic) t.pause = false;
}

void TimerManager::CancelAllTime() {
    auto sweep = [](Table& table, std::mutex& lock) {
        std::lock_guard guard(lock);
        // Erasing invalidates the current iterator, so the loop continues from the one that erase
        // returns.
        for (auto it = table.begin(); it != table.end();) it = it->second.fix ? std::next(it) : table.erase(it);
    };
    sweep(tickDict, locker);
    sweep(deltaTickDic, deltaTickDicLocker);
}

bool TimerManager::Init() {
    if (tickDict.empty() && deltaTickDic.empty()) timerid = 0;
    UpdateTimeStamp();
    return true;
}

// Without this, a timer of 5 seconds added while the stored clock is still 0 would be due at 5 and
// fire at once on a clock already at 100.
void TimerManager::UpdateTimeStamp() {
    deltaTime = engine::Time::time();
    unscaledTime = engine::Time::realtimeSinceStartup();
}

}  // namespace Zorvik::Marlo::QzSDK
