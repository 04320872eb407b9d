// Index of this file:
//   helpers           labels, the coin systems of the currency table, request logging
//   start             the controls' bindings and the balance listeners
//   login             SDKInit and the step after a login
//   buttons           one operation for each entry of the reward layer
#include "tools/test_console/SDKTestConsole.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/LanguageManager.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Envelope.h"
#include "protocol/Routes.h"
#include "protocol/Withdraw.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/pages/QzEntrance.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/holiday/QzChristmasTaskEntrance.h"
#include "sdk/extends/holiday/QzChristmasTaskModel.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/extends/promotions/QzPromotionModels.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/platform/PlatformUtilDefault.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/boxes/BubbleModel.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/claims/AchievementModel.h"
#include "sdk/rewards/claims/RateGuideModel.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "sdk/rewards/coins/CustomCoinModel.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "sdk/rewards/coins/ScoreSysModel.h"
#include "sdk/rewards/coins/WithdrawModel.h"
#include "sdk/rewards/scratch/ScratchCardModel.h"
#include "sdk/rewards/signin/SignInModel.h"
#include "sdk/rewards/slot/SlotModel.h"
#include "sdk/rewards/wheel/TurntableModel.h"
#include "tools/test_console/TestListeners.h"

namespace QzSDK = Zorvik::Marlo::QzSDK;
namespace QzExt = Zorvik::Marlo::QzSDKExtends;
using Json = nlohmann::json;

// ---- helpers ----

namespace {

std::string Amount(double value) { return QzSDK::DoubleExtensions::ToCurrencyString(value, true); }

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->SetText(text);
}

// Logs a reply of one of the console's own requests: the message of a refusal, or that it
// succeeded.
void LogReply(const char* what, const std::string& text) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(text);
    if (!envelope.ok())
        engine::Log::Info("[SDKTestConsole] {} refused ({}): {}", what, envelope.code, envelope.message);
    else
        engine::Log::Info("[SDKTestConsole] {} answered", what);
}

void Send(engine::Task request) {
    if (!SdkUtil::StartOnHost(std::move(request))) engine::Log::Warning("[SDKTestConsole] {}", SdkUtil::kNoHost);
}

template <typename Listener>
std::shared_ptr<Listener> Listen(const char* name) {
    return std::make_shared<Listener>(name);
}

}  // namespace

const std::array<const char*, 15>& SDKTestConsole::LanguageLabels() {
    static const std::array<const char*, 15> labels = {
        "None", "Русский", "Filipino", "한국어", "Melayu", "Português", "日本語", "ไทย",
        "Español", "Español", "Español", "Indonesia", "Tiếng Việt", "中文", "English"};
    return labels;
}

int SDKTestConsole::AchievementStep(int steps, int level) {
    int step = steps > 0 ? level % steps : level;
    return step == 0 ? steps : step;
}

int SDKTestConsole::NextAchievementStep(int steps, int level) { return (steps > 0 ? level % steps : level) + 1; }

std::string SDKTestConsole::SysCodeAt(int index) {
    const QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance();
    if (!config || index < 0 || index >= static_cast<int>(config->currencyConfig.size())) {
        engine::Log::Warning("[SDKTestConsole] the currency table has no entry {}", index);
        return {};
    }
    return config->currencyConfig[static_cast<size_t>(index)].sysCode;
}

// ---- start ----

void SDKTestConsole::Start() {
    engine::Log::Info("[SDKTestConsole] scene {} started", kSceneName);
    engine::Ref<SDKTestConsole> self(this);

    // 1. The balance labels follow the coin accounts, the shared score and the mall's balance.
    coinListenerId_ = QzSDK::ScoreInfoSys::scoreSyncListener().AddListener([self](const std::string& sysCode, double amount) {
        auto* console = self.get();
        if (!console || sysCode.empty()) return;
        const QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance();
        if (!config) return;
        const auto& table = config->currencyConfig;
        if (!table.empty() && sysCode == table[0].sysCode)
            SetLabel(console->cashTxt, Amount(amount));
        else if (table.size() > 1 && sysCode == table[1].sysCode)
            SetLabel(console->coinTxt, Amount(amount));
    });
    scoreListenerId_ = QzExt::UserScoreInfo::scoreListener().AddListener([self](double coin, double) {
        if (auto* console = self.get()) SetLabel(console->diamondTxt, Amount(coin));
    });
    mallListenerId_ = QzExt::QzCurrencyMallModel::scoreSyncListener().AddListener([self](double value) {
        if (auto* console = self.get()) SetLabel(console->currentCoinTxt, Amount(value));
    });

    BindControls();

    // 9. The shared game level, each time the console starts.
    QzExt::QzCurrencyMallModel::SetGameLevel(kStartGameLevel);
}

