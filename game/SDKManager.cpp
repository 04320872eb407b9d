// Index of this file:
//   helpers           the coin system of a currency-table index, the switch currency, feature calls
//   start-up, login and switches
//   balances          coin accounts, cash and bonus, and the bonus guide they may start
//   adverts           rewarded and interstitial plays, the advert rebate
//   reports and level passes
//   coin ledger       the ledger wrappers and the withdraw entry
//   reward features   operations answered by the registered features
//   listeners         the life listeners of the pages the gateway opens

#include "game/SDKManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Statics.h"
#include "foundation/ClockUtil.h"
#include "foundation/EventCenter.h"
#include "foundation/Localization.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "game/PlayerData.h"
#include "sdk/Features.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/holiday/HolidayFeature.h"
#include "sdk/extends/malls/MallsFeature.h"
#include "sdk/extends/newwheel/NewWheelFeature.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/newcomer/NewcomerFeature.h"
#include "sdk/extends/pools/PoolsFeature.h"
#include "sdk/extends/tasks/NoviceTaskFeature.h"
#include "sdk/extends/tasks/TasksFeature.h"
#include "sdk/rewards/ads/AdsFeature.h"
#include "sdk/rewards/boxes/BoxesFeature.h"
#include "sdk/rewards/claims/ClaimsFeature.h"
#include "sdk/rewards/claims/RateGuideModel.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "sdk/rewards/coins/ScoreSysModel.h"
#include "sdk/rewards/coins/WithdrawModel.h"
#include "sdk/rewards/scratch/ScratchFeature.h"
#include "sdk/rewards/signin/SignInFeature.h"
#include "sdk/rewards/wheel/WheelFeature.h"

namespace QzSDK = Zorvik::Marlo::QzSDK;
using Registry = QzSDK::FeatureRegistry;
using Boxes = QzSDK::BoxesFeature;
using Malls = Zorvik::Marlo::QzSDKExtends::MallsFeature;
namespace gateway = QzSDK::gateway;

// Static because GetCurrencyString, itself static, reads it without an instance. Once true it
// stays true until the statics are reset; a later failed login does not clear it.
bool SDKManager::sdkReady = false;

// ---- helpers ----

namespace {

// The flag lives outside the instance, so a fresh SDKManager would not clear it; it needs a reset
// of its own.
engine::StaticReset resetSdkReady([] { SDKManager::sdkReady = false; });

// Works byte by byte, which suits short codes such as currency names. The unsigned char parameter
// matters: std::toupper is undefined for negative values, which a plain char can hold.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Makes the listener and returns it as the PageListener base type, so the Open methods can build
// one inside the call that hands it over.
template <typename Listener, typename... Args>
QzSDK::PageListener Listen(Args&&... args) {
    return std::make_shared<Listener>(std::forward<Args>(args)...);
}

// The coin system of currency-table entry `index`; empty when there is no such entry.
std::string SysCodeAt(int index) {
    const QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance();
    // The sign is tested before the index is cast to size_t, where -1 would turn into a huge
    // position. A missing config and an index past the end give the same empty answer, which
    // callers must test for.
    if (!config || index < 0 || index >= static_cast<int>(config->currencyConfig.size())) return {};
    return config->currencyConfig[static_cast<size_t>(index)].sysCode;
}

// The currency code of the switch country's row of the country table; empty without one.
std::string SwitchCurrency() {
    const auto& table = QzSDK::QzSDK::Currencys();
    auto row = table.find(SDKManager::kSwitchCountry);
    return row == table.end() ? std::string() : row->second.first;
}

}  // namespace

// The first call also runs the constructor, which registers the features and reads the stored pass
// count.
SDKManager& SDKManager::Instance() { return engine::StaticInstance<SDKManager>::Get(); }

