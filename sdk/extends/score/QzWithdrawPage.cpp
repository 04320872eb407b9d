/*
 * Reads a mall's page reply into a record, working down from the page to its items and from each
 * item to its tasks. The readers share one rule: each answers false at the first member that
 * fails, and FromJson turns that into nullopt for the whole page.
 */
#include "sdk/extends/score/QzWithdrawPage.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using JsonFields::Read;

bool ReadTask(const nlohmann::json& t, Tasks& out) {
    return Read(t, "amount", out.amount) && Read(t, "gameCode", out.gameCode) && Read(t, "title", out.title) &&
           Read(t, "levels", out.levels) && Read(t, "currentLevel", out.currentLevel) && Read(t, "taked", out.taked);
}

// The tasks go through ReadTask, so one task with a wrongly typed member fails its item, and with
// it the page.
bool ReadItem(const nlohmann::json& i, WithdrawItems& out) {
    return Read(i, "id", out.id) && Read(i, "goodsId", out.goodsId) && Read(i, "amount", out.amount) &&
           Read(i, "maxWithdrawTimes", out.maxWithdrawTimes) && Read(i, "withdrawTimes", out.withdrawTimes) &&
           Read(i, "image", out.image) && Read(i, "type", out.type) && Read(i, "resetType", out.resetType) &&
           Read(i, "unCheck", out.unCheck) && JsonFields::ReadList(i, "tasks", out.tasks, ReadTask) &&
           Read(i, "title", out.title);
}

}  // namespace

std::optional<QzWithdrawPage> QzWithdrawPage::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzWithdrawPage page;
    // The && chain stops at the first failure; the half-filled local page is then dropped and
    // never reaches the caller.
    bool ok = Read(data, "amount", page.amount) && Read(data, "coin", page.coin) && Read(data, "sign", page.sign) &&
              JsonFields::ReadList(data, "withdrawItems", page.withdrawItems, ReadItem) &&
              Read(data, "withdrawType", page.withdrawType) && Read(data, "withdrawTypeIcon", page.withdrawTypeIcon) &&
              Read(data, "rate", page.rate) && Read(data, "exchange", page.exchange);
    if (!ok) return std::nullopt;
    return page;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