void SDKTestConsole::BindControls() {
    QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance();
    if (auto* input = offlineInternal.get()) {
        input->onEndEdit.AddListener([](const std::string& text) {
            int value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
                engine::Log::Error("[SDKTestConsole] offline interval \"{}\" is not a whole number", text);
                QzSDK::QzToastView::Show(kOfflineToast, false, 2);
                return;
            }
            engine::Log::Info("[SDKTestConsole] offline interval {}", value);
        });
    }
    if (auto* input = prdidInput.get()) {
        if (config) input->SetTextWithoutNotify(config->loginConfig.prdid);
        input->onEndEdit.AddListener([](const std::string& text) {
            if (QzSDK::SDKConfig* c = QzSDK::SDKConfig::Instance()) c->loginConfig.prdid = text;
            engine::Log::Info("[SDKTestConsole] product id {}", text);
        });
    }
    if (auto* input = versionInput.get()) {
        input->contentType = engine::ui::InputField::ContentType::IntegerNumber;
        if (config) input->SetTextWithoutNotify(config->loginConfig.cversion);
        input->onEndEdit.AddListener([](const std::string& text) {
            if (QzSDK::SDKConfig* c = QzSDK::SDKConfig::Instance()) c->loginConfig.cversion = text;
            engine::Log::Info("[SDKTestConsole] client version {}", text);
        });
    }
    engine::Ref<SDKTestConsole> self(this);
    if (auto* input = countryInput.get()) {
        input->onEndEdit.AddListener([self](const std::string& text) {
            if (auto* console = self.get()) console->countryCode_ = text;
        });
    }
    if (auto* toggle = debugToggle.get()) {
        toggle->SetIsOnWithoutNotify(config && config->loginConfig.isDebug);
        toggle->onValueChanged().AddListener([](bool on) {
            if (QzSDK::SDKConfig* c = QzSDK::SDKConfig::Instance()) c->loginConfig.isDebug = on;
            engine::Log::Info("[SDKTestConsole] debug servers {}", on ? "on" : "off");
        });
    }
    if (auto* toggle = newAccountToggle.get()) {
        toggle->SetIsOnWithoutNotify(Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser);
        toggle->onValueChanged().AddListener([](bool on) {
            Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser = on;
            engine::Log::Info("[SDKTestConsole] new account {}", on ? "on" : "off");
        });
    }
    if (auto* dropdown = languagesDropdown.get()) {
        dropdown->ClearOptions();
        std::vector<std::string> labels(LanguageLabels().begin(), LanguageLabels().end());
        dropdown->AddOptions(labels);
        dropdown->SetValueWithoutNotify(engine::Prefs::GetInt(LanguageManager::LANGUAGES_SAVE_KEY, 0));
        dropdown->onValueChanged.AddListener([](int index) { LanguageManager::Ins().ChangeLanguages(index); });
    }
}

void SDKTestConsole::OnDestroy() {
    QzSDK::ScoreInfoSys::scoreSyncListener().RemoveListener(coinListenerId_);
    QzExt::UserScoreInfo::scoreListener().RemoveListener(scoreListenerId_);
    QzExt::QzCurrencyMallModel::scoreSyncListener().RemoveListener(mallListenerId_);
}

// ---- login ----

