#include "sdk/core/startup/DoubleExtensions.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

// Up to `decimals` decimals, trailing zeros dropped ("1.5", "2", "0.009").
std::string Trimmed(double value, int decimals, char point = '.') {
    std::string s = fmt::format("{:.{}f}", value, decimals);
    if (auto dot = s.find('.'); dot != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        else s[dot] = point;
    }
    if (s == "-0") s = "0";
    return s;
}

// Whole number with '.' group separators ("12.345.678").
std::string Grouped(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), '.');
        out.insert(out.begin(), *it);
        ++count;
    }
    return n < 0 ? "-" + out : out;
}

// Exactly `decimals` decimals ("0.50", "1.00"): every tier shows its cents, so amounts line up.
std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

struct Tier {
    double from;
    double divisor;
    const char* suffix;
};

constexpr std::array<Tier, 6> kTiers = {{{1e3, 1e3, "K"},
                                         {1e6, 1e6, "M"},
                                         {1e9, 1e9, "B"},
                                         {1e12, 1e12, "T"},
                                         {1e15, 1e15, "P"},
                                         {1e18, 1e18, "E"}}};

}  // namespace

double DoubleExtensions::Cut(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    double v = x * scale;
    double tolerance = 1e-9 * std::max(1.0, std::fabs(v));
    double cut = v >= 0 ? std::floor(v + tolerance) : std::ceil(v - tolerance);
    return cut / scale;
}

std::string DoubleExtensions::ToCashString(double amount) {
    const auto& login = FrameConst::loginInfo;
    if (!login) return ToCurrencyString(amount, false);
    return login->accountDto.symbol + ToCurrencyString(amount, true);
}

std::string DoubleExtensions::ToCurrencyString(double amount, bool isAdjust) {
    if (isAdjust && FrameConst::loginInfo && FrameConst::loginInfo->accountDto.currency == kIdrCurrency)
        return ToIDRString(amount);
    if (!(amount >= 0.001)) return Trimmed(amount, 0);  // NaN lands here too
    if (amount < 0.01) return Fixed(Cut(amount, 3), 3);
    if (amount < 1000) return Fixed(Cut(amount, 2), 2);
    for (size_t i = kTiers.size(); i-- > 0;) {
        if (amount < kTiers[i].from) continue;
        double scaled = amount / kTiers[i].divisor;
        bool last = i + 1 == kTiers.size();
        return Fixed(last ? scaled : Cut(scaled, 2), 2) + kTiers[i].suffix;
    }
    return Fixed(amount, 2);
}

std::string DoubleExtensions::ToIDRString(double amount) {
    if (!(amount >= 1)) return Trimmed(amount, 0);
    if (amount < 1e6) return Grouped(static_cast<int64_t>(amount));
    if (amount < 1e9) return Trimmed(Cut(amount / 1e6, 2), 2, ',') + "Jt";
    return Trimmed(Cut(amount / 1e9, 2), 2, ',') + "M";
}

std::optional<double> DoubleExtensions::TryParseToDouble(std::string_view amount) {
    std::string clean;
    for (char c : amount)
        if (c != ',' && c != ' ') clean += c;
    if (clean.empty()) return std::nullopt;
    double value = 0;
    const char* begin = clean.data();
    if (*begin == '+') ++begin;
    auto r = std::from_chars(begin, clean.data() + clean.size(), value);
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double DoubleExtensions::ParseToDouble(std::string_view amount) { return TryParseToDouble(amount).value_or(0.0); }

}  // namespace Zorvik::Marlo::QzSDK
