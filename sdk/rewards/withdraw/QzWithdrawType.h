#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "protocol/Withdraw.h"

namespace Zorvik::Marlo::QzSDK {

// The source of a withdrawal. Requests carry the value's name, never the number.
enum class QzWithdrawType : int32_t {
    invitation = 0,
    daily_task = 1,
    new_user_envelope = 2,
    ad_rebate = 3,
    bonus_pool = 4,
    newcomer_task = 5,
    daily_bonus = 6,
    old_invited = 7,
    new_lucky_wheel = 8,
    coin_wall = 9,
    custom_withdraw = 10,
};

// The wire's names, in the order of the values.
inline constexpr auto kQzWithdrawTypeNames = engine::MakeEnumNames<QzWithdrawType>(wire::withdraw::kSourceNames);

constexpr std::string_view QzWithdrawTypeName(QzWithdrawType type) { return kQzWithdrawTypeNames.Name(type); }
constexpr std::optional<QzWithdrawType> ParseQzWithdrawType(std::string_view name) {
    return kQzWithdrawTypeNames.Parse(name);
}

}  // namespace Zorvik::Marlo::QzSDK
