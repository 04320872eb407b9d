#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/Routes.h"
#include "sdk/core/config/GameCode.h"
#include "sdk/core/config/LoginConfig.h"
#include "sdk/core/diagnostics/reports/LogVO.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// Run-wide state of the reward layer: the login record and the advert header (absent until
// login delivers them), the server hosts, the game-scene tables and the log console's store.
class FrameConst {
public:
    static std::optional<LoginInfo> loginInfo;

    static const std::optional<std::string>& AdHeader() { return adHeader_; }
    // Also registers the header with the log, so it is never written in the clear.
    static void SetAdHeader(std::optional<std::string> header);

    static constexpr int maxLogs = 1000;
    static std::deque<LogVO> logList;
    static constexpr const char* SDK_GAME_START_TIME = "sdk_game_start_time";
    static constexpr const char* SDK_GAME_PAUSE_TIME = "sdk_game_pause_time";

    // Environment hosts (no trailing '/'); a build points elsewhere through the login
    // configuration's customHost, debugHost and centerHost (these are their defaults). Server
    // prefixes of the wire protocol.
    static constexpr const char* kDebugHost = LoginConfig::kDefaultDebugHost;
    static constexpr const char* kDefaultHost = "https://api.ballpop-rewards.example";
    static constexpr const char* kCenterHost = LoginConfig::kDefaultCenterHost;
    static constexpr const char* kServerPath = wire::kMainPrefix;
    static constexpr const char* kAccountServerPath = wire::kAccountPrefix;
    static constexpr const char* kCommonServerPath = wire::kCommonPrefix;
    static constexpr const char* kPayServerPath = wire::kPayPrefix;
    static constexpr const char* kCoinServerPath = wire::kCoinPrefix;
    static constexpr const char* kAttributionServerPath = wire::kAttributionPrefix;

    // Worked out on every read from SDKConfig's login configuration; empty without it.
    static std::string Host();
    static std::string CenterHost();
    static std::string ServerHost() { return Join(Host(), kServerPath); }
    static std::string AccountServerHost() { return Join(Host(), kAccountServerPath); }
    static std::string CommonServerHost() { return Join(Host(), kCommonServerPath); }
    static std::string PayServerHost() { return Join(Host(), kPayServerPath); }
    static std::string CoinServerHost() { return Join(Host(), kCoinServerPath); }
    static std::string AttributionServerHost() { return Join(CenterHost(), kAttributionServerPath); }

    // Game scene → game code, in insertion order (ten rows).
    static const std::vector<std::pair<SceneType, GameCode>>& gameCodeMap();
    static std::optional<GameCode> GameCodeOf(SceneType type);
    // Game scene → report name, for the same ten scenes.
    static const std::vector<std::pair<SceneType, std::string_view>>& gameStaticMap();
    static std::optional<std::string_view> ReportNameOf(SceneType type);

private:
    static std::string Join(const std::string& host, const char* path) { return host.empty() ? host : host + path; }
    static std::optional<std::string> adHeader_;
};

}  // namespace Zorvik::Marlo::QzSDK
