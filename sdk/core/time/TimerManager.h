#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// One timer.
struct Tick {
    int32_t tid = 0;
    double start = 0;   // next due time on its table's clock
    int32_t count = 0;  // firings left; 0 at creation: endless
    float interval = 0;
    // Shared so that a callback that deletes its own timer keeps running to its end.
    std::shared_ptr<std::function<void()>> cbfunc;
    bool pause = false;
    bool fix = false;  // survives CancelAllTime
};

// Delayed and repeating callbacks in two tables: game time (stepped by the reward host every
// frame) and real time (stepped only by a host that calls DoFixUpdate). The tables read the
// engine's clocks and its due rule (engine::Time::Reached), as coroutine waits and invokes do,
// so a timer ends on the same frame as an engine wait of the same length. A step works on a
// snapshot of the ids, so callbacks may add and delete timers (their own included) while it runs;
// new timers wait for the next step. Main thread; adding and removing take the table's lock.
class TimerManager {
public:
    static TimerManager& Instance();

    // A timer on the game-time table: first firing after `start` seconds (0: one interval),
    // `count` firings (0: endless). Answers the id, or 0 when refused (negative interval or count).
    int32_t CallActionDelta(std::function<void()> func, float interval, int32_t count, float start);
    // The same on the real-time table; a negative start is refused here too.
    int32_t CallActionDelay(std::function<void()> func, float interval, int32_t count, float start);

    void DoUpdate();
    void DoFixUpdate();

    void PauseTimer(int32_t tid);
    void RecoverTimer(int32_t tid);
    void SetFixTimerStatus(int32_t tid, bool value);
    void DeleteTimer(int32_t tid);
    bool ContainTimer(int32_t tid) const;
    void PauseAllTimer();
    void RecoverAllTimer();
    void CancelAllTime();

    // Reads both clocks; the id counter restarts only when no timer exists, so ids stay unique.
    bool Init();
    void UpdateTimeStamp();

private:
    using Table = std::map<int32_t, Tick>;  // ids only grow, so id order is creation order

    int32_t Add(Table& table, std::mutex& lock, double clock, std::function<void()> func, float interval,
                int32_t count, double start);
    void Step(Table& table, std::mutex& lock, double clock, std::vector<int32_t>& snapshot,
              std::vector<int32_t>& deletes, bool& stepping);
    Tick* Find(int32_t tid);

    Table tickDict;      // real time
    Table deltaTickDic;  // game time
    static std::mutex locker;
    static std::mutex deltaTickDicLocker;
    double deltaTime = 0;
    double unscaledTime = 0;
    int32_t timerid = 0;
    std::vector<int32_t> dellistInUpdate;
    std::vector<int32_t> templistInUpdate;
    std::vector<int32_t> delListInFixedUpdate;
    std::vector<int32_t> tempListInFixedUpdate;
    bool steppingDelta_ = false;
    bool steppingFixed_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
