#pragma once
#include <cstdint>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends::NewcomerText {

// `format` with {0} and {1} replaced; an amount in the default number format ("0.5", "12").
std::string Format(const std::string& format, const std::string& first, const std::string& second = {});
std::string Format(const std::string& format, const std::string& first, double amount);
std::string Number(double amount);
// The name of a task kind (game_level, install, ad_num, invite); nullptr for another value.
const char* KindName(int32_t taskType);

}  // namespace Zorvik::Marlo::QzSDKExtends::NewcomerText
