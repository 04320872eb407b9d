#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// The invitation-advert programme's reply records (declared for its server; nothing reads
// them yet).
struct QzInvitationAd_Games {
    std::string gameCode;
    int32_t level = 0;
    int32_t maxLevel = 0;
    std::string title;
};

struct QzInvitationAd_Ads {
    double amount = 0;
    int32_t num = 0;
    std::string userId;
};

struct QzInvitationAd {
    double amount = 0;
    std::vector<QzInvitationAd_Games> games;
    std::vector<QzInvitationAd_Ads> invitedAds;
    int32_t invitedUserNum = 0;
    double minWithdrawAmount = 0;
    int32_t timeLeft = 0;
    bool withdraw = false;
    std::string withdrawType;
    std::string withdrawTypeIcon;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
