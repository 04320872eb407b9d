#pragma once
#include <string>

namespace reward_server {

struct CurrencyInfo {
    std::string currency;
    std::string symbol;
};

// Account currency by country code (upper case); USD for a country not in the table.
class CountryTable {
public:
    static CurrencyInfo CurrencyFor(const std::string& countryCode);
    // Two ASCII letters, upper-cased; empty when the text is not a country code.
    static std::string Normalize(const std::string& text);
    static constexpr const char* kDefaultCountry = "US";
};

}  // namespace reward_server
