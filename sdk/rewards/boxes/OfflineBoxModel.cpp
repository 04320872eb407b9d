/*
 * Decides whether a returning player was away long enough for the offline box, and requests it
 * through the shared gate with that check attached. The time away comes from two stored date
 * strings, and reading it uses it up.
 */
#include "sdk/rewards/boxes/OfflineBoxModel.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/DateTime.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/boxes/BoxGate.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

constexpr const char* kLogPrefix = "[OfflineBoxModel] ";

// Asking has a side effect: after one successful reading the next gives 0, which passes only an
// interval of 0 or less.
bool LongEnoughAway(const ViewModelBase& model) {
    double offline = OfflineBoxModel::GetOfflineTime();
    int interval = model.SceneConfig ? model.SceneConfig->lockInterval : 0;
    if (offline >= interval) return true;
    engine::Log::Info("{}away {:.0f} s, less than the lock interval {} s", kLogPrefix, offline, interval);
    return false;
}

}  // namespace

double OfflineBoxModel::GetOfflineTime() {
    std::string pause = engine::Prefs::GetString(SDKGaming::kLeaveTimeKey, "");
    if (pause.empty()) {
        engine::Prefs::SetString(SDKGaming::kLeaveTimeKey, DateTime::Now().ToInvariantString());
        return 0;
    }
    std::string launch = engine::Prefs::GetString(SDKGaming::kLaunchTimeKey, "");
    auto paused = DateTime::Parse(pause, DateTime::Kind::Local);
    auto launched = DateTime::Parse(launch, DateTime::Kind::Local);
    // Returns before the pause time is overwritten, so an unreadable entry does not use up the
    // absence.
    if (!paused || !launched) return 0;
    // One return, one greeting: the time away is used up once asked, until the player leaves again.
    engine::Prefs::SetString(SDKGaming::kLeaveTimeKey, launch);
    // A launch 90,500 ms after the pause gives 90.5; a launch before the pause gives a negative
    // number.
    return static_cast<double>(launched->ToUnixMs() - paused->ToUnixMs()) / 1000.0;
}

void OfflineBoxModel::ReqStar(Callback success, Callback fail) {
    BoxGate::ReqStar([]() -> ViewModelBase& { return Instance(); }, GameCode::Openbox__offline, std::move(success),
                     std::move(fail), LongEnoughAway);
}

void OfflineBoxModel::Show(std::shared_ptr<SDKViewLifeListener> l) {
    if (BoxGate::Refuse(*this, l)) return;
    sceneType = SceneType::OfflineBox;
    listener = l;
    ReqStar(nullptr, BoxGate::FailAction(l));
}

}  // namespace Zorvik::Marlo::QzSDK
