#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// The rating configuration of the common server (reply data of the rating path).
struct QzRateModel {
    std::string prdId;
    std::string appleId;
    std::string title;
    std::string content;
    // Comma-separated app version codes that may be asked; empty: every version.
    std::string versionLimit;
    // -1: no limit. An absent limit reads 0, so an incomplete configuration never shows the page.
    int32_t dayLimit = 0;
    int32_t totalLimit = 0;
    int32_t status = 0;  // 1: rating on

    bool isOn() const { return status == 1; }
    // Whether the app's version code (as text) may be asked.
    bool AllowsVersion(const std::string& versionCode) const;

    // Total: nullopt when the data is not an object or a member has the wrong type.
    static std::optional<QzRateModel> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK
