#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Zorvik::Marlo::QzSDK {

// The events of one advert, as the native layer names them.
enum class adCallbackType : int32_t {
    loadShow = 0,
    loadFail = 1,
    close = 2,
    click = 3,
    willShow = 4,
    willShowFail = 5,
    playFinish = 6,
    rewardFinish = 7,
};

inline constexpr auto kAdCallbackTypeNames = engine::MakeEnumNames<adCallbackType>({
    "loadShow", "loadFail", "close", "click", "willShow", "willShowFail", "playFinish", "rewardFinish"});

constexpr std::string_view adCallbackTypeName(adCallbackType type) { return kAdCallbackTypeNames.Name(type); }

// A value's exact name, or its decimal number; nothing for any other text.
inline std::optional<adCallbackType> ParseAdCallbackType(std::string_view text) {
    if (auto named = kAdCallbackTypeNames.Parse(text)) return named;
    uint32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty() && number < kAdCallbackTypeNames.size())
        return static_cast<adCallbackType>(number);
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