void SDKTestConsole::SDKInit() {
    if (const QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance()) {
        const auto& login = config->loginConfig;
        engine::Log::Info("[SDKTestConsole] logging in as product {} version {}{}", login.prdid, login.cversion,
                          login.isDebug ? " on the debug servers" : "");
    }
    QzSDK::QzSDKCommon::ShowLoading();
    engine::Ref<SDKTestConsole> self(this);
    QzSDK::QzSDK::SDKInit(
        [self](const QzSDK::LoginInfo& info) {
            if (auto* console = self.get()) console->OnLoggedIn(info);
        },
        [self] {
            QzSDK::QzSDKCommon::HideLoading();
            engine::Log::Info("[SDKTestConsole] login failed");
            if (auto* console = self.get(); console && console->loginObserver) console->loginObserver(false);
        },
        true);
}

void SDKTestConsole::OnLoggedIn(const QzSDK::LoginInfo& info) {
    // 1. Only this step clears the new-account switch.
    Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser = false;
    if (auto* toggle = newAccountToggle.get()) toggle->SetIsOnWithoutNotify(false);
    QzSDK::QzSDKCommon::HideLoading();
    // 2. The extension entrances, at once (next delayed-call pass).
    engine::Ref<SDKTestConsole> self(this);
    Invoke("InitExtends", [self] {
        if (auto* console = self.get()) console->InitExtends();
    }, 0);
    // 3. The achievement entrance, by its gate.
    if (auto* go = AchievementEntrance.get()) go->SetActive(QzSDK::QzSDK::SceneEntrance(QzSDK::SceneType::Achievement));
    // 4. The account.
    SetLabel(userIdText, fmt::format("User {} ({})", info.accountDto.userId, info.accountDto.countryCode));
    engine::Log::Info("[SDKTestConsole] logged in as user {} ({})", info.accountDto.userId, info.accountDto.countryCode);
    // 5. The core entrances, then the app, announcement and media pop-ups.
    for (auto& entrance : entrances)
        if (auto* e = entrance.get()) e->FlushUI();
    QzExt::QzPopUpAdModel::Instance().Show(nullptr);
    QzExt::QzAnnounceModel::Instance().Show(nullptr);
    QzExt::QzWeMediaAdModel::Instance().Show(nullptr);
    // 6. The feature buttons' layout, now.
    if (auto* go = feature.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(go->rectTransform());
    if (loginObserver) loginObserver(true);
}

// ---- buttons ----

void SDKTestConsole::InitExtends() {
    auto step = [](const char* name) { engine::Log::Info("[SDKTestConsole] flush {}", name); };
    step("extension entrances");
    for (auto& entrance : extendsEntrances)
        if (auto* e = entrance.get()) e->FlushUI();
    step("NewcomerWelfare");
    if (auto* e = NewcomerWelfareEntrance.get()) e->FlushUI();
    step("ChristmasTask");
    if (auto* e = ChristmasTaskEntrance.get()) e->FlushUI();
    step("BonusPool");
    if (auto* e = BonusPoolEntrance.get()) e->FlushUI();
    step("DailyBonus");
    if (auto* e = DailyBonusEntrance.get()) e->FlushUI();
    step("OldInvited");
    if (auto* e = OldInvitedEntrance.get()) e->FlushUI();
    step("CreditCard");
    if (auto* e = creditCardEntrance.get()) e->FlushUI();
    step("SignIn");
    QzSDK::SignInModel::Instance().Show(Listen<TestDailyTaskLifeListener>(kSignInName));
}

void SDKTestConsole::AdPlay() {
    using Kind = QzSDK::adCallbackType;
    QzSDK::AdModel::Actions actions;
    for (Kind kind : {Kind::loadShow, Kind::loadFail, Kind::close, Kind::playFinish}) actions[kind] = [] {};
    QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::Interstitial, QzSDK::BannerType::size_smart, std::move(actions));
}

void SDKTestConsole::OpenNoviceTask() {
    QzExt::NoviceTaskModel::Instance().Show(Listen<TestDailyTaskLifeListener>(kNoviceTaskName));
}

