#pragma once
#include <array>
#include <string_view>

namespace Zorvik::Marlo::QzSDKExtends {

// The event names of the extensions' reports, one per reported action; the texts are the
// constants' own names.
struct SDKExtendsReportEvent {
    static constexpr const char* invite_entrance_click = "invite_entrance_click";
    static constexpr const char* invite_entrance_show = "invite_entrance_show";
    static constexpr const char* invite_page_show = "invite_page_show";
    static constexpr const char* invite_click = "invite_click";
    static constexpr const char* daily_task_entrance_show = "daily_task_entrance_show";
    static constexpr const char* daily_task_page_show = "daily_task_page_show";
    static constexpr const char* daily_task_withdraw_click = "daily_task_withdraw_click";
    static constexpr const char* daily_task_entrance_click = "daily_task_entrance_click";
    static constexpr const char* daily_task_click_claim = "daily_task_click_claim";
    static constexpr const char* email_send = "email_send";
    static constexpr const char* withdraw_success = "withdraw_success";
    static constexpr const char* withdraw_quit = "withdraw_quit";
    static constexpr const char* withdraw_show = "withdraw_show";
    static constexpr const char* novice_task_page_show = "novice_task_page_show";
    static constexpr const char* novice_task_page_hide = "novice_task_page_hide";
    static constexpr const char* novice_task_page_show_fail = "novice_task_page_show_fail";
    static constexpr const char* novice_task_withdraw_click = "novice_task_withdraw_click";
    static constexpr const char* novice_task_withdraw_close = "novice_task_withdraw_close";
    static constexpr const char* novice_task_withdraw_success = "novice_task_withdraw_success";
    static constexpr const char* novice_task_page_quit = "novice_task_page_quit";
    static constexpr const char* point_novice_show = "point_novice_show";
    static constexpr const char* point_novice_withdraw_click = "point_novice_withdraw_click";
    static constexpr const char* point_novice_withdraw_success = "point_novice_withdraw_success";
    static constexpr const char* credit_card_novice_show = "credit_card_novice_show";
    static constexpr const char* credit_card_novice_withdraw_click = "credit_card_novice_withdraw_click";
    static constexpr const char* credit_card_novice_withdraw_success = "credit_card_novice_withdraw_success";
    static constexpr const char* friend_prize_entrance_click = "friend_prize_entrance_click";
    static constexpr const char* friend_prize_entrance_show = "friend_prize_entrance_show";
    static constexpr const char* friend_prize_withdraw_success = "friend_prize_withdraw_success";
    static constexpr const char* friend_prize_invited_click = "friend_prize_invited_click";
    static constexpr const char* friend_prize_page_show = "friend_prize_page_show";
    static constexpr const char* friend_prize_withdraw_click = "friend_prize_withdraw_click";
    static constexpr const char* withdraw_record_click = "withdraw_record_click";
    static constexpr const char* withdraw_record_page_show = "withdraw_record_page_show";
    static constexpr const char* friend_prize_rule_click = "friend_prize_rule_click";
    static constexpr const char* ad_leaderboard_click = "ad_leaderboard_click";
    static constexpr const char* ad_leaderboard_page_show = "ad_leaderboard_page_show";
    static constexpr const char* lucky_draw_entrance_show = "lucky_draw_entrance_show";
    static constexpr const char* lucky_draw_entrance_click = "lucky_draw_entrance_click";
    static constexpr const char* lucky_draw_page_show = "lucky_draw_page_show";
    static constexpr const char* lucky_draw_task_claim = "lucky_draw_task_claim";
    static constexpr const char* lucky_draw_click = "lucky_draw_click";
    static constexpr const char* friend_rebate_entrance_click = "friend_rebate_entrance_click";
    static constexpr const char* friend_rebate_entrance_show = "friend_rebate_entrance_show";
    static constexpr const char* friend_rebate_rule_click = "friend_rebate_rule_click";
    static constexpr const char* friend_rebate_rank_click = "friend_rebate_rank_click";
    static constexpr const char* friend_rebate_record_click = "friend_rebate_record_click";
    static constexpr const char* friend_rebate_record_show = "friend_rebate_record_show";
    static constexpr const char* Points_Mall_entrance_click = "Points_Mall_entrance_click";
    static constexpr const char* Points_Mall_entrance_show = "Points_Mall_entrance_show";
    static constexpr const char* Points_Mall_claim_click = "Points_Mall_claim_click";
    static constexpr const char* Points_Mall_claim_success = "Points_Mall_claim_success";
    static constexpr const char* Points_Mall_record_click = "Points_Mall_record_click";
    static constexpr const char* Points_Mall_record_page_show = "Points_Mall_record_page_show";
    static constexpr const char* Points_Mall_rule_click = "Points_Mall_rule_click";
    static constexpr const char* Points_Mall_rule_page_show = "Points_Mall_rule_page_show";
    static constexpr const char* Points_Mall_money_click = "Points_Mall_money_click";
    static constexpr const char* Points_Mall_giftcard_click = "Points_Mall_giftcard_click";
    static constexpr const char* Points_Mall_goods_click = "Points_Mall_goods_click";
    static constexpr const char* Points_Mall_clockin_click = "Points_Mall_clockin_click";
    static constexpr const char* Points_Mall_GO_click = "Points_Mall_GO_click";
    static constexpr const char* Points_Mall_invite_click = "Points_Mall_invite_click";
    static constexpr const char* Points_Mall_other_click = "Points_Mall_other_click";
    static constexpr const char* Points_Mall_information_page_show = "Points_Mall_information_page_show";
    static constexpr const char* Points_Mall_information_click = "Points_Mall_information_click";
    static constexpr const char* Integral_Wall_entrance_click = "Integral_Wall_entrance_click";
    static constexpr const char* Integral_Wall_entrance_show = "Integral_Wall_entrance_show";
    static constexpr const char* Integral_Wall_item_click = "Integral_Wall_item_click";
    static constexpr const char* Integral_Wall_item_claim = "Integral_Wall_item_claim";
    static constexpr const char* Integral_Wall_withdraw_show = "Integral_Wall_withdraw_show";
    static constexpr const char* Integral_Wall_withdraw_click = "Integral_Wall_withdraw_click";
    static constexpr const char* Integral_Wall_Other_show = "Integral_Wall_Other_show";
    static constexpr const char* Integral_Wall_Other_click = "Integral_Wall_Other_click";
    static constexpr const char* bonus_pool_entrance_show = "bonus_pool_entrance_show";
    static constexpr const char* bonus_pool_entrance_click = "bonus_pool_entrance_click";
    static constexpr const char* bonus_pool_auto_pageshow = "bonus_pool_auto_pageshow";
    static constexpr const char* bonus_pool_withdraw_click = "bonus_pool_withdraw_click";
    static constexpr const char* Integral_Wall_home_show = "Integral_Wall_home_show";
    static constexpr const char* Integral_Wall_home_click = "Integral_Wall_home_click";
    static constexpr const char* tree_icon_show = "tree_icon_show";
    static constexpr const char* tree_icon_click = "tree_icon_click";
    static constexpr const char* tree_icon_pageshow = "tree_icon_pageshow";
    static constexpr const char* tree_shake_click = "tree_shake_click";
    static constexpr const char* tree_unlock_click = "tree_unlock_click";
    static constexpr const char* tree_morereward_click = "tree_morereward_click";
    static constexpr const char* tree_reward_pageshow = "tree_reward_pageshow";
    static constexpr const char* tree_reward_click = "tree_reward_click";
    static constexpr const char* Dailybonus_icon_click = "Dailybonus_icon_click";
    static constexpr const char* Dailybonus_icon_show = "Dailybonus_icon_show";
    static constexpr const char* Dailybonus_pageshow = "Dailybonus_pageshow";
    static constexpr const char* Dailybonus_pagequit = "Dailybonus_pagequit";
    static constexpr const char* Dailybonus_auto_pageshow = "Dailybonus_auto_pageshow";
    static constexpr const char* Dailybonus_withdraw_click = "Dailybonus_withdraw_click";
    static constexpr const char* OldInvited_entrance_show = "OldInvited_entrance_show";
    static constexpr const char* OldInvited_entrance_click = "OldInvited_entrance_click";
    static constexpr const char* OldInvited_page_show = "OldInvited_page_show";
    static constexpr const char* OldInvited_record_click = "OldInvited_record_click";
    static constexpr const char* OldInvited_rule_click = "OldInvited_rule_click";
    static constexpr const char* OldInvited_invite_click = "OldInvited_invite_click";
    static constexpr const char* OldInvited_Claim_show = "OldInvited_Claim_show";
    static constexpr const char* OldInvited_Claim_click = "OldInvited_Claim_click";
    static constexpr const char* NewWheel_entrance_show = "NewWheel_entrance_show";
    static constexpr const char* NewWheel_entrance_click = "NewWheel_entrance_click";
    static constexpr const char* NewWheel_page_show = "NewWheel_page_show";
    static constexpr const char* NewWheel_spin_click = "NewWheel_spin_click";
    static constexpr const char* NewWheel_page_quit = "NewWheel_page_quit";
    static constexpr const char* NewWheel_diamond_get = "NewWheel_diamond_get";
    static constexpr const char* NewWheel_money_get = "NewWheel_money_get";
    static constexpr const char* PopupAd_show = "PopupAd_show";
    static constexpr const char* PopupAd_install_click = "PopupAd_install_click";
    static constexpr const char* WeMedia_show = "WeMedia_show";
    static constexpr const char* WeMedia_click = "WeMedia_click";
    static constexpr const char* Current_Mall_entrance_click = "Current_Mall_entrance_click";
    static constexpr const char* Current_Mall_entrance_show = "Current_Mall_entrance_show";
    static constexpr const char* Current_Mall_claim_click = "Current_Mall_claim_click";
    static constexpr const char* Current_Mall_claim_success = "Current_Mall_claim_success";
    static constexpr const char* Current_Mall_record_click = "Current_Mall_record_click";
    static constexpr const char* Current_Mall_record_page_show = "Current_Mall_record_page_show";
    static constexpr const char* Current_Mall_GO_click = "Current_Mall_GO_click";
    static constexpr const char* Current_Mall_invite_click = "Current_Mall_invite_click";
    static constexpr const char* Current_Mall_other_click = "Current_Mall_other_click";
    static constexpr const char* Current_Mall_clockin_click = "Current_Mall_clockin_click";
    static constexpr const char* Guess_Color_entrance_show = "Guess_Color_entrance_show";
    static constexpr const char* Guess_Color_entrance_click = "Guess_Color_entrance_click";
    static constexpr const char* Guess_Color_reward_get = "Guess_Color_reward_get";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 125> kAll = {
        invite_entrance_click,
        invite_entrance_show,
        invite_page_show,
        invite_click,
        daily_task_entrance_show,
        daily_task_page_show,
        daily_task_withdraw_click,
        daily_task_entrance_click,
        daily_task_click_claim,
        email_send,
        withdraw_success,
        withdraw_quit,
        withdraw_show,
        novice_task_page_show,
        novice_task_page_hide,
        novice_task_page_show_fail,
        novice_task_withdraw_click,
        novice_task_withdraw_close,
        novice_task_withdraw_success,
        novice_task_page_quit,
        point_novice_show,
        point_novice_withdraw_click,
        point_novice_withdraw_success,
        credit_card_novice_show,
        credit_card_novice_withdraw_click,
        credit_card_novice_withdraw_success,
        friend_prize_entrance_click,
        friend_prize_entrance_show,
        friend_prize_withdraw_success,
        friend_prize_invited_click,
        friend_prize_page_show,
        friend_prize_withdraw_click,
        withdraw_record_click,
        withdraw_record_page_show,
        friend_prize_rule_click,
        ad_leaderboard_click,
        ad_leaderboard_page_show,
        lucky_draw_entrance_show,
        lucky_draw_entrance_click,
        lucky_draw_page_show,
        lucky_draw_task_claim,
        lucky_draw_click,
        friend_rebate_entrance_click,
        friend_rebate_entrance_show,
        friend_rebate_rule_click,
        friend_rebate_rank_click,
        friend_rebate_record_click,
        friend_rebate_record_show,
        Points_Mall_entrance_click,
        Points_Mall_entrance_show,
        Points_Mall_claim_click,
        Points_Mall_claim_success,
        Points_Mall_record_click,
        Points_Mall_record_page_show,
        Points_Mall_rule_click,
        Points_Mall_rule_page_show,
        Points_Mall_money_click,
        Points_Mall_giftcard_click,
        Points_Mall_goods_click,
        Points_Mall_clockin_click,
        Points_Mall_GO_click,
        Points_Mall_invite_click,
        Points_Mall_other_click,
        Points_Mall_information_page_show,
        Points_Mall_information_click,
        Integral_Wall_entrance_click,
        Integral_Wall_entrance_show,
        Integral_Wall_item_click,
        Integral_Wall_item_claim,
        Integral_Wall_withdraw_show,
        Integral_Wall_withdraw_click,
        Integral_Wall_Other_show,
        Integral_Wall_Other_click,
        bonus_pool_entrance_show,
        bonus_pool_entrance_click,
        bonus_pool_auto_pageshow,
        bonus_pool_withdraw_click,
        Integral_Wall_home_show,
        Integral_Wall_home_click,
        tree_icon_show,
        tree_icon_click,
        tree_icon_pageshow,
        tree_shake_click,
        tree_unlock_click,
        tree_morereward_click,
        tree_reward_pageshow,
        tree_reward_click,
        Dailybonus_icon_click,
        Dailybonus_icon_show,
        Dailybonus_pageshow,
        Dailybonus_pagequit,
        Dailybonus_auto_pageshow,
        Dailybonus_withdraw_click,
        OldInvited_entrance_show,
        OldInvited_entrance_click,
        OldInvited_page_show,
        OldInvited_record_click,
        OldInvited_rule_click,
        OldInvited_invite_click,
        OldInvited_Claim_show,
        OldInvited_Claim_click,
        NewWheel_entrance_show,
        NewWheel_entrance_click,
        NewWheel_page_show,
        NewWheel_spin_click,
        NewWheel_page_quit,
        NewWheel_diamond_get,
        NewWheel_money_get,
        PopupAd_show,
        PopupAd_install_click,
        WeMedia_show,
        WeMedia_click,
        Current_Mall_entrance_click,
        Current_Mall_entrance_show,
        Current_Mall_claim_click,
        Current_Mall_claim_success,
        Current_Mall_record_click,
        Current_Mall_record_page_show,
        Current_Mall_GO_click,
        Current_Mall_invite_click,
        Current_Mall_other_click,
        Current_Mall_clockin_click,
        Guess_Color_entrance_show,
        Guess_Color_entrance_click,
        Guess_Color_reward_get,
    };
};

// The attribution channel's event names.
struct SDKExtendsReportAFEvent {
    static constexpr const char* novice_task_withdraw_success = "novice_task_withdraw_success";
};

}  // namespace Zorvik::Marlo::QzSDKExtends
