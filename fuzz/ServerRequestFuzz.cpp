// The local reward server's reading of a request: the body or advert header as an object, the
// signature check of a header, and an amount in money units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/HeaderSigner.h"
#include "server/MoneyUnits.h"
#include "server/RequestContext.h"

using reward_server::HeaderSigner;
using reward_server::MoneyUnits;
using reward_server::RequestContext;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto object = RequestContext::ReadObject(text);
    if (!object) return 0;
    // What was read is written out again: it must not be too deep for that.
    (void)object->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    static const HeaderSigner signer("fuzz-secret");
    (void)signer.Check(*object, 1'700'000'000);
    for (const auto& [key, value] : object->items()) {
        for (int decimals : {0, 2}) {
            auto units = MoneyUnits::Parse(value, decimals, true);
            if (units && (*units < 0 || *units > MoneyUnits::kMax)) std::abort();
        }
    }
    return 0;
}
