// The reply envelope reader over any bytes: never a crash, and a reply it takes is one the JSON
// library reads too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ReplyEnvelope head = ReplyEnvelope::ReadHead(text);
    ReplyEnvelope full = ReplyEnvelope::Read(text);
    if (full.wellFormed && !JsonFields::Parse(text)) std::abort();
    if (full.wellFormed && !head.wellFormed) std::abort();
    (void)ReplyEnvelope::MessageOf(text);
    return 0;
}
