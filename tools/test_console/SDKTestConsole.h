#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDK {
class QzEntrance;
struct LoginInfo;
}  // namespace Zorvik::Marlo::QzSDK

namespace Zorvik::Marlo::QzSDKExtends {
class QzBonusPoolEntrance;
class QzCreditCardEntrance;
class QzDailyBonusEntrance;
class QzExtendsEntrance;
class QzChristmasTaskEntrance;
class QzNewcomerWelfareEntrance;
class QzOldInvitedEntrance;
}  // namespace Zorvik::Marlo::QzSDKExtends

// The script of the SDK test console scene: input fields and toggles that change the reward
// layer's login configuration before login, a language drop-down, labels that follow the coin
// accounts and balances, the reward pages' entrances, and one operation for each entry of the
// reward layer, each bound to a button of the scene. It logs what it does and what comes back
// and stores nothing of its own.
class SDKTestConsole : public engine::Component {
public:
    // The scene's name, logged when the console starts.
    static constexpr const char* kSceneName = "SDKTestConsole";

    // Fixed texts of the operations.
    static constexpr const char* kAdPlacement = "console_test";
    static constexpr const char* kCoinCode = "coin";
    static constexpr const char* kSecondCoinCode = "coin_b";
    static constexpr const char* kScoreBackup = "console test";
    static constexpr double kScoreAmount = 1000;
    static constexpr const char* kOfflineToast = "The offline interval must be a whole number";
    static constexpr const char* kTestEvent = "console_test_event";
    static constexpr const char* kTestEventValue = "1";
    static constexpr const char* kProfileKey = "console_profile";
    static constexpr const char* kProfileValue = "tester";
    static constexpr const char* kConfigSeparator = " | ";
    // The attribution upload's fixed member values.
    static constexpr const char* kTransformText = "console";
    // The game level the console sets each time it starts.
    static constexpr int kStartGameLevel = 100;
    // Listener names.
    static constexpr const char* kSignInName = "SignIn";
    static constexpr const char* kNoviceTaskName = "NoviceTask";
    static constexpr const char* kNewcomerWelfareName = "NewcomerWelfare";
    // One label for each reward language, in ECountryCode order (AR, MX and CO share one).
    static const std::array<const char*, 15>& LanguageLabels();

    // The step shown for a level count `level` of `steps` score steps, and the next one.
    static int AchievementStep(int steps, int level);
    static int NextAchievementStep(int steps, int level);

    // Scene references.
    engine::Ref<engine::ui::InputField> offlineInternal, prdidInput, versionInput, countryInput;
    engine::Ref<engine::ui::Toggle> debugToggle, newAccountToggle;
    engine::Ref<engine::ui::Dropdown> languagesDropdown;
    engine::Ref<engine::ui::Text> userIdText;
    engine::Ref<engine::GameObject> AchievementEntrance;
    std::vector<engine::Ref<Zorvik::Marlo::QzSDK::QzEntrance>> entrances;
    engine::Ref<engine::GameObject> feature;
    engine::Ref<engine::GameObject> AchievementView;
    engine::Ref<engine::ui::Text> cashTxt, coinTxt, diamondTxt, currentCoinTxt;
    std::vector<engine::Ref<Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance>> extendsEntrances;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzNewcomerWelfareEntrance> NewcomerWelfareEntrance;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzChristmasTaskEntrance> ChristmasTaskEntrance;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzBonusPoolEntrance> BonusPoolEntrance;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzDailyBonusEntrance> DailyBonusEntrance;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance> OldInvitedEntrance;
    engine::Ref<Zorvik::Marlo::QzSDKExtends::QzCreditCardEntrance> creditCardEntrance;

    // Told of every login outcome of SDKInit (the desktop start-up logs it).
    std::function<void(bool loggedIn)> loginObserver;

    const std::string& typedCountryCode() const { return countryCode_; }

    // The operations bound to buttons.
    void SDKInit();
    void InitExtends();
    void AdPlay();
    void OpenNoviceTask();
    void ReachAchievement();
    void OpenAchievement();
    void OpenSlot();
    void OpenScratchCard();
    void OpenPopupBox();
    void OpenOfflineBox();
    void OpenBubbleBox();
    void OpenFloatBox();
    void OpenTurntable();
    void OpenSignInView();
    void OpenNewcomerGuide();
    void OpenRateGuide();
    void WithdrawPageBtn();
    void Withdraw(int configIndex);
    void withdrawTest(const std::string& sysCode);
    void withdrawAccountTest();
    void AddUserScore();
    void SubUserScore();
    void GetUserCoinInfo();
    void GetUserCoinInfoSysCode();
    void GenerateCoinSysCode();
    void GetCoinConfigList();
    void AddCurrencyCoin();
    void AddLevel();
    void ReportEvent();
    void ReportUserProfile();
    void ChangeCountryCode();
    void RequireATT();
    void ShowApplovinAdConfig();
    void UploadTransformInfo();
    void UploadTransformInfoAdjust();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoggedIn(const Zorvik::Marlo::QzSDK::LoginInfo& info);
    void BindControls();
    // The coin system of currency-table entry `index`; empty (and logged) when there is none.
    static std::string SysCodeAt(int index);

    std::string countryCode_;
    int coinListenerId_ = 0, scoreListenerId_ = 0, mallListenerId_ = 0;
};