SDKManager::SDKManager() {
    // The gateway is the game's way into the reward layer: the build's features are there
    // before its first call.
    QzSDK::RegisterFeatures();
    // These may still belong to an earlier day; CheckNewDay, called from InitSDK and GamePass,
    // decides whether the count still holds.
    passDay = engine::Prefs::GetInt(kPassDayKey, 0);
    passCount = engine::Prefs::GetInt(kPassCountKey, 0);
}

// ---- start-up, login and switches ----

void SDKManager::HookBalanceUpdates() {
    // The cash balance and bonus come with each advert rebate; the coin accounts with every
    // read of the ledger. One handler each, however often the game logs in.
    auto& score = Zorvik::Marlo::QzSDKExtends::UserScoreInfo::scoreListener();
    // An id of 0 means nothing is hooked yet. Without the removal, a second InitSDK would leave
    // two handlers and each update would run DiamondUpdate twice.
    if (scoreListenerId_ != 0) score.RemoveListener(scoreListenerId_);
    // The handler captures no `this` and looks the instance up when it runs, so it cannot point at
    // an instance that a reset has replaced.
    scoreListenerId_ = score.AddListener([](double coinAmount, double bonusAmount) {
        SDKManager::Instance().DiamondUpdate(coinAmount, bonusAmount);
    });
    auto& coins = QzSDK::ScoreInfoSys::scoreSyncListener();
    if (currencyListenerId_ != 0) coins.RemoveListener(currencyListenerId_);
    currencyListenerId_ = coins.AddListener([](const std::string& sysCode, double amount) {
        SDKManager::Instance().CurrencyUpdate(sysCode, amount);
    });
}

void SDKManager::InitSDK(std::function<void()> success, std::function<void()> fail) {
    // Hooked before the login starts, so balances that arrive while it is still running are not
    // missed.
    HookBalanceUpdates();
    // The device's clock until the login brings the server's. Set before the login starts, so
    // a login that answers at once is never overwritten; a later start keeps the server's.
    if (!sdkReady) ClockUtil::SetServerTime(ClockUtil::GetTimeStamp(DateTime::UtcNow()));
    QzSDK::QzSDK::SDKInit(
        [success](const QzSDK::LoginInfo& info) {
            engine::Log::Info("[SDKManager] logged in: user {}", info.accountDto.userId);
            if (success) success();
            sdkReady = true;
            QzSDK::QzSDK::RequestIDFA([](const std::string&) {});
        },
        [fail] {
            if (fail) fail();
            engine::Log::Error("[SDKManager] login failed");
        },
        true);
    passDay = engine::Prefs::GetInt(kPassDayKey, 0);
    passCount = engine::Prefs::GetInt(kPassCountKey, 0);
    // Runs as soon as the login has been started, without waiting for its answer. GamePass repeats
    // the check before it counts, so a date that changes later is still noticed.
    CheckNewDay();
}

// Leaves sdkReady, the balance hooks and the pass day alone, and reports neither success nor
// failure to its caller.
void SDKManager::SDKInit() { QzSDK::QzSDK::SDKInit([](const QzSDK::LoginInfo&) {}, nullptr, false); }

bool SDKManager::AudioMode() const {
    if (!QzSDK::FrameConst::loginInfo) return true;
    return QzSDK::FrameConst::loginInfo->configDto.mstatus;
}

// DiamondUpdate asks for exactly 1, so the 0 given without a login also keeps the bonus guide from
// starting.
int32_t SDKManager::BalanceStatus() const {
    if (!QzSDK::FrameConst::loginInfo) return 0;
    return QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.Balance;
}

bool SDKManager::IsIDLanguage() const {
    if (!QzSDK::FrameConst::loginInfo) return Localization::getLanguage() == kSwitchLanguage;
    std::string currency = SwitchCurrency();
    // Without the empty test, a missing table row would match an account that has no currency.
    // Only the account's side is upper-cased, so the table's code has to be in upper case already.
    return !currency.empty() && Upper(QzSDK::FrameConst::loginInfo->accountDto.currency) == currency;
}

