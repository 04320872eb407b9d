/*
 * Looks up currency and symbol by a linear scan of a constant table, and brings outside text into
 * the two-letter upper-case form which that scan compares against.
 */
#include "server/CountryTable.h"

#include <cctype>

namespace reward_server {

namespace {
struct Row {
    const char* country;
    const char* currency;
    const char* symbol;
};
const Row kRows[] = {
    {"ID", "IDR", "Rp"}, {"TH", "THB", "\u0E3F"}, {"VN", "VND", "\u20AB"}, {"BR", "BRL", "R$"},
    {"MX", "MXN", "$"},  {"CO", "COP", "$"},       {"AR", "ARS", "$"},       {"US", "USD", "$"},
    {"MY", "MYR", "RM"}, {"RU", "RUB", "\u20BD"}, {"KR", "KRW", "\u20A9"}, {"JP", "JPY", "\u00A5"},
    {"PH", "PHP", "\u20B1"}, {"NG", "NGN", "\u20A6"}, {"IN", "INR", "\u20B9"},
};
}  // namespace

CurrencyInfo CountryTable::CurrencyFor(const std::string& countryCode) {
    // The match is exact: "ID" gives IDR, while "id" falls through to USD.
    for (const Row& r : kRows)
        if (countryCode == r.country) return {r.currency, r.symbol};
    return {"USD", "$"};
}

std::string CountryTable::Normalize(const std::string& text) {
    if (text.size() != 2) return {};
    std::string out;
    for (unsigned char c : text) {
        // The range test keeps a locale's accented letters out.
        if (c >= 128 || !std::isalpha(c)) return {};
        out.push_back(static_cast<char>(std::toupper(c)));
    }
    return out;
}

}  // namespace reward_server
