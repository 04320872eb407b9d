#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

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

constexpr const char* adCallbackTypeName(adCallbackType type) {
    switch (type) {
        case adCallbackType::loadShow: return "loadShow";
        case adCallbackType::loadFail: return "loadFail";
        case adCallbackType::close: return "close";
        case adCallbackType::click: return "click";
        case adCallbackType::willShow: return "willShow";
        case adCallbackType::willShowFail: return "willShowFail";
        case adCallbackType::playFinish: return "playFinish";
        case adCallbackType::rewardFinish: return "rewardFinish";
    }
    return "";
}

// A value's exact name, or its decimal number; nothing for any other text.
inline std::optional<adCallbackType> ParseAdCallbackType(std::string_view text) {
    for (int32_t v = 0; v <= 7; ++v)
        if (text == adCallbackTypeName(static_cast<adCallbackType>(v))) return static_cast<adCallbackType>(v);
    int32_t number = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty() && number >= 0 && number <= 7)
        return static_cast<adCallbackType>(number);
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
