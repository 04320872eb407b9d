#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Zorvik::Marlo::QzSDK {

// The virtual card, as the pay server's card reply gives it. Its number, code and expiry are
// personal data: once read they are registered with the log, so no line writes them in clear.
struct QzCreditCardInfo {
    std::string amount;  // balance as display text
    std::string cardNumber;
    std::string cvc;
    std::string expiry;  // a date text
    std::string ppCardId;

    // Total: nullopt unless `data` is an object whose present members are texts.
    static std::optional<QzCreditCardInfo> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDK
