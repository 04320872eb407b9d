#include "sdk/rewards/withdraw/VyData_WithdrawInfo.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

std::optional<std::vector<VyData_WithdrawInfo>> VyData_WithdrawInfo::ListFromJson(const nlohmann::json& data) {
    using JsonFields::Read;
    if (!data.is_array()) return std::nullopt;
    std::vector<VyData_WithdrawInfo> list;
    list.reserve(data.size());
    for (const auto& g : data) {
        if (!g.is_object()) return std::nullopt;
        VyData_WithdrawInfo group;
        bool ok = Read(g, "businessCode", group.businessCode) &&
                  JsonFields::ReadList(g, "amounts", group.amounts, [](const nlohmann::json& a, WithdrawAmount& out) {
                      return Read(a, "amount", out.amount) && Read(a, "id", out.id) && Read(a, "status", out.status);
                  });
        if (!ok) return std::nullopt;
        list.push_back(std::move(group));
    }
    return list;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
