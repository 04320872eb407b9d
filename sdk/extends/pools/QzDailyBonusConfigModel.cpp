/*
 * Turns the reward server's JSON into the record that the daily bonus page, model and entrance
 * share. FromJson reads the flat members first, then builds the rank rows and eCPM bands through
 * two local helpers. The result is whole or nothing: one unreadable member, row or band gives
 * nullopt, so callers never see a half-filled record.
 */
#include "sdk/extends/pools/QzDailyBonusConfigModel.h"

#include "foundation/JsonFields.h"
#include "protocol/Pools.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

namespace daily = wire::daily;
using JsonFields::Read;

// An absent member keeps its default, so {} reads as a row with an empty name, rank 0 and amount
// 0; a row that is not an object is refused.
std::optional<QzDailBonusRankModel> RankRow(const nlohmann::json& row) {
    QzDailBonusRankModel out;
    if (!row.is_object() || !Read(row, daily::kDailyBonusTotalAmount, out.dailyBonusTotalAmount) ||
        !Read(row, daily::kName, out.name) || !Read(row, daily::kRank, out.rank))
        return std::nullopt;
    return out;
}

std::optional<QzNewUserEcpmItem> Band(const nlohmann::json& band) {
    QzNewUserEcpmItem out;
    if (!band.is_object() || !Read(band, daily::kMinECPM, out.minECPM) || !Read(band, daily::kMaxECPM, out.maxECPM) ||
        !Read(band, daily::kCanTake, out.canTake) || !Read(band, "id", out.id))
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<QzDailyBonusConfigModel> QzDailyBonusConfigModel::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzDailyBonusConfigModel m;
    bool ok = Read(data, daily::kIsTakeEnvelope, m.isTakeEnvelope) && Read(data, daily::kEnvelopeVideo, m.envelopeVideo) &&
              Read(data, daily::kNewUserEnvelopeAmount, m.newUserEnvelopeAmount) &&
              Read(data, daily::kIsTakeBonus, m.isTakeBonus) && Read(data, daily::kBonusVideo, m.bonusVideo) &&
              Read(data, daily::kDailyBonusAmount, m.dailyBonusAmount) &&
              Read(data, daily::kDailyBonusTotalAmount, m.dailyBonusTotalAmount) &&
              Read(data, daily::kMinWithdrawAmount, m.minWithdrawAmount) && Read(data, daily::kMyRank, m.myRank) &&
              Read(data, daily::kCurTime, m.curTime) && Read(data, daily::kIsLocalZone, m.isLocalZone) &&
              Read(data, daily::kEnvelopeRewardType, m.envelopeRewardType);
    if (!ok) return std::nullopt;
    // An absent or null list leaves rankList empty; any other value that is not an array refuses
    // the record.
    if (auto rows = data.find(daily::kRankList); rows != data.end() && !rows->is_null()) {
        if (!rows->is_array()) return std::nullopt;
        for (const auto& row : *rows) {
            auto read = RankRow(row);
            if (!read) return std::nullopt;
            m.rankList.push_back(std::move(*read));
        }
    }
    if (auto bands = data.find(daily::kEcpmItems); bands != data.end() && !bands->is_null()) {
        if (!bands->is_array()) return std::nullopt;
        // Engages the optional before the loop, which dereferences it; an empty array thus gives
        // an empty list, while an absent or null one leaves nullopt.
        m.ecpmItems.emplace();
        for (const auto& band : *bands) {
            auto read = Band(band);
            if (!read) return std::nullopt;
            m.ecpmItems->push_back(*read);
        }
    }
    return m;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
