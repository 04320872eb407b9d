#include "server/MoneyUnits.h"

#include <algorithm>
#include <cmath>

namespace reward_server {

namespace {

int64_t Scale(int decimals) {
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

// Plain decimal digits with an optional fraction, exactly; no sign, exponent or spaces.
std::optional<int64_t> ParseText(const std::string& text, int decimals) {
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty() || (point != std::string::npos && fraction.empty())) return std::nullopt;
    auto digits = [](const std::string& s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    // Digits past the unit must all be zero: "1.50" is 150 cents, "1.505" is no whole cent.
    for (size_t i = decimals; i < fraction.size(); ++i)
        if (fraction[i] != '0') return std::nullopt;
    fraction.resize(decimals, '0');
    std::string all = whole + fraction;
    size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    all = all.substr(first);
    if (all.size() > 18) return std::nullopt;  // above every limit, and 18 digits fit 64 bits
    return std::stoll(all);
}

}  // namespace

std::optional<int64_t> MoneyUnits::Parse(const nlohmann::json& value, int decimals, bool allowZero,
                                         int64_t maxUnits) {
    if (decimals < 0 || decimals > 6) return std::nullopt;
    const int64_t scale = Scale(decimals);
    std::optional<int64_t> units;
    if (value.is_number_unsigned()) {
        uint64_t n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(maxUnits / scale)) units = static_cast<int64_t>(n) * scale;
        else return std::nullopt;
    } else if (value.is_number_integer()) {
        int64_t n = value.get<int64_t>();
        if (n < 0 || n > maxUnits / scale) return std::nullopt;
        units = n * scale;
    } else if (value.is_number_float()) {
        double x = value.get<double>();
        if (!std::isfinite(x) || x < 0 || x > static_cast<double>(maxUnits) / static_cast<double>(scale))
            return std::nullopt;
        // Whole units only: the number must be exactly the double nearest to n / 10^decimals,
        // so 0.5 coin, 1e-9 and 5e-324 are refused rather than rounded.
        double scaled = std::nearbyint(x * static_cast<double>(scale));
        int64_t n = static_cast<int64_t>(scaled);
        if (static_cast<double>(n) / static_cast<double>(scale) != x) return std::nullopt;
        units = n;
    } else if (value.is_string()) {
        units = ParseText(value.get_ref<const std::string&>(), decimals);
    }
    if (!units || *units < 0 || *units > maxUnits || (*units == 0 && !allowZero)) return std::nullopt;
    return units;
}

nlohmann::json MoneyUnits::ToJson(int64_t units, int decimals) {
    if (decimals <= 0) return units;
    return static_cast<double>(units) / static_cast<double>(Scale(decimals));
}

std::string MoneyUnits::ToText(int64_t units, int decimals, int minPlaces) {
    const uint64_t scale = static_cast<uint64_t>(Scale(std::max(decimals, 0)));
    uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string fraction = std::to_string(magnitude % scale);
    fraction = decimals > 0 ? std::string(decimals - fraction.size(), '0') + fraction : std::string();
    size_t places = static_cast<size_t>(std::max(minPlaces, 0));
    while (fraction.size() > places && fraction.back() == '0') fraction.pop_back();
    if (fraction.size() < places) fraction.append(places - fraction.size(), '0');
    std::string out = (units < 0 ? "-" : "") + std::to_string(magnitude / scale);
    return fraction.empty() ? out : out + "." + fraction;
}

}  // namespace reward_server
