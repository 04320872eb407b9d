#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/ui/Event.h"
#include "protocol/Coins.h"

namespace Zorvik::Marlo::QzSDK {

// The currency mall's game coin, kept by the reward server (routes in protocol/Coins.h). Both requests answer `finish`
// (which must be given) exactly once: with the amount, or with 0 after any failure. Callers
// apply only amounts above 0; each kind of failure (refusal, unreadable reply, missing value,
// failed request) has its own log line, so a 0 that hides a fault can be told from a real 0.
//
// The mall's display rate and balance are stored here as invariant decimal text in
// preferences; the currency mall reads and writes them through these operations.
class CustomCoinModel {
public:
    using Finish = std::function<void(double)>;

    // Protocol texts: paths on the main server, reply keys.
    static constexpr const char* kTotalPath = wire::kGameCoinTotalRoute;
    static constexpr const char* kAddPath = wire::kGameCoinAddRoute;
    // The same keys as the advert rebate's reply.
    static constexpr const char* kCoinsKey = wire::gamecoin::kCoins;
    static constexpr const char* kAddCoinKey = wire::gamecoin::kAddCoin;
    static constexpr const char* kShowRateKey = wire::gamecoin::kShowRate;
    // Storage keys.
    static constexpr const char* kShowRateStoreKey = "qz_game_coin_show_rate";
    static constexpr const char* kGameCoinStoreKey = "qz_game_coin";

    // POST, blank body: the balance; a display rate above 0 in the reply is stored.
    static void ReqTotalCoin(Finish finish);
    // POST, blank body: adds game coins on the server; stores the reply's balance and answers
    // the coins added times the stored display rate.
    static void ReqAddCoin(Finish finish);

    // Game coins per exchange unit; nothing changes it. The display rate starts at it.
    static constexpr double kGameCoinRate = 1.0;
    // The game coin's display rate (kGameCoinRate until a total reply brings one above 0).
    static double GameCoinShowRate();
    static void SetGameCoinShowRate(double rate);
    // The game-coin balance last stored.
    static double GameCoin();
    // Tells gameCoinListener the balance times the display rate, then stores the balance; a
    // balance that is not finite is refused (logged, nothing told, the old one kept).
    static void SetGameCoin(double balance);
    // The mall's score listener (the balance's display value).
    static engine::ui::Event<double>& gameCoinListener();

    // A value sent as a JSON number or as a decimal text ('.' point, ',' groups allowed).
    static std::optional<double> ReadAmount(const nlohmann::json& data, const char* key);
    // An int32 sent as a JSON integer or as integer text.
    static std::optional<int32_t> ReadRate(const nlohmann::json& data, const char* key);

private:
    static void Send(const char* path, const char* operation,
                     std::function<std::optional<double>(const nlohmann::json& data)> onData, Finish finish);
};

}  // namespace Zorvik::Marlo::QzSDK
