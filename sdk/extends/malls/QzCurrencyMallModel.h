#pragma once
#include <functional>
#include <optional>

#include "engine/ui/Event.h"
#include "protocol/Malls.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/score/QzWithdrawPage.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The currency mall: the game-coin balance and its rates (kept by the custom coin model of
// the rewards, read and written here), the page record for that balance and the mall's
// sign-in. Reset with the statics; the balance and the rates live in storage.
class QzCurrencyMallModel : public ViewModel<QzCurrencyMallModel, QzWithdrawPage> {
public:
    static constexpr const char* kPagePath = wire::kCurrencyMallRoute;

    // The balance; a write tells scoreSyncListener the balance times GameCoinShowRate (also
    // when it does not change). A balance that is not finite is refused.
    static double GameCoin();
    static void SetGameCoin(double value);
    // Game coins per exchange unit: a constant (nothing writes it).
    static double GameCoinRate();
    static double GameCoinShowRate();
    static void SetGameCoinShowRate(double value);
    // The shared game level of the score state.
    static int32_t GameLevel();
    static void SetGameLevel(int32_t level);
    static engine::ui::Event<double>& scoreSyncListener();

    void Show(Listener listener) override;
    void Show(int32_t level);
    static void SetGameInfo(int32_t level);
    // The page record for the balance in exchange units; its cash value and unit count are the
    // local ones (0 cash with no positive exchange).
    void ReqStar(Callback success, Callback fail) override;
    // POST {gameCoin, gameLevel}; `finish(nullopt)` on a refusal or no reply.
    void ReqCustomWithdrawInfo(double gameCoin, int32_t gameLevel,
                               std::function<void(std::optional<QzWithdrawPage>)> finish);
    // The mall's sign-in; `success` only when the server answered it.
    void Sign(std::function<void(int32_t day, bool signResult)> success);

    // The cash value of `units` exchange units: 0 unless exchange is above 0.
    static double CashOf(double units, double exchange);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
