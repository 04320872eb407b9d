/*
 * Reads the card reply's JSON into a record, treating absent members as empty and a member of the
 * wrong type as no card at all.
 */
#include "sdk/rewards/card/QzCreditCardInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<QzCreditCardInfo> QzCreditCardInfo::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    QzCreditCardInfo card;
    struct Member {
        const char* key;
        std::string* out;
    };
    for (const Member& m : {Member{"amount", &card.amount}, Member{"cardNumber", &card.cardNumber},
                            Member{"cvc", &card.cvc}, Member{"expiry", &card.expiry},
                            Member{"ppCardId", &card.ppCardId}}) {
        auto it = data.find(m.key);
        // An empty object therefore gives a card with five empty texts.
        if (it == data.end() || it->is_null()) continue;
        // An amount sent as the number 12.5 instead of a text rejects the whole card.
        if (!it->is_string()) return std::nullopt;
        *m.out = it->get<std::string>();
    }
    for (const std::string* secret : {&card.cardNumber, &card.cvc, &card.expiry})
        if (!secret->empty()) engine::Log::RegisterSecret(*secret);
    return card;
}

}  // namespace Zorvik::Marlo::QzSDK