std::string SDKManager::GetCurrencyString(double amount) {
    return QzSDK::DoubleExtensions::ToCurrencyString(amount, sdkReady);
}

bool SDKManager::SceneEntrance(SceneType type) const { return QzSDK::QzSDK::SceneEntrance(type); }

bool SDKManager::ExtendsSceneEntrance(ExtendsSceneType type) const {
    return Zorvik::Marlo::QzSDKExtends::QzSDKExtends::SceneEntrance(type);
}

// Works in three steps: find the logged-in account, make sure the target country is in the
// currency table, then ask the account server. Nothing changes locally until the server's reply is
// read as ok.
void SDKManager::ChangeCountryCode() {
    // No login gives 0, which the next test turns away together with any other id that is not
    // positive.
    int64_t userId = QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.userId : 0;
    if (userId <= 0) {
        engine::Log::Info("[SDKManager] country change: no account");
        return;
    }
    const auto& table = QzSDK::QzSDK::Currencys();
    // The target must have a row in the country table, the same row that SwitchCurrency reads for
    // IsIDLanguage.
    std::string country = table.count(kSwitchCountry) ? std::string(kSwitchCountry) : std::string();
    if (country.empty()) {
        engine::Log::Info("[SDKManager] country change: no country to change to");
        return;
    }
    SdkUtil::QueryData query = {
        {kCountryFromKey, kCountryFromValue}, {kUserIdKey, std::to_string(userId)}, {kCountryKey, country}};
    // The reply comes after this method may have returned, so the country is captured by value.
    auto onReply = [country](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.ok()) {
            QzSDK::QzSDKCommon::HideLoading();
            engine::Log::Info("[SDKManager] country change refused: {}", envelope.message);
            return;
        }
        // The login is looked up again because it may have changed since the request was sent. The
        // new code is written at once, so readers see it while the login that follows is still
        // running.
        if (QzSDK::FrameConst::loginInfo) QzSDK::FrameConst::loginInfo->accountDto.countryCode = country;
        engine::Log::Info("[SDKManager] country changed to {}", country);
        SDKManager::Instance().SDKInit();
    };
    auto onFail = [](const std::string& error) { engine::Log::Info("[SDKManager] country change failed: {}", error); };
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::AccountServerHost() + kCountryChangePath,
                                                      std::move(query), std::move(onReply), std::move(onFail))))
        engine::Log::Warning("[SDKManager] country change: {}", SdkUtil::kNoHost);
}

// ---- balances ----

void SDKManager::CurrencyUpdate(const std::string& sysCode, double amount) {
    // Shared by silver and gold. The first amount is stored without a comparison and announced
    // with its value, so a difference from what PlayerData held before does not count as a gain.
    // Later amounts are compared: with 100 known, 120 sends the added event, while 80 or another
    // 100 is stored silently.
    auto update = [&amount](double& stored, bool& ready, double known, auto setKnown, const char* init,
                            const char* added) {
        stored = amount;
        if (!ready) {
            setKnown(stored);
            EventCenter::Notify<double>(init, stored);
            ready = true;
            return;
        }
        // Compares before setKnown overwrites the player's amount. `known` was read when the
        // lambda was called, so it is still the previous value.
        if (stored > known) EventCenter::Notify(added);
        setKnown(stored);
    };
    auto& player = PlayerData::I();
    // SysCodeAt gives an empty string for a missing entry, so without the empty test an update
    // with no code would count as silver. Should both entries carry the same code, silver takes
    // the update.
    if (!sysCode.empty() && sysCode == SysCodeAt(0))
        update(silverCoin, silverReady, player.SilverCoin(), [&player](double v) { player.SetSilverCoin(v); },
               kSilverCoinInit, kSilverCoinAdded);
    else if (!sysCode.empty() && sysCode == SysCodeAt(1))
        update(goldCoin, goldReady, player.GoldCoin(), [&player](double v) { player.SetGoldCoin(v); }, kGoldCoinInit,
               kGoldCoinAdded);
}

