#pragma once
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
// Where a cast's target lies in objects of each dynamic type seen: its offset from the start
// of the whole object, or kNotOne. Slots are filled once, never changed or emptied, so a
// reader needs no lock; a full table leaves the rest to dynamic_cast.
struct CastTable {
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    static constexpr size_t kSlots = 128;
    struct Slot {
        std::atomic<const std::type_info*> type{nullptr};  // published after `offset`
        std::ptrdiff_t offset = 0;
    };
    Slot slots[kSlots];

    static size_t Home(const std::type_info* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 57);
    }
    // The slot of `type`, or null when it has none yet.
    const Slot* Find(const std::type_info* type) const {
        for (size_t i = Home(type), n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
            const std::type_info* at = slots[i].type.load(std::memory_order_acquire);
            if (at == type) return &slots[i];
            if (!at) return nullptr;
        }
        return nullptr;
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);
};
}  // namespace detail

// dynamic_cast<T*>(p), remembered per dynamic type: the first cast from an object of a type
// finds whether and where its T lies, later casts from objects of that type look it up. A
// dynamic_cast compares type names letter by letter up the class tree on each miss, which
// component look-ups over a large page pay thousands of times a frame. `From` is polymorphic
// and appears once in every class derived from it (Component, Object).
template <typename T, typename From>
T* TypeCast(From* p) {
    static_assert(std::is_polymorphic_v<From>, "TypeCast needs a polymorphic source");
    if constexpr (std::is_base_of_v<T, From>) {
        return p;
    } else {
        if (!p) return nullptr;
        static detail::CastTable table;
        const std::type_info* type = &typeid(*p);
        const auto whole = reinterpret_cast<uintptr_t>(dynamic_cast<const volatile void*>(p));
        if (const auto* slot = table.Find(type))
            return slot->offset == detail::CastTable::kNotOne
                       ? nullptr
                       : reinterpret_cast<T*>(whole + static_cast<uintptr_t>(slot->offset));
        T* cast = dynamic_cast<T*>(p);
        table.Add(type, cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<uintptr_t>(cast) - whole)
                             : detail::CastTable::kNotOne);
        return cast;
    }
}

}  // namespace engine
