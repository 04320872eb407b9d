// The native answer parser over any bytes, as a record answer and as plain fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/platform/NativeReply.h"

using Zorvik::Marlo::Platform::NativeReply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view payload(reinterpret_cast<const char*>(data), size);
    NativeReply record = NativeReply::ReadRecord(payload, 2);
    // A record that was taken can be written back into a field and read again.
    if (record.succeeded()) {
        if (!record.record) std::abort();
        NativeReply again = NativeReply::ReadRecord(NativeReply::Success(NativeReply::JsonField(*record.record)), 1);
        if (!again.succeeded() || *again.record != *record.record) std::abort();
    }
    (void)NativeReply::Read(payload, NativeReply::AnyCount);
    return 0;
}