// The first update only stores the amounts and announces the cash; the guide is considered from
// the second one on. Both paths write the bonus to PlayerData, which the next update compares
// against.
void SDKManager::DiamondUpdate(double amount, double bonusAmount) {
    diamond = amount;
    bonus = bonusAmount;
    auto& player = PlayerData::I();
    player.SetDiamond(diamond);
    if (diamondReady) {
        // The player's stored bonus is read before SetBonus replaces it, so 0 here means no bonus
        // was known so far. With 0 stored, an update of 5 can start the guide; the next one, of 8,
        // finds 5 stored and cannot. A positive bonus in the very first update is stored below and
        // so starts no guide later.
        if (bonusAmount > 0 && player.Bonus() == 0 && player.BonusGuide() == 0 && BalanceStatus() == 1 &&
            ExtendsSceneEntrance(ExtendsSceneType::BonusPool)) {
            // Marked before the event goes out, so a later update cannot ask for the guide again
            // even if the bonus falls back to 0.
            player.SetBonusGuide(1);
            EventCenter::Notify(kGuideBonus);
        }
        player.SetBonus(bonus);
        return;
    }
    player.SetBonus(bonus);
    EventCenter::Notify<double>(kDiamondInit, diamond);
    diamondReady = true;
}

// ---- adverts ----

void SDKManager::AdPlay(const std::string& adPlacement, AdType adType, std::function<void()> success,
                        std::function<void()> fail) {
    using Kind = QzSDK::adCallbackType;
    // One play's outcome: the reward seen, and whether an answer has gone to the caller.
    struct Outcome {
        bool earned = false;
        bool answered = false;
    };
    // Shared by the callbacks below, which live on after this method returns and must all see the
    // same two flags.
    auto outcome = std::make_shared<Outcome>();
    auto failOnce = [outcome, fail] {
        if (outcome->answered) return;
        // Set before `fail` runs, so an advert event that arrives during the callback finds the
        // play already answered.
        outcome->answered = true;
        if (fail) fail();
    };
    auto markEarned = [outcome] { outcome->earned = true; };
    // Only an interstitial can succeed without a reward; each other type has to report one first.
    const bool rewarded = adType != AdType::Interstitial;
    QzSDK::AdModel::Actions actions;
    actions[Kind::loadShow] = [] {};
    // The toast goes out before the caller's `fail`, and only for the `reward` type.
    actions[Kind::loadFail] = [adType, failOnce] {
        if (adType == AdType::reward)
            EventCenter::Notify<std::string>(kShowToast, Localization::t(kAdUnavailableKey, "", "", ""));
        failOnce();
    };
    // An advert that could not show never closes: the caller must hear of it all the same.
    actions[Kind::willShowFail] = failOnce;
    // Either of these two reports is enough to count as earned. They only set the flag; the caller
    // is answered at the close, so nothing is granted while the advert is still on screen.
    actions[Kind::playFinish] = markEarned;
    actions[Kind::rewardFinish] = markEarned;
    // Settles the play. A rewarded advert closed with no report fails, one closed after a report
    // succeeds, and an interstitial succeeds at once. A close that follows a load or show failure
    // finds the play answered and does nothing.
    actions[Kind::close] = [outcome, rewarded, success, failOnce, adPlacement] {
        if (outcome->answered) return;
        if (rewarded && !outcome->earned) {
            engine::Log::Info("[SDKManager] advert {} closed before its reward: nothing granted", adPlacement);
            failOnce();
            return;
        }
        outcome->answered = true;
        if (success) success();
    };
    // When the registry says nobody took the call, none of the actions will run, so the failure is
    // reported here. The actions have been moved away by then, but failOnce keeps its own hold on
    // the shared outcome.
    if (!Registry::Call(QzSDK::AdsFeature::kPlay, adPlacement, adType, QzSDK::BannerType::size_smart, std::move(actions)))
        failOnce();
}

