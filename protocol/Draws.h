#pragma once
#include "protocol/Routes.h"

// The lucky draw family: its configuration and the shopping visit check. Described in
// protocol/Draws.md.
namespace wire {

// Main server: POST.
inline constexpr const char* kLuckyDrawConfigRoute = "/luckydraw/config";
inline constexpr const char* kLuckyDrawConfigPath = kJoined<kMainPrefix, kLuckyDrawConfigRoute>;
// Main server: GET ?token=...; data 1 once a click ping with that token has come, else 0.
inline constexpr const char* kLuckyDrawVisitRoute = "/luckydraw/visit";
inline constexpr const char* kLuckyDrawVisitPath = kJoined<kMainPrefix, kLuckyDrawVisitRoute>;

namespace draws {
inline constexpr const char* kGameKey = "gameCode";
inline constexpr const char* kGameValue = "lucky_draw";
inline constexpr const char* kConfig = "config";
inline constexpr const char* kId = "id";
inline constexpr const char* kPrdId = "prdId";
inline constexpr const char* kShowLazada = "showLazada";
// Inside the config text.
inline constexpr const char* kTitle = "title";
inline constexpr const char* kPhoneTitle = "phoneTitle";
inline constexpr const char* kPhoneIcon = "phoneIcon";
inline constexpr const char* kLazadaTitle = "lazadaTitle";
inline constexpr const char* kLazadaIcon = "lazadaIcon";
inline constexpr const char* kCells = "lotteryProbabilities";
inline constexpr const char* kCampaignSwitch = "lazadaSwitch";
inline constexpr const char* kToken = "token";
}  // namespace draws

}  // namespace wire
