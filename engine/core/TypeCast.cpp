/*
 * Adds entries to the table that TypeCast reads without a lock; a mutex makes writers take turns,
 * and a full table drops the entry.
 */
#include "engine/core/TypeCast.h"

#include <mutex>

namespace engine::detail {

namespace {
std::mutex& AddLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
    std::lock_guard hold(AddLock());
    for (size_t i = Home(type), n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
        const std::type_info* at = slots[i].type.load(std::memory_order_relaxed);
        if (at == type) return;  // another thread was first
        if (!at) {
            slots[i].offset = offset;
            // Stored last: the release pairs with Find's acquire, so a reader seeing the type sees
            // its offset.
            slots[i].type.store(type, std::memory_order_release);
            return;
        }
    }
}

}  // namespace engine::detail