void SDKManager::AdRebate(std::function<void(double, double)> action) {
    auto answer = [action](const QzSDK::AdRebateInfo& info) {
        engine::Log::Info("[SDKManager] advert rebate: +{} coins, +{} bonus", info.addCoin, info.addBonus);
        if (action) action(info.addCoin, info.addBonus);
    };
    // An unanswered request goes through the same lambda with a default-built result, so `action`
    // still runs and the log line is still written.
    if (!Registry::Call(QzSDK::AdsFeature::kRebate, answer)) answer({});
}

// ---- reports and level passes ----

void SDKManager::TrackGameIn(int32_t level) { QzSDK::SDKReport::TrackGameIn(level, std::nullopt); }

void SDKManager::TrackGamePass(int32_t level) { QzSDK::SDKReport::TrackGamePass(level, std::nullopt); }

void SDKManager::TrackKeyEvent(const std::vector<std::string>& values) { QzSDK::SDKReport::TrackKeyEvent(values); }

// The level is sent as text next to the fixed source pair. Both callbacks copy the key, because
// they may run after the caller's string is gone.
void SDKManager::TrackLevel(const std::string& key, int32_t level) {
    QzSDK::TrackModel::ReportEvent(
        key, {{QzSDK::SDKReport::kLevelKey, std::to_string(level)}, {kReportSourceKey, kReportSourceValue}},
        [key] { engine::Log::Info("[SDKManager] level report {} sent", key); },
        [key] { engine::Log::Info("[SDKManager] level report {} failed", key); });
}

void SDKManager::ReportUserProfile() {
    QzSDK::TrackModel::ReportUserProfile(
        {{kReportSourceKey, kReportSourceValue}}, [] { engine::Log::Info("[SDKManager] user profile sent"); },
        [] { engine::Log::Info("[SDKManager] user profile failed"); });
}

// The day number stays below 1000, so it never runs into the year: day 366 of 2024 gives 2024366
// and day 1 of 2025 gives 2025001. CheckNewDay only tests keys for equality.
int32_t SDKManager::DateKey(const DateTime& date) { return date.year() * 1000 + date.dayOfYear(); }

void SDKManager::GamePass() {
    // Must come before the increment. After seven passes yesterday, the first pass today resets
    // the count to 0 and then makes it 1; in the other order that pass would be counted for
    // yesterday and wiped.
    CheckNewDay();
    ++passCount;
    engine::Prefs::SetInt(kPassCountKey, passCount);
    // Holds after each increment unless the stored count was negative.
    if (passCount > 0) {
        SetGameLevel(passCount);
        engine::Log::Info("[SDKManager] levels passed today: {}", passCount);
    }
}

void SDKManager::CheckNewDay() {
    int32_t today = DateKey(ClockUtil::GetRealDateTime());
    // Any different date starts a new count, including an earlier one after the clock has moved
    // back. The default day of 0 matches no real date, so the first check of a new install always
    // goes on to store one.
    if (today == passDay) return;
    passDay = today;
    engine::Prefs::SetInt(kPassDayKey, passDay);
    passCount = 0;
    engine::Prefs::SetInt(kPassCountKey, passCount);
    // The mall is told of the 0 as well, so it does not keep yesterday's level. When GamePass made
    // the call, the new count follows right after.
    SetGameLevel(0);
}

void SDKManager::SetGameLevel(int32_t level) {
    engine::Log::Info("[SDKManager] game level {} for the points mall", level);
    // The answer is ignored: the count is already stored, and nothing here depends on the mall
    // being there.
    Registry::Call(Malls::kSetGameLevel, level);
}

// ---- coin ledger ----

void SDKManager::GetCoinConfigList() { QzSDK::ScoreSysModel::GetCoinConfigList(nullptr, nullptr); }

// No callbacks are passed, so the caller learns neither of success nor of failure. The other
// wrappers in this group that use the fixed ledger codes work the same way.
void SDKManager::GetUserCoinInfo() { QzSDK::ScoreSysModel::GetUserCoinInfo(kLedgerSysCode, nullptr, nullptr); }

