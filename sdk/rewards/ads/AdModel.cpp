/*
 * Plays one advert at a time from the caller's view: it shows the loading page, asks the platform
 * bridge for the advert and maps each event text that comes back to the caller's action for that
 * event. Each play has its own shared state, held by both the bridge callback and the load
 * time-out, and whichever comes first decides whether the advert counts as answered or given up.
 * The reward flag and the time-out length are shared by all plays, and starting a new play clears
 * the flag.
 */
#include "sdk/rewards/ads/AdModel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Task.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzViewBanner.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/rewards/coins/ScoreHooks.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct ModelState {
    bool isReward = false;
    double loadTimeout = AdModel::kDefaultLoadTimeoutSeconds;
};

ModelState& State() {
    static ModelState state;
    return state;
}
// Puts back both the flag and the default time-out, so a length set through SetLoadTimeout does
// not survive a reset.
engine::StaticReset resetAdModel([] { State() = {}; });

// One advert from Play to its last answer.
struct PlayState {
    std::string placement;
    std::optional<AdModel::Actions> actions;
    bool answered = false;  // the native layer has said something about it
    bool timedOut = false;  // given up: later answers are not this advert's any more
};

void HideLoadPage() { SDKUIManager::Instance().HideView(SceneType::AdLoad); }

// Runs an action at most once per play: a repeated event finds its entry gone. A missing action
// list, a missing entry and an empty action are all passed over quietly.
void RunAction(PlayState& play, adCallbackType kind) {
    if (!play.actions) return;
    auto it = play.actions->find(kind);
    if (it == play.actions->end()) return;
    // Taken out before it runs, so an answer that arrives while it runs finds nothing.
    AdModel::Action action = std::move(it->second);
    play.actions->erase(it);
    if (action) action();
}

// Any text, even an unknown one, counts as an answer: it stops the time-out from failing the
// advert and closes the loading page before the text is parsed.
void OnAnswer(const std::shared_ptr<PlayState>& play, const std::string& text) {
    if (play->timedOut) {
        engine::Log::Info("[AdModel] late answer '{}' of {} ignored", text, play->placement);
        return;
    }
    play->answered = true;
    HideLoadPage();
    auto kind = ParseAdCallbackType(text);
    if (!kind) {
        engine::Log::Warning("[AdModel] unknown advert event '{}' of {}", text, play->placement);
        return;
    }
    engine::Log::Info("[AdModel] {}: {}", play->placement, adCallbackTypeName(*kind));
    // The flag test makes a play count once: if playFinish is followed by rewardFinish, only the
    // first adds 1 to the newcomer data. The flag is set before the action runs, so an action that
    // reads isReward() already sees true.
    if ((*kind == adCallbackType::playFinish || *kind == adCallbackType::rewardFinish) && !State().isReward) {
        State().isReward = true;
        // The newcomer programme counts watched adverts, when it is part of the build.
        if (const auto* add = FeatureRegistry::Find(gateway::kAddNewcomerWelfareData)) (*add)(AdModel::kAdNumTaskType, 1);
    }
    RunAction(*play, *kind);
}

// Takes the state by value because the coroutine outlives the call that starts it; a reference
// could dangle after the wait. It guards only the wait for the first answer, not the length of the
// advert.
engine::Task LoadTimeout(std::shared_ptr<PlayState> play, double seconds) {
    co_await engine::RealSeconds(seconds);
    if (play->answered) co_return;
    // Set before the action runs, so that an event arriving from then on is ignored and the caller
    // does not get both a load failure and a later result.
    play->timedOut = true;
    engine::Log::Warning("[AdModel] no answer for advert {} after {} s: load failed", play->placement, seconds);
    HideLoadPage();
    RunAction(*play, adCallbackType::loadFail);
}

}  // namespace

void AdModel::Play(const std::string& adPlacement, AdType adType, BannerType bannerType,
                   std::optional<Actions> actions) {
    engine::Log::Info("[AdModel] play {} ({})", adPlacement, AdTypeName(adType));
    State().isReward = false;
    SDKUIManager::Instance().ShowView(SceneType::AdLoad, nullptr);
    auto play = std::make_shared<PlayState>();
    play->placement = adPlacement;
    play->actions = std::move(actions);
    // Started before the bridge is called, since the bridge may answer inside PlayAd. A length of
    // zero or less means no time-out at all.
    if (double seconds = State().loadTimeout; seconds > 0 && !SdkUtil::StartOnHost(LoadTimeout(play, seconds)))
        engine::Log::Warning("[AdModel] no reward host: advert {} plays without a load time-out", adPlacement);
    Platform::PlatformUtil::GetInstance().PlayAd(adPlacement, AdTypeNumber(adType),
                                                 std::string(BannerTypeName(bannerType)),
                                                 [play](const std::string& text) { OnAnswer(play, text); });
}

bool AdModel::isReward() { return State().isReward; }

void AdModel::ShowBanner(const std::string& entrance) { QzViewBanner::Close(entrance); }

void AdModel::HideBanner(const std::string& entrance) { QzViewBanner::Open(entrance); }

bool AdModel::InBannerFilter(std::string_view entrance) { return QzViewBanner::IsFiltered(entrance); }

double AdModel::loadTimeoutSeconds() { return State().loadTimeout; }

// Applies to later plays only; a running time-out keeps the length it was started with.
void AdModel::SetLoadTimeout(double seconds) { State().loadTimeout = seconds; }

}  // namespace Zorvik::Marlo::QzSDK
