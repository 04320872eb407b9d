#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace reward_server {

// Exact money: every balance and amount is a whole count of its system's smallest unit (a coin;
// a cent of cash), held in 64 bits. On the wire an amount is units / 10^decimals.
class MoneyUnits {
public:
    // The largest amount and balance, in units: 10^15, so every value is exact in the client's
    // doubles as well.
    static constexpr int64_t kMax = 1'000'000'000'000'000;
    // Coins are whole; cash (the advert rebate's bonus) counts in cents.
    static constexpr int kCoinDecimals = 0;
    static constexpr int kCashDecimals = 2;

    // An amount given as a JSON number or a decimal text ("12.5", '.' point) in units of
    // 10^-decimals (decimals 0-6): nullopt when it is not a whole number of units, is negative
    // (or 0, unless allowZero), or is above maxUnits.
    static std::optional<int64_t> Parse(const nlohmann::json& value, int decimals, bool allowZero = false,
                                        int64_t maxUnits = kMax);
    // The wire number: an integer when decimals is 0, else the nearest double.
    static nlohmann::json ToJson(int64_t units, int decimals);
    // Decimal text with at least minPlaces digits after the point ("12.00", "0.05").
    static std::string ToText(int64_t units, int decimals, int minPlaces = 0);
};

}  // namespace reward_server
