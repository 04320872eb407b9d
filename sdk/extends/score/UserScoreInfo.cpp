/*
 * Keeps the coin and bonus record in memory and the newcomer counters and game level in
 * preferences. Score changes update the record first, then go out through the one listener event,
 * so displays hear values that match the record. Steps such as the pool request and the newcomer
 * check come from UserScoreSteps and are tested before they are called. InitUserScoreInfo needs
 * the login info to be in place, as it returns early without it.
 */
#include "sdk/extends/score/UserScoreInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/score/UserScoreSteps.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/coins/CustomCoinModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

struct State {
    std::optional<QzAdRebateCoinInfo> record;
    UserScoreInfo::ScoreListener listener;
};

State& Shared() {
    static State state;
    return state;
}
// Replaces record and listeners together, so no handler outlives a reset of the statics; the
// preferences are not touched.
engine::StaticReset resetUserScore([] { Shared() = State{}; });

using TaskType = UserScoreInfo::NewcomerWelfareTaskType;

// The enum has a fixed int32_t base, so casting any number is well defined; one that matches no
// case, such as 7, falls through to nullptr, and callers must check for it.
const char* KeyOf(int32_t taskType) {
    switch (static_cast<TaskType>(taskType)) {
        case TaskType::game_level: return UserScoreInfo::kGameLevelCountKey;
        case TaskType::install: return UserScoreInfo::kInstallCountKey;
        case TaskType::ad_num: return UserScoreInfo::kAdNumCountKey;
        case TaskType::invite: return UserScoreInfo::kInviteCountKey;
    }
    return nullptr;
}

std::optional<TaskType> ParseTaskType(std::string_view name) {
    if (name == "game_level") return TaskType::game_level;
    if (name == "install") return TaskType::install;
    if (name == "ad_num") return TaskType::ad_num;
    if (name == "invite") return TaskType::invite;
    return std::nullopt;
}

}  // namespace

UserScoreInfo::ScoreListener& UserScoreInfo::scoreListener() { return Shared().listener; }

std::optional<QzAdRebateCoinInfo>& UserScoreInfo::coinInfo() { return Shared().record; }

void UserScoreInfo::UpdateScore(double coinAmount, double bonus) {
    auto& record = Shared().record;
    // Without a record the bonus goes out as given. With one, yesterday's share may be added:
    // bonus 5, yesterdayBonus 2 and take 0 announce 7, while take 1 announces 5.
    double passed = bonus;
    if (record) {
        record->coin = coinAmount;
        record->todayBonus = bonus;
        passed = record->DisplayedBonus();
    }
    Shared().listener.Invoke(coinAmount, passed);
}

void UserScoreInfo::UpdateScore(double coinAmount) {
    auto& record = Shared().record;
    if (record) record->coin = coinAmount;
    Shared().listener.Invoke(coinAmount, GetTotalBonus());
}

double UserScoreInfo::GetTotalBonus() {
    const auto& record = Shared().record;
    return record ? record->DisplayedBonus() : 0;
}

void UserScoreInfo::InitUserScoreInfo() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    if (!login || login->configDto.gameScenesMap.Balance != 1) return;
    if (const auto& req = UserScoreSteps::Get().reqBonusPoolConfig) {
        // Captures nothing and looks up the shared state when the reply comes, so a late reply
        // still writes to the current state.
        req([](const QzAdRebateCoinInfo& info) {
            Shared().record = info;
            Shared().listener.Invoke(info.coin, info.DisplayedBonus());
        });
    } else {
        engine::Log::Info("[UserScoreInfo] no bonus pool in this build: no bonus-pool record");
    }
    // Announces the stored game-coin balance to the currency mall's listener.
    QzSDK::CustomCoinModel::SetGameCoin(QzSDK::CustomCoinModel::GameCoin());
    QzSDK::EnterSDKConfigManager::Instance().GetConfig([](const QzSDK::QzEnterSdkConfig* config) {
        if (!config || config->needCustomCoin != 1) return;
        QzSDK::CustomCoinModel::ReqTotalCoin([](double total) {
            // A total of 0 or less leaves the stored balance, already announced above, as it is.
            if (total > 0) QzSDK::CustomCoinModel::SetGameCoin(total);
        });
    });
}

void UserScoreInfo::AddNewcomerWelfareData(int32_t taskType, int32_t count) {
    const auto& steps = UserScoreSteps::Get();
    // An unfilled step counts as not running, so nothing is stored or told.
    if (!steps.newcomerRunning || !steps.newcomerRunning()) return;
    if (const char* key = KeyOf(taskType)) engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + count);
    // Told the added amount, not the new total, and also for a type that has no counter.
    if (steps.newcomerDataListener) steps.newcomerDataListener(taskType, count);
}

int32_t UserScoreInfo::GetNewcomerWelfareData(NewcomerWelfareTaskType taskType) {
    const char* key = KeyOf(static_cast<int32_t>(taskType));
    return key ? engine::Prefs::GetInt(key, 0) : 0;
}

int32_t UserScoreInfo::GetNewcomerWelfareData(std::string_view taskType) {
    auto type = ParseTaskType(taskType);
    return type ? GetNewcomerWelfareData(*type) : 0;
}

// Overwrites the counter, unlike AddNewcomerWelfareData, and neither asks whether the programme
// runs nor tells its listener.
int32_t UserScoreInfo::SetNewcomerWelfareData(NewcomerWelfareTaskType taskType, int32_t count) {
    const char* key = KeyOf(static_cast<int32_t>(taskType));
    if (!key) return 0;
    engine::Prefs::SetInt(key, count);
    return count;
}

int32_t UserScoreInfo::SetNewcomerWelfareData(std::string_view taskType, int32_t count) {
    auto type = ParseTaskType(taskType);
    return type ? SetNewcomerWelfareData(*type, count) : 0;
}

void UserScoreInfo::CheckInstalledCount() {
    const auto& source = UserScoreSteps::Get().offerwallItems;
    std::optional<std::vector<UserScoreSteps::OfferwallItem>> items = source ? source() : std::nullopt;
    // nullopt means the items are not known yet, which differs from an empty list that counts 0.
    if (!items) return;
    int32_t count = 0;
    for (const auto& item : *items)
        if (item.invited || Platform::PlatformUtil::GetInstance().IsInstalled(item.pkgName)) ++count;
    int32_t stored = NewcomerWelfareInstall();
    // Only the excess is added: 5 counted against 2 stored adds 3, while 1 against 2 adds nothing,
    // so uninstalling never lowers the counter. While the programme is not running the add is
    // dropped, and a later call finds the same excess again.
    if (count > stored) AddNewcomerWelfareData(NewcomerWelfareTaskType::install, count - stored);
}

int32_t UserScoreInfo::GameLevel() { return engine::Prefs::GetInt(kGameLevelKey, 0); }

void UserScoreInfo::SetGameLevel(int32_t level) { engine::Prefs::SetInt(kGameLevelKey, level); }

}  // namespace Zorvik::Marlo::QzSDKExtends
