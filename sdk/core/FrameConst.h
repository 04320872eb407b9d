#pragma once
#include <optional>
#include <string>

#include "sdk/core/LoginInfo.h"

namespace Zorvik::Marlo::QzSDK {

// Run-wide state of the reward layer: the login record and the advert header (absent until
// login delivers them). The server hosts and scene tables join as their features arrive.
class FrameConst {
public:
    static std::optional<LoginInfo> loginInfo;

    static const std::optional<std::string>& AdHeader() { return adHeader_; }
    // Also registers the header with the log, so it is never written in the clear.
    static void SetAdHeader(std::optional<std::string> header);

    static constexpr int maxLogs = 1000;
    static constexpr const char* SDK_GAME_START_TIME = "sdk_game_start_time";
    static constexpr const char* SDK_GAME_PAUSE_TIME = "sdk_game_pause_time";

private:
    static std::optional<std::string> adHeader_;
};

}  // namespace Zorvik::Marlo::QzSDK
