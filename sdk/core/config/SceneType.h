#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Zorvik::Marlo::QzSDK {

// The page types of the reward layer, one enumeration per page table of the UI manager.

// The core pages of the reward layer. A value's name is also a key (storage, reports, banner
// entrances), so the names are part of the stored state.
enum class SceneType : int32_t {
    None = 0,
    FloatBox = 1,
    BubbleBox = 2,
    PopupBox = 3,
    OfflineBox = 4,
    SignIn = 5,
    Slot = 6,
    Turntable = 7,
    ScratchCard = 8,
    Loading = 9,
    Toast = 10,
    Settlement = 11,
    Balance = 12,
    Log = 13,
    AdLoad = 14,
    Achievement = 15,
};

inline constexpr auto kSceneTypeNames = engine::MakeEnumNames<SceneType>({
    "None", "FloatBox", "BubbleBox", "PopupBox", "OfflineBox", "SignIn", "Slot", "Turntable", "ScratchCard", "Loading",
    "Toast", "Settlement", "Balance", "Log", "AdLoad", "Achievement"});

constexpr std::string_view SceneTypeName(SceneType type) { return kSceneTypeNames.Name(type); }

constexpr std::optional<SceneType> ParseSceneType(std::string_view name) { return kSceneTypeNames.Parse(name); }

// The common pages (withdrawal, guides, rating, the reward pop-up). They have no band of their own:
// they stack with the free core pages unless the caller names an order.
enum class SceneCommonType : int32_t {
    Withdraw = 0,
    CreditCard = 1,
    GuideView = 2,
    RateView = 3,
    RewardView = 4,
    Withdraw_BRL = 5,
    GuideView_FriendRebate = 6,
    GuideView_PointsMall = 7,
    GuideView_IntegralWall = 8,
    Withdraw_THB = 9,
    Withdraw_RUB = 10,
    Withdraw_NGN = 11,
    Withdraw_IDR = 12,
    GuideView_DailyBonus = 13,
    GuideView_ButtonClick = 14,
    QzGuideView_OldInvited = 15,
    QzGuideView_NewWheel = 16,
    GuideView_PointsMall_NewUser = 17,
    CreditCardMask = 18,
    CreditCardGiftView = 19,
};

inline constexpr auto kSceneCommonTypeNames = engine::MakeEnumNames<SceneCommonType>({
    "Withdraw", "CreditCard", "GuideView", "RateView", "RewardView", "Withdraw_BRL", "GuideView_FriendRebate",
    "GuideView_PointsMall", "GuideView_IntegralWall", "Withdraw_THB", "Withdraw_RUB", "Withdraw_NGN", "Withdraw_IDR",
    "GuideView_DailyBonus", "GuideView_ButtonClick", "QzGuideView_OldInvited", "QzGuideView_NewWheel",
    "GuideView_PointsMall_NewUser", "CreditCardMask", "CreditCardGiftView"});

constexpr std::string_view SceneCommonTypeName(SceneCommonType type) { return kSceneCommonTypeNames.Name(type); }

constexpr std::optional<SceneCommonType> ParseSceneCommonType(std::string_view name) {
    return kSceneCommonTypeNames.Parse(name);
}

// The extension pages. The core only keys its third page table by them; their rows and pages come
// from the extensions.
enum class ExtendsSceneType : int32_t {
    None = 0,
    InviteTask = 1,
    DailyTask = 2,
    DailyTaskGuide = 3,
    NoviceTask = 4,
    NoviceTaskReward = 5,
    WithdrawPage = 6,
    WithdrawRecord = 7,
    LuckyDrawPhone = 8,
    LuckyDrawPhoneRule = 9,
    FriendRebate = 10,
    FriendRebateRule = 11,
    FriendRebateRank = 12,
    FriendRebateRecord = 13,
    PointsMall = 14,
    ConfirmInformation = 15,
    PointsMallRecord = 16,
    PointsMallRule = 17,
    IntegralWall = 18,
    IntegralWallRule = 19,
    BonusPool = 20,
    BonusPoolRecord = 21,
    BonusPoolRule = 22,
    IntegralWallHome = 23,
    NewcomerWelfare = 24,
    NewcomerWelfareTask = 25,
    ChristmasTask = 26,
    ChristmasReward = 27,
    DailyBonus = 28,
    DailyBonusRecord = 29,
    OldInvited = 30,
    OldInvitedRule = 31,
    NewLuckyWheel = 32,
    Question = 33,
    Answer = 34,
    PopUpAd = 35,
    Announce = 36,
    CurrencyMall = 37,
    CurrencyMallRecord = 38,
    GuessColor = 39,
    WeMedia = 40,
};

inline constexpr auto kExtendsSceneTypeNames = engine::MakeEnumNames<ExtendsSceneType>({
    "None", "InviteTask", "DailyTask", "DailyTaskGuide", "NoviceTask", "NoviceTaskReward", "WithdrawPage",
    "WithdrawRecord", "LuckyDrawPhone", "LuckyDrawPhoneRule", "FriendRebate", "FriendRebateRule", "FriendRebateRank",
    "FriendRebateRecord", "PointsMall", "ConfirmInformation", "PointsMallRecord", "PointsMallRule", "IntegralWall",
    "IntegralWallRule", "BonusPool", "BonusPoolRecord", "BonusPoolRule", "IntegralWallHome", "NewcomerWelfare",
    "NewcomerWelfareTask", "ChristmasTask", "ChristmasReward", "DailyBonus", "DailyBonusRecord", "OldInvited",
    "OldInvitedRule", "NewLuckyWheel", "Question", "Answer", "PopUpAd", "Announce", "CurrencyMall",
    "CurrencyMallRecord", "GuessColor", "WeMedia"});

constexpr std::string_view ExtendsSceneTypeName(ExtendsSceneType type) { return kExtendsSceneTypeNames.Name(type); }

constexpr std::optional<ExtendsSceneType> ParseExtendsSceneType(std::string_view name) {
    return kExtendsSceneTypeNames.Parse(name);
}

// The sorting band of a core page.
enum class ShowType : int32_t {
    Free = 0,
    Bottom = 1,
    Top = 2,
};

inline constexpr auto kShowTypeNames = engine::MakeEnumNames<ShowType>({"Free", "Bottom", "Top"});

constexpr std::string_view ShowTypeName(ShowType type) { return kShowTypeNames.Name(type); }

constexpr std::optional<ShowType> ParseShowType(std::string_view name) { return kShowTypeNames.Parse(name); }

}  // namespace Zorvik::Marlo::QzSDK
