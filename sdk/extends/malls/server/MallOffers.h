#pragma once
// The rows both malls' stand-ins offer: an item of a kind with its tasks, in the members the
// clients' records read.
#include <utility>

#include <nlohmann/json.hpp>

namespace reward_server::mall_offers {

// A task of an item, not started.
inline nlohmann::json Task(const char* code, const char* title, int levels) {
    return {{"amount", 0}, {"gameCode", code}, {"title", title}, {"levels", levels}, {"currentLevel", 0}, {"taked", 0}};
}

// An item: `type` 1 cash, 2 gift card, 3 goods; its goods id is its id; never redeemed yet.
inline nlohmann::json Item(int id, int type, double amount, int maxTimes, nlohmann::json tasks, const char* title,
                           int resetType = 0, int unCheck = 0) {
    return nlohmann::json{{"id", id},         {"goodsId", id},      {"amount", amount},
                          {"maxWithdrawTimes", maxTimes},           {"withdrawTimes", 0},
                          {"image", ""},      {"type", type},       {"resetType", resetType},
                          {"unCheck", unCheck}, {"tasks", std::move(tasks)}, {"title", title}};
}

}  // namespace reward_server::mall_offers