void SDKManager::GenerateCoinSysCode() { QzSDK::ScoreSysModel::GenerateCoinSysCode(kLedgerSysCode, nullptr, nullptr); }

void SDKManager::GetUserCoinInfoSysCode() {
    QzSDK::ScoreSysModel::GetUserCoinInfoSysCode(kLedgerSysCode, kLedgerCoinCode, nullptr, nullptr);
}

// The caller cannot choose the amount: the request carries the fixed kAddScoreAmount, 1000.
void SDKManager::AddUserScore() {
    QzSDK::ScoreSysModel::AddUserScore(kLedgerSysCode, kLedgerCoinCode, kAddScoreBackup, kAddScoreAmount, nullptr,
                                       nullptr);
}

void SDKManager::SubUserScore(int sysCodeIdx, const std::string& coinCode, double nCount,
                              std::function<void()> success, std::function<void()> fail) {
    std::string sysCode = SysCodeAt(sysCodeIdx);
    if (sysCode.empty()) {
        engine::Log::Info("[SDKManager] no coin system at index {}", sysCodeIdx);
        return;
    }
    QzSDK::ScoreSysModel::SubUserScore(
        sysCode, coinCode, kSubScoreBackup, nCount,
        [success](const QzSDK::PellworthCreditsModel&) {
            // The caller's `success` runs before the accounts are read again, so silverCoin and
            // goldCoin may still hold the old amounts inside it. The new ones come through
            // CurrencyUpdate, where a lower amount is stored without an added event.
            if (success) success();
            QzSDK::ScoreInfoSys::InitUserScoreInfo();
        },
        [fail](const std::string&) {
            if (fail) fail();
        });
}

void SDKManager::Withdraw(int sysCodeIdx) {
    // Tested before the table lookup, so a third currency entry cannot be reached from here. With
    // two entries in the table, 0 and 1 open their own withdraw pages, 2 opens the mall and 3 only
    // writes the log line below.
    if (sysCodeIdx == kPointsMallIndex) {
        Registry::Call(Malls::kShowPointsMall, nullptr);
        return;
    }
    std::string sysCode = SysCodeAt(sysCodeIdx);
    if (sysCode.empty()) {
        engine::Log::Info("[SDKManager] no coin system at index {} to withdraw from", sysCodeIdx);
        return;
    }
    QzSDK::WithdrawModel::OpenWithdraw(sysCode, [](const std::string&) {});
}

// ---- reward features ----

void SDKManager::OpenFloatBox() { Registry::Call(Boxes::kOpenFloatBox, Listen<SceneLogListener>(SceneType::FloatBox)); }
void SDKManager::RemoveFloatBox() { Registry::Call(Boxes::kRemoveFloatBox); }
void SDKManager::OpenBubbleBox() { Registry::Call(Boxes::kOpenBubbleBox, Listen<SceneLogListener>(SceneType::BubbleBox)); }
void SDKManager::RemoveBubbleBox() { Registry::Call(Boxes::kRemoveBubbleBox); }
// Also the fallback of a novice-task page that fails, called from GuideViewListener::OnFail.
void SDKManager::OpenPopupBox() { Registry::Call(Boxes::kOpenPopupBox, Listen<SceneLogListener>(SceneType::PopupBox)); }

void SDKManager::OpenOfflineBox() {
    engine::Log::Info("[SDKManager] offline box asked for");
    // The entrance is checked on each call, so a switch changed by a new login takes effect at
    // once. The request is logged even when the box stays closed.
    if (SceneEntrance(SceneType::OfflineBox))
        Registry::Call(Boxes::kOpenOfflineBox, Listen<SceneLogListener>(SceneType::OfflineBox));
}

void SDKManager::OpenScratchCard() {
    // Has no entrance check of its own, unlike the offline box and the sign-in page.
    Registry::Call(QzSDK::ScratchFeature::kOpen, Listen<SceneLogListener>(SceneType::ScratchCard));
}
void SDKManager::OpenTurntable() {
    Registry::Call(QzSDK::WheelFeature::kOpen, Listen<SceneLogListener>(SceneType::Turntable));
}

