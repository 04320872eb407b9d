#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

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

constexpr std::string_view SceneTypeName(SceneType type) {
    switch (type) {
        case SceneType::None: return "None";
        case SceneType::FloatBox: return "FloatBox";
        case SceneType::BubbleBox: return "BubbleBox";
        case SceneType::PopupBox: return "PopupBox";
        case SceneType::OfflineBox: return "OfflineBox";
        case SceneType::SignIn: return "SignIn";
        case SceneType::Slot: return "Slot";
        case SceneType::Turntable: return "Turntable";
        case SceneType::ScratchCard: return "ScratchCard";
        case SceneType::Loading: return "Loading";
        case SceneType::Toast: return "Toast";
        case SceneType::Settlement: return "Settlement";
        case SceneType::Balance: return "Balance";
        case SceneType::Log: return "Log";
        case SceneType::AdLoad: return "AdLoad";
        case SceneType::Achievement: return "Achievement";
    }
    return "";
}

constexpr std::optional<SceneType> ParseSceneType(std::string_view name) {
    for (int32_t v = 0; v <= 15; ++v)
        if (SceneTypeName(static_cast<SceneType>(v)) == name) return static_cast<SceneType>(v);
    return std::nullopt;
}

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

constexpr std::string_view SceneCommonTypeName(SceneCommonType type) {
    switch (type) {
        case SceneCommonType::Withdraw: return "Withdraw";
        case SceneCommonType::CreditCard: return "CreditCard";
        case SceneCommonType::GuideView: return "GuideView";
        case SceneCommonType::RateView: return "RateView";
        case SceneCommonType::RewardView: return "RewardView";
        case SceneCommonType::Withdraw_BRL: return "Withdraw_BRL";
        case SceneCommonType::GuideView_FriendRebate: return "GuideView_FriendRebate";
        case SceneCommonType::GuideView_PointsMall: return "GuideView_PointsMall";
        case SceneCommonType::GuideView_IntegralWall: return "GuideView_IntegralWall";
        case SceneCommonType::Withdraw_THB: return "Withdraw_THB";
        case SceneCommonType::Withdraw_RUB: return "Withdraw_RUB";
        case SceneCommonType::Withdraw_NGN: return "Withdraw_NGN";
        case SceneCommonType::Withdraw_IDR: return "Withdraw_IDR";
        case SceneCommonType::GuideView_DailyBonus: return "GuideView_DailyBonus";
        case SceneCommonType::GuideView_ButtonClick: return "GuideView_ButtonClick";
        case SceneCommonType::QzGuideView_OldInvited: return "QzGuideView_OldInvited";
        case SceneCommonType::QzGuideView_NewWheel: return "QzGuideView_NewWheel";
        case SceneCommonType::GuideView_PointsMall_NewUser: return "GuideView_PointsMall_NewUser";
        case SceneCommonType::CreditCardMask: return "CreditCardMask";
        case SceneCommonType::CreditCardGiftView: return "CreditCardGiftView";
    }
    return "";
}

constexpr std::optional<SceneCommonType> ParseSceneCommonType(std::string_view name) {
    for (int32_t v = 0; v <= 19; ++v)
        if (SceneCommonTypeName(static_cast<SceneCommonType>(v)) == name) return static_cast<SceneCommonType>(v);
    return std::nullopt;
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

constexpr std::string_view ExtendsSceneTypeName(ExtendsSceneType type) {
    switch (type) {
        case ExtendsSceneType::None: return "None";
        case ExtendsSceneType::InviteTask: return "InviteTask";
        case ExtendsSceneType::DailyTask: return "DailyTask";
        case ExtendsSceneType::DailyTaskGuide: return "DailyTaskGuide";
        case ExtendsSceneType::NoviceTask: return "NoviceTask";
        case ExtendsSceneType::NoviceTaskReward: return "NoviceTaskReward";
        case ExtendsSceneType::WithdrawPage: return "WithdrawPage";
        case ExtendsSceneType::WithdrawRecord: return "WithdrawRecord";
        case ExtendsSceneType::LuckyDrawPhone: return "LuckyDrawPhone";
        case ExtendsSceneType::LuckyDrawPhoneRule: return "LuckyDrawPhoneRule";
        case ExtendsSceneType::FriendRebate: return "FriendRebate";
        case ExtendsSceneType::FriendRebateRule: return "FriendRebateRule";
        case ExtendsSceneType::FriendRebateRank: return "FriendRebateRank";
        case ExtendsSceneType::FriendRebateRecord: return "FriendRebateRecord";
        case ExtendsSceneType::PointsMall: return "PointsMall";
        case ExtendsSceneType::ConfirmInformation: return "ConfirmInformation";
        case ExtendsSceneType::PointsMallRecord: return "PointsMallRecord";
        case ExtendsSceneType::PointsMallRule: return "PointsMallRule";
        case ExtendsSceneType::IntegralWall: return "IntegralWall";
        case ExtendsSceneType::IntegralWallRule: return "IntegralWallRule";
        case ExtendsSceneType::BonusPool: return "BonusPool";
        case ExtendsSceneType::BonusPoolRecord: return "BonusPoolRecord";
        case ExtendsSceneType::BonusPoolRule: return "BonusPoolRule";
        case ExtendsSceneType::IntegralWallHome: return "IntegralWallHome";
        case ExtendsSceneType::NewcomerWelfare: return "NewcomerWelfare";
        case ExtendsSceneType::NewcomerWelfareTask: return "NewcomerWelfareTask";
        case ExtendsSceneType::ChristmasTask: return "ChristmasTask";
        case ExtendsSceneType::ChristmasReward: return "ChristmasReward";
        case ExtendsSceneType::DailyBonus: return "DailyBonus";
        case ExtendsSceneType::DailyBonusRecord: return "DailyBonusRecord";
        case ExtendsSceneType::OldInvited: return "OldInvited";
        case ExtendsSceneType::OldInvitedRule: return "OldInvitedRule";
        case ExtendsSceneType::NewLuckyWheel: return "NewLuckyWheel";
        case ExtendsSceneType::Question: return "Question";
        case ExtendsSceneType::Answer: return "Answer";
        case ExtendsSceneType::PopUpAd: return "PopUpAd";
        case ExtendsSceneType::Announce: return "Announce";
        case ExtendsSceneType::CurrencyMall: return "CurrencyMall";
        case ExtendsSceneType::CurrencyMallRecord: return "CurrencyMallRecord";
        case ExtendsSceneType::GuessColor: return "GuessColor";
        case ExtendsSceneType::WeMedia: return "WeMedia";
    }
    return "";
}

constexpr std::optional<ExtendsSceneType> ParseExtendsSceneType(std::string_view name) {
    for (int32_t v = 0; v <= 40; ++v)
        if (ExtendsSceneTypeName(static_cast<ExtendsSceneType>(v)) == name) return static_cast<ExtendsSceneType>(v);
    return std::nullopt;
}

// The sorting band of a core page.
enum class ShowType : int32_t {
    Free = 0,
    Bottom = 1,
    Top = 2,
};

constexpr std::string_view ShowTypeName(ShowType type) {
    switch (type) {
        case ShowType::Free: return "Free";
        case ShowType::Bottom: return "Bottom";
        case ShowType::Top: return "Top";
    }
    return "";
}

constexpr std::optional<ShowType> ParseShowType(std::string_view name) {
    for (int32_t v = 0; v <= 2; ++v)
        if (ShowTypeName(static_cast<ShowType>(v)) == name) return static_cast<ShowType>(v);
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
