/*
 * Turns the player's game-coin balance into exchange units and cash, and fetches the page record
 * that the mall view reads. Show passes the entrance check, then ReqStar posts the balance in
 * units with the game level, overwrites the reply's amount and coin with local figures, stores it
 * in commonData and opens the view. The balance, rates and level are forwarded to CustomCoinModel
 * and UserScoreInfo, so no second copy is kept here. Sign-in is handed on to the points mall
 * model.
 */
#include "sdk/extends/malls/QzCurrencyMallModel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/coins/CustomCoinModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using QzSDK::CustomCoinModel;

constexpr const char* kLogPrefix = "[QzCurrencyMallModel] ";

}  // namespace

double QzCurrencyMallModel::GameCoin() { return CustomCoinModel::GameCoin(); }
void QzCurrencyMallModel::SetGameCoin(double value) { CustomCoinModel::SetGameCoin(value); }
double QzCurrencyMallModel::GameCoinRate() { return CustomCoinModel::kGameCoinRate; }
double QzCurrencyMallModel::GameCoinShowRate() { return CustomCoinModel::GameCoinShowRate(); }
void QzCurrencyMallModel::SetGameCoinShowRate(double value) { CustomCoinModel::SetGameCoinShowRate(value); }
int32_t QzCurrencyMallModel::GameLevel() { return UserScoreInfo::GameLevel(); }
void QzCurrencyMallModel::SetGameLevel(int32_t level) { UserScoreInfo::SetGameLevel(level); }
engine::ui::Event<double>& QzCurrencyMallModel::scoreSyncListener() { return CustomCoinModel::gameCoinListener(); }

// Exchange is the cash paid for one unit: 50 units at 0.1 give 5.
double QzCurrencyMallModel::CashOf(double units, double exchange) {
    // A record without a positive exchange has no cash value (and the mall cannot price coins).
    if (!(exchange > 0) || !std::isfinite(exchange)) return 0;
    // Two finite factors can still overflow to infinity, and a NaN count would pass through, so
    // the product is checked as well.
    double cash = units * exchange;
    return std::isfinite(cash) ? cash : 0;
}

void QzCurrencyMallModel::Show(Listener caller) {
    // A refused entrance and a page that is already open end the same way: the caller gets OnFail
    // with a blank message, and neither the held listener nor the scene type is touched.
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::CurrencyMall) || ViewIsShow(ExtendsSceneType::CurrencyMall)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::CurrencyMall;
    ReqStar([] { Instance().ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzCurrencyMallModel::Show(int32_t level) {
    SetGameLevel(level);
    Show(Listener());
}

void QzCurrencyMallModel::SetGameInfo(int32_t level) { SetGameLevel(level); }

void QzCurrencyMallModel::ReqStar(Callback success, Callback fail) {
    ShowLoading();
    // With a rate of 100, a balance of 2500 coins is sent as 25 units. The lambda keeps this
    // figure, so the amount and coin stored later match what the server was asked about, even if
    // the balance moves meanwhile.
    double units = GameCoin() / GameCoinRate();
    ReqCustomWithdrawInfo(units, GameLevel(), [units, success, fail](std::optional<QzWithdrawPage> page) {
        HideLoading();
        if (!page) {
            if (fail) fail();
            return;
        }
        QzCurrencyMallModel& self = Instance();
        // The exchange must be read from the page before the move into commonData.
        page->amount = CashOf(units, page->exchange);
        page->coin = units;
        self.commonData = std::move(*page);
        if (success) success();
    });
}

void QzCurrencyMallModel::ReqCustomWithdrawInfo(double gameCoin, int32_t gameLevel,
                                                std::function<void(std::optional<QzWithdrawPage>)> finish) {
    auto onReply = [finish](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}page record refused: {}", kLogPrefix, envelope.message);
            if (finish) finish(std::nullopt);
            return;
        }
        std::optional<QzWithdrawPage> page = QzWithdrawPage::FromJson(envelope.data);
        if (!page) engine::Log::Info("{}page record unreadable", kLogPrefix);
        if (finish) finish(std::move(page));
    };
    auto onFail = [finish](const std::string& error) {
        engine::Log::Info("{}page record request failed: {}", kLogPrefix, error);
        if (finish) finish(std::nullopt);
    };
    // The two members are the body itself.
    std::string body =
        nlohmann::json{{wire::currency::kGameCoin, gameCoin}, {wire::currency::kGameLevel, gameLevel}}.dump();
    std::string url = QzSDK::FrameConst::ServerHost() + kPagePath;
    // When the request cannot be started, onFail is called directly, so finish still runs and
    // ReqStar can take its loading display down.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), std::move(body), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzCurrencyMallModel::Sign(std::function<void(int32_t day, bool signResult)> success) {
    // The points mall's sign-in: one route, one reply record.
    QzPointsMallModel::Instance().Sign(std::move(success));
}

}  // namespace Zorvik::Marlo::QzSDKExtends
