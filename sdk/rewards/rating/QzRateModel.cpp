/*
 * Builds the rating configuration from JSON and matches an app version against its comma-separated
 * list.
 */
#include "sdk/rewards/rating/QzRateModel.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
// Returns a view into the caller's text, which must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

bool QzRateModel::AllowsVersion(const std::string& versionCode) const {
    if (versionLimit.empty()) return true;
    std::string_view rest = versionLimit;
    while (true) {
        // For "7, 12" and version "12", the first pass compares "7" and drops "7,", the second
        // trims " 12" and matches. Without a comma the whole rest is compared before the search
        // gives up. Entries match whole, so "1" does not match "12".
        size_t comma = rest.find(',');
        // Spaces around an entry are the editor's, not part of the code.
        if (Trim(rest.substr(0, comma)) == versionCode) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

std::optional<QzRateModel> QzRateModel::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    QzRateModel m;
    using JsonFields::Read;
    // One failed read discards the whole model, so callers never get a half-filled one.
    if (!Read(json, "prdId", m.prdId) || !Read(json, "appleId", m.appleId) || !Read(json, "title", m.title) ||
        !Read(json, "content", m.content) || !Read(json, "versionLimit", m.versionLimit) ||
        !Read(json, "dayLimit", m.dayLimit) || !Read(json, "totalLimit", m.totalLimit) ||
        !Read(json, "status", m.status))
        return std::nullopt;
    return m;
}

}  // namespace Zorvik::Marlo::QzSDK