void SDKTestConsole::ReachAchievement() {
    auto& model = QzSDK::AchievementModel::Instance();
    model.AdSuccess();
    engine::Ref<SDKTestConsole> self(this);
    model.ReachReward(
        true,
        [self](QzSDK::AchievementModel::Record data) {
            if (!data) return;
            int steps = data->config ? static_cast<int>(data->config->scores.size()) : 0;
            int level = data->ads ? data->ads->currentLevel : 0;
            engine::Log::Info("[SDKTestConsole] achievement step {}", AchievementStep(steps, level));
            if (auto* console = self.get(); console && console->AchievementView)
                engine::tween::DOScale(console->AchievementView->transform(), 0.0f, 0.1f);
            QzSDK::SettlementModel::Show(data, QzSDK::SceneType::Achievement,
                                         std::make_shared<TestViewLifeListener>("Achievement"));
        },
        nullptr);
}

void SDKTestConsole::OpenAchievement() {
    engine::Ref<SDKTestConsole> self(this);
    QzSDK::AchievementModel::Instance().GetData(
        true,
        [self](QzSDK::AchievementModel::Record data) {
            if (!data) return;
            QzSDK::AchievementModel::Instance().AdClick();
            int steps = data->config ? static_cast<int>(data->config->scores.size()) : 0;
            int level = data->ads ? data->ads->currentLevel : 0;
            engine::Log::Info("[SDKTestConsole] achievement next step {}", NextAchievementStep(steps, level));
            if (auto* console = self.get(); console && console->AchievementView)
                engine::tween::DOScale(console->AchievementView->transform(), 1.0f, 0.1f);
        },
        nullptr);
}

void SDKTestConsole::OpenSlot() { QzSDK::SlotModel::Instance().Show(Listen<TestViewLifeListener>("Slot")); }

void SDKTestConsole::OpenScratchCard() {
    QzSDK::ScratchCardModel::Instance().Show(Listen<TestViewLifeListener>("ScratchCard"));
}

void SDKTestConsole::OpenPopupBox() {
    QzSDK::PopupBoxModel::Instance().ShowWithoutLoading(Listen<TestViewLifeListener>("PopupBox"));
}

void SDKTestConsole::OpenOfflineBox() { QzSDK::OfflineBoxModel::Instance().Show(nullptr); }

void SDKTestConsole::OpenBubbleBox() { QzSDK::BubbleModel::Instance().Show(engine::Vector3{0, 1, 0}, nullptr); }

void SDKTestConsole::OpenFloatBox() {
    QzSDK::FloatModel::Instance().Show({{-4, 0, 0}, {-1.5f, 2, 0}, {0.5f, 0, 0}, {2.24f, 1, 0}, {4, 0, 0}}, nullptr);
}

void SDKTestConsole::OpenTurntable() {
    QzSDK::TurntableModel::Instance().Show(Listen<TestViewLifeListener>("Turntable"));
}

void SDKTestConsole::OpenSignInView() { QzSDK::SignInModel::Instance().Show(false, nullptr); }

void SDKTestConsole::OpenNewcomerGuide() {
    QzExt::QzNewcomerWelfareModel::Instance().Show(Listen<TestViewLifeListener>(kNewcomerWelfareName));
}

void SDKTestConsole::OpenRateGuide() { QzSDK::RateGuideModel::OpenRateGuide(); }

void SDKTestConsole::WithdrawPageBtn() {
    if (!QzExt::QzExtendsEntrance::Open(QzSDK::ExtendsSceneType::LuckyDrawPhone))
        engine::Log::Info("[SDKTestConsole] the lucky draw opened no page");
}

void SDKTestConsole::Withdraw(int configIndex) {
    if (configIndex == 3) return;
    if (!QzSDK::QzSDK::SceneEntrance(QzSDK::SceneType::Balance)) {
        engine::Log::Info("[SDKTestConsole] withdraw {}: the balance scene is refused", configIndex);
        return;
    }
    std::string sysCode = SysCodeAt(configIndex);
    if (sysCode.empty()) return;
    withdrawTest(sysCode);
    QzSDK::WithdrawModel::OpenWithdraw(sysCode, [](const std::string&) {});
}

void SDKTestConsole::withdrawTest(const std::string& sysCode) {
    Json body = {{wire::kData, {{wire::withdraw::kTypeKey, sysCode}}}};
    Send(SdkUtil::SendPostRequest(
        QzSDK::FrameConst::PayServerHost() + wire::kWithdrawTestRoute, body.dump(),
        [](const std::string& text) { LogReply("withdrawTest", text); },
        [](const std::string& error) { engine::Log::Info("[SDKTestConsole] withdrawTest failed: {}", error); }));
}

void SDKTestConsole::withdrawAccountTest() {
    Send(SdkUtil::SendPostRequest(
        QzSDK::FrameConst::PayServerHost() + wire::kWithdrawAccountTestRoute, "",
        [](const std::string& text) { LogReply("withdrawAccountTest", text); },
        [](const std::string& error) { engine::Log::Info("[SDKTestConsole] withdrawAccountTest failed: {}", error); }));
}

void SDKTestConsole::AddUserScore() {
    std::string sysCode = SysCodeAt(0);
    if (sysCode.empty()) return;
    QzSDK::ScoreSysModel::AddUserScore(sysCode, kCoinCode, kScoreBackup, kScoreAmount, nullptr, nullptr);
}

void SDKTestConsole::SubUserScore() {
    // Adds with the second coin code: this button never spends.
    std::string sysCode = SysCodeAt(0);
    if (sysCode.empty()) return;
    QzSDK::ScoreSysModel::AddUserScore(sysCode, kSecondCoinCode, kScoreBackup, kScoreAmount, nullptr, nullptr);
}

void SDKTestConsole::GetUserCoinInfo() {
    std::string first = SysCodeAt(0), second = SysCodeAt(1);
    if (first.empty() || second.empty()) return;
    engine::Ref<SDKTestConsole> self(this);
    // The opposite assignment to the account listener's.
    QzSDK::ScoreSysModel::GetUserCoinInfo(first, [self](const QzSDK::PellworthCoinModel& model) {
        if (auto* console = self.get()) SetLabel(console->coinTxt, Amount(model.coin));
    });
    QzSDK::ScoreSysModel::GetUserCoinInfo(second, [self](const QzSDK::PellworthCoinModel& model) {
        if (auto* console = self.get()) SetLabel(console->cashTxt, Amount(model.coin));
    });
}

void SDKTestConsole::GetUserCoinInfoSysCode() {
    std::string sysCode = SysCodeAt(0);
    if (sysCode.empty()) return;
    QzSDK::ScoreSysModel::GetUserCoinInfoSysCode(sysCode, kCoinCode, [](const std::string& text) {
        engine::Log::Info("[SDKTestConsole] coin account: {}", text);
    });
}

void SDKTestConsole::GenerateCoinSysCode() {
    std::string sysCode = SysCodeAt(0);
    if (sysCode.empty()) return;
    QzSDK::ScoreSysModel::GenerateCoinSysCode(sysCode, nullptr);
}

void SDKTestConsole::GetCoinConfigList() {
    QzSDK::ScoreSysModel::GetCoinConfigList([](const std::vector<QzSDK::PellworthCoinConfig>& list) {
        for (const auto& entry : list)
            engine::Log::Info("[SDKTestConsole] coin config {}{}{}", entry.sysCode, kConfigSeparator, entry.configName);
    });
}

void SDKTestConsole::AddCurrencyCoin() {
    QzSDK::EnterSDKConfigManager::Instance().GetConfig([](const QzSDK::QzEnterSdkConfig* config) {
        if (config && config->needCustomCoin == 1) {
            QzSDK::QzSDKCommon::ShowLoading();
            QzSDK::CustomCoinModel::ReqAddCoin([](double added) {
                QzSDK::QzSDKCommon::HideLoading();
                engine::Log::Info("[SDKTestConsole] game coins added on the server: {}", added);
            });
            return;
        }
        QzExt::QzCurrencyMallModel::SetGameCoin(QzExt::QzCurrencyMallModel::GameCoin() +
                                                QzExt::QzCurrencyMallModel::GameCoinRate());
    });
}

void SDKTestConsole::AddLevel() {
    QzExt::QzChristmasTaskModel::Instance().AddChristmasTaskLevel();
    QzExt::UserScoreInfo::AddNewcomerWelfareData(QzExt::UserScoreInfo::NewcomerWelfareTaskType::game_level, 1);
    QzExt::UserScoreInfo::SetGameLevel(QzExt::UserScoreInfo::GameLevel() + 1);
    engine::Log::Info("[SDKTestConsole] game level {}", QzExt::UserScoreInfo::GameLevel());
}

