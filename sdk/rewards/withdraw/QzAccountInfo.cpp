#include "sdk/rewards/withdraw/QzAccountInfo.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<std::vector<QzAccountInfo>> QzAccountInfo::ListFromJson(const nlohmann::json& data) {
    using JsonFields::Read;
    if (!data.is_array()) return std::nullopt;
    std::vector<QzAccountInfo> list;
    list.reserve(data.size());
    for (const auto& entry : data) {
        if (!entry.is_object()) return std::nullopt;
        QzAccountInfo info;
        const nlohmann::json* exts = nullptr;
        if (!Read(entry, "withdrawType", info.withdrawType) || !JsonFields::ReadObject(entry, "exts", exts))
            return std::nullopt;
        if (exts && (!Read(*exts, "payeeName", info.exts.payeeName) || !Read(*exts, "payeeAccount", info.exts.payeeAccount)))
            return std::nullopt;
        list.push_back(std::move(info));
    }
    return list;
}

}  // namespace Zorvik::Marlo::QzSDK