void SDKManager::OpenSignInView() {
    // When the scene is closed this does nothing, and no log line says so.
    if (SceneEntrance(SceneType::SignIn))
        Registry::Call(QzSDK::SignInFeature::kOpen, Listen<SceneLogListener>(SceneType::SignIn));
}

// For this view name the listener only logs a failure; it has no fallback page and sends no guide
// event.
void SDKManager::OpenSlot() { Registry::Call(Zorvik::Marlo::QzSDKExtends::NewWheelFeature::kOpenSlot, Listen<GuideViewListener>(kNewLuckyWheelView)); }
void SDKManager::OpenNewcomer() {
    // The name passed here is what makes GuideViewListener::OnDestroy send the newcomer guide
    // event, so it must stay the same constant.
    Registry::Call(Zorvik::Marlo::QzSDKExtends::NewcomerFeature::kOpenNewcomer, Listen<GuideViewListener>(kNewcomerWelfareView));
}

void SDKManager::AddNewcomer() {
    constexpr int32_t kGameLevelTask = 0;
    Registry::Call(gateway::kAddNewcomerWelfareData, kGameLevelTask, 1);
}

// The view name ties this page to its fallback: if it fails, OnFail opens the pop-up box.
void SDKManager::OpenNoviceTask() {
    Registry::Call(Zorvik::Marlo::QzSDKExtends::NoviceTaskFeature::kOpenNoviceTask,
                   Listen<GuideViewListener>(kNoviceTaskView));
}

void SDKManager::OpenBonusPool() { Registry::Call(Zorvik::Marlo::QzSDKExtends::PoolsFeature::kOpenBonusPool); }

void SDKManager::ShowDailyTaskGuide() {
    if (dailyTaskGuideShown) return;
    // Set before the call and whatever its result, so the guide is asked for at most once per
    // instance. The flag is not stored, so a new run can ask again.
    dailyTaskGuideShown = true;
    Registry::Call(Zorvik::Marlo::QzSDKExtends::TasksFeature::kShowDailyTaskGuide);
}

void SDKManager::AddChristmas() { Registry::Call(Zorvik::Marlo::QzSDKExtends::HolidayFeature::kAddChristmas); }

void SDKManager::OpenRateGuide() { QzSDK::RateGuideModel::OpenRateGuide(); }

// `result` is handed over without std::move because it is still needed when the call goes
// unanswered.
void SDKManager::GetAchieveData(std::function<void(int32_t)> result) {
    // Without achievements the read fails: step 0.
    if (!Registry::Call(QzSDK::ClaimsFeature::kGetAchieveData, result) && result) result(0);
}

void SDKManager::ShowAchieveReward(std::function<void()> result) {
    // An unanswered call still runs `result`, so a caller waiting for it to carry on is not left
    // hanging.
    if (!Registry::Call(QzSDK::ClaimsFeature::kShowAchieveReward, result) && result) result();
}

// ---- listeners ----

void SceneLogListener::OnOpen() {
    engine::Log::Info("[SDKManager] page {} opened", QzSDK::SceneTypeName(sceneType));
}

void GuideViewListener::OnFail(const std::string& error) {
    engine::Log::Info("[SDKManager] {}: {}", viewName, error);
    // The names are compared by content, not by pointer. The pop-up box gets a SceneLogListener
    // instead of this one, so a failure there does not come back here and loop.
    if (viewName == SDKManager::kNoviceTaskView) SDKManager::Instance().OpenPopupBox();
}

void GuideViewListener::OnDestroy() {
    if (viewName != SDKManager::kNewcomerWelfareView) return;
    // Sent when the page is destroyed rather than when it opens, so the guide is not asked for
    // while the page is still up.
    EventCenter::Notify(SDKManager::kGuideNewcomer);
}
