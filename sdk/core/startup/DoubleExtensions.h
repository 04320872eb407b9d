#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Zorvik::Marlo::QzSDK {

// Short display texts for coin and cash amounts: two decimals up to 1,000 and in each thousands
// tier ("0.50", "1.50K"), three for small amounts ("0.009"), all cut (not rounded); a bare "0"
// below 0.001; the IDR style for IDR accounts. Separators
// are fixed ('.' decimal; IDR: ',' decimal and '.' groups), never the device's locale.
class DoubleExtensions {
public:
    static constexpr const char* kIdrCurrency = "IDR";

    // isAdjust: use the IDR style when the logged-in account's currency is IDR.
    static std::string ToCurrencyString(double amount, bool isAdjust);
    static std::string ToIDRString(double amount);
    // A cash amount as the player reads it: the account currency's symbol, then the amount in
    // ToCurrencyString's adjusted form (before login: the amount alone). Coins have no symbol.
    static std::string ToCashString(double amount);

    // Server amount texts: '.' decimal point, ',' group separators allowed. 0 when unreadable.
    static double ParseToDouble(std::string_view amount);
    static std::optional<double> TryParseToDouble(std::string_view amount);

    // x cut toward zero to n decimals. Amounts such as 0.29 are not exact in binary, so the cut
    // allows a relative hair of tolerance (0.29 stays 0.29, not 0.28).
    static double Cut(double x, int decimals);
};

}  // namespace Zorvik::Marlo::QzSDK
