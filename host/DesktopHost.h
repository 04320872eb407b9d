#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/interop/NativeClass.h"
#include "protocol/Routes.h"
#include "protocol/Coins.h"

// The desktop stand-in for the phone's native layer. Registered behind engine::interop as the
// host application's bridge class (and its activity class, with the activity field), so the
// reward layer's native bridge runs here exactly as on a phone: same method table, argument
// order, callback ids and "|"-joined replies, sent as host messages to the persistent host
// object.
//
// Login and the coin ledger go to the local reward server over HTTP. Requests are
// engine::net::WebRequests: they complete in the frame loop's network step, on the main
// thread, and the answer is queued with interop::MessageQueue::SendMessage from there, so no
// thread of our own is needed and tests on a fake clock stay deterministic. Delayed answers
// (the advert series) are the world's delayed calls on the real-time clock.
//
// Main thread only (the bridge calls it from the main thread).
class DesktopHost : public engine::interop::NativeClass, public std::enable_shared_from_this<DesktopHost> {
public:
    struct Config {
        // Base address of the reward server (its environment host), without a trailing '/'.
        std::string serverUrl;
        // Folder for the device id and the report file; empty: the app's persistent data path.
        std::string dataDir;
        // The reward server's admin secret (the advert fill is read from the admin setting);
        // empty: no fill check, every advert fills.
        std::string adminSecret;
        // The simulated advert (DesktopAdOverlay): it loads for the first delay, then shows
        // full screen and counts down the second; a rewarded advert then earns its reward and
        // offers its close button, and closes itself after the third (negative: only the
        // button closes it). Without fill a load failure comes after the first delay.
        double advertShowDelaySeconds = 0.3;
        double advertPlaySeconds = 3.0;
        double advertCloseAfterSeconds = 2.0;
        // For tests and headless runs: no countdown and no wait, the events come in a row.
        bool advertSkipCountdown = false;
        int versionCode = 1;
        double requestTimeoutSeconds = 20.0;
        // The eCPM of a simulated advert; GetFirstAdEcpm answers that of the last one shown (0
        // before any).
        double advertEcpm = 12.0;
        // App packages the desktop answers as installed (the payment services' apps); none by
        // default.
        std::vector<std::string> installedPackages;
    };

    // Paths on the local reward server.
    static constexpr const char* kLoginPath = wire::kLoginPath;
    static constexpr const char* kCoinConfigListPath = wire::kCoinConfigListPath;
    static constexpr const char* kUserCoinInfoPath = wire::kUserCoinInfoPath;
    static constexpr const char* kUserCoinInfoCodePath = wire::kUserCoinInfoCodePath;
    static constexpr const char* kGenerateCoinPath = wire::kGenerateCoinPath;
    static constexpr const char* kAddScorePath = wire::kAddScorePath;
    static constexpr const char* kSubScorePath = wire::kSubScorePath;
    static constexpr const char* kAdminSettingGetPath = wire::kAdminSettingGetPath;
    // Member of the account's admin setting: false means no advert fill.
    static constexpr const char* kAdFillSetting = wire::kAdFillSetting;
    static constexpr double kFillCheckTimeoutSeconds = 5.0;
    // Member of the account's admin setting, read when InitOKSpin arrives: true makes the
    // OKSpin placements ready (off by default).
    static constexpr const char* kOkSpinReadySetting = "okSpinReady";

    // Files in the data folder.
    static constexpr const char* kReportFileName = "reports.jsonl";
    static constexpr const char* kDeviceIdFileName = "desktop-device-id";
    // The second copy of the device id, in the preferences: the id names the player's reward
    // account, so a damaged file must not make a new one.
    static constexpr const char* kDeviceIdPrefsKey = "desktop_device_id";
    // The advertising id of this data folder (the offerwall needs one).
    static constexpr const char* kAdIdFileName = "desktop-ad-id";
    // The activity handle the activity class holds.
    static constexpr const char* kActivityId = "desktop-activity";
    // The member of the invitation's share configuration that Invite copies.
    static constexpr const char* kShareContentMember = "ShareContent";
    static constexpr const char* kLazadaHead = "&sub_token=";
    static constexpr const char* kLazadaMiddle = "&sub_event=";

    explicit DesktopHost(Config config);
    ~DesktopHost() override;

    // Creates the host and registers it (and the activity class) with the interop registry.
    // Must run before the reward layer first asks for its bridge.
    static std::shared_ptr<DesktopHost> Install(Config config);
    // Takes both classes off the registry when they are this host's.
    void Uninstall();

    std::optional<engine::interop::Value> GetStatic(const std::string& field) override;
    engine::interop::CallResult CallStatic(const std::string& method, const engine::interop::Args& args) override;

    const Config& config() const { return config_; }
    // The device id of this data folder, made and kept on first use.
    const std::string& deviceId();
    // The advertising id of this data folder, made and kept on first use.
    const std::string& adId();
    // The eCPM of the last simulated advert shown; 0 before any.
    double lastAdEcpm() const { return lastAdEcpm_; }
    std::string reportFilePath() const;
    bool loggedIn() const { return !adHeader_.empty(); }

private:
    using Args = engine::interop::Args;
    using CallResult = engine::interop::CallResult;
    using JsonAnswer = std::function<std::optional<std::string>(const nlohmann::json& data)>;

    std::string DataDir() const;

    // One native operation, as CallStatic hands it over.
    struct Call {
        const std::string& method;
        const Args& args;
        const std::string& id;  // the callback id, carried last by the operations that reply
    };
    using Operation = CallResult (*)(DesktopHost& host, const Call& call);
    using OperationTable = std::unordered_map<std::string_view, Operation>;
    static const OperationTable& Operations();

    // Queues "<id>|<payload>" to the persistent host object's callback entry.
    static void Answer(const std::string& id, const std::string& payload);
    // Runs `action` after `seconds` of real time, in the frame loop, while this host lives.
    void After(double seconds, std::function<void()> action);

    void Login(const std::string& id, const std::string& loginConfigJson, bool withHeader);
    // POSTs a JSON body to a server path; success with code 0 hands the data to `answer`,
    // whose text is the reply (nothing: the failure word). Any failure answers the failure word.
    void ServerCall(const std::string& id, const char* path, const std::optional<nlohmann::json>& body,
                    bool withAdHeader, JsonAnswer answer, const char* operation);
    void CoinCall(const std::string& id, const char* path, nlohmann::json body, const char* member,
                  const char* operation);
    void PlayAdvert(const std::string& id, const std::string& placement, const std::string& adType);
    void ShowAdvert(const std::string& id, const std::string& placement, const std::string& adType);
    void Report(const char* kind, const std::string& eventName, const std::string& valuesJson);
    void InitOkSpin(const std::vector<std::string>& placements);
    // The account's admin setting (an empty object without an answer or an admin secret).
    void ReadAdminSetting(std::function<void(const nlohmann::json& setting)> then);

    Config config_;
    std::string deviceId_;
    std::string adId_;
    double lastAdEcpm_ = 0;
    std::string adHeader_;
    int64_t userId_ = 0;
    bool okSpinReady_ = false;

    std::shared_ptr<engine::interop::NativeClass> activityClass_;
    // The report file, open from the first report on, and the line being written.
    std::ofstream reportFile_;
    std::string reportLine_;
};