void SDKTestConsole::ReportEvent() {
    QzSDK::TrackModel::ReportEvent(
        kTestEvent, {{kTestEvent, kTestEventValue}}, [] { engine::Log::Info("[SDKTestConsole] event reported"); },
        [] { engine::Log::Info("[SDKTestConsole] event report failed"); });
}

void SDKTestConsole::ReportUserProfile() {
    QzSDK::TrackModel::ReportUserProfile(
        {{kProfileKey, kProfileValue}}, [] { engine::Log::Info("[SDKTestConsole] user profile reported"); },
        [] { engine::Log::Info("[SDKTestConsole] user profile report failed"); });
}

void SDKTestConsole::ChangeCountryCode() {
    int64_t userId = QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.userId : 0;
    if (userId < 1) {
        engine::Log::Info("[SDKTestConsole] country change: no account");
        return;
    }
    if (countryCode_.empty()) {
        engine::Log::Info("[SDKTestConsole] country change: no country typed");
        return;
    }
    std::string country = countryCode_;
    SdkUtil::QueryData query = {
        {wire::kCountryFromKey, wire::kCountryFromValue}, {wire::kCountryUserIdKey, std::to_string(userId)}, {wire::kCountryCodeKey, country}};
    engine::Ref<SDKTestConsole> self(this);
    Send(SdkUtil::SendGetRequest(
        QzSDK::FrameConst::AccountServerHost() + wire::kCountryChangeRoute, std::move(query),
        [self, country](const std::string& text) {
            ReplyEnvelope envelope = ReplyEnvelope::Read(text);
            if (!envelope.ok()) {
                QzSDK::QzSDKCommon::HideLoading();
                engine::Log::Info("[SDKTestConsole] country change refused: {}", envelope.message);
                return;
            }
            if (QzSDK::FrameConst::loginInfo) QzSDK::FrameConst::loginInfo->accountDto.countryCode = country;
            engine::Log::Info("[SDKTestConsole] country changed to {}", country);
            if (auto* console = self.get()) console->SDKInit();
        },
        [](const std::string& error) { engine::Log::Info("[SDKTestConsole] country change failed: {}", error); }));
}

void SDKTestConsole::RequireATT() { QzSDK::QzSDK::RequestIDFA([](const std::string&) {}); }

void SDKTestConsole::ShowApplovinAdConfig() {
    Zorvik::Marlo::Platform::PlatformUtil::GetInstance().ShowMediationDebugger();
    DateTime now = QzSDK::TimeMgr::Instance().NowTime();
    engine::Log::Info("[SDKTestConsole] now {} (local {})", now.ToInvariantString(), now.ToLocal().ToInvariantString());
}

void SDKTestConsole::UploadTransformInfo() { UploadTransformInfoAdjust(); }

void SDKTestConsole::UploadTransformInfoAdjust() {
    Json a = {{"af_status", kTransformText}, {"media_source", kTransformText}};
    Json b = {{"attribution", a.dump()}, {"network", kTransformText}, {"campaign", kTransformText}};
    std::string body = std::string(wire::kAttributionBodyPrefix) + b.dump() + wire::kAttributionBodySuffix;
    Send(SdkUtil::SendPostRequest(
        QzSDK::FrameConst::AttributionServerHost() + wire::kAttributionUploadRoute, std::move(body),
        [](const std::string& text) {
            ReplyEnvelope envelope = ReplyEnvelope::Read(text);
            if (!envelope.ok()) {
                engine::Log::Info("[SDKTestConsole] attribution refused: {}", envelope.message);
                return;
            }
            const auto* info = QzSDK::FrameConst::loginInfo ? &*QzSDK::FrameConst::loginInfo : nullptr;
            engine::Log::Info("[SDKTestConsole] attribution sent for device {} user {}",
                              info ? info->accountDto.deviceId : std::string(), info ? info->accountDto.userId : 0);
        },
        [](const std::string& error) { engine::Log::Info("[SDKTestConsole] attribution failed: {}", error); }));
}
