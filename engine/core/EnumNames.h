#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// The names of an enumeration whose values run 0, 1, 2, ...: one array indexed by value. A new
// value is its enumerator and its name in the table; nothing else keeps the count.
//
//     enum class Fruit : int32_t { Apple = 0, Pear = 1 };
//     inline constexpr auto kFruitNames = engine::MakeEnumNames<Fruit>({"Apple", "Pear"});
//     kFruitNames.Name(Fruit::Pear) == "Pear";  kFruitNames.Parse("Apple") == Fruit::Apple;
template <typename E, size_t N>
struct EnumNames {
    static_assert(std::is_enum_v<E>);
    std::array<std::string_view, N> names;

    static constexpr size_t size() { return N; }
    // The value's name; empty for a value outside the table.
    constexpr std::string_view Name(E value) const {
        auto i = static_cast<std::underlying_type_t<E>>(value);
        if (i < 0 || static_cast<size_t>(i) >= N) return {};
        return names[static_cast<size_t>(i)];
    }
    // The value of an exact name (case counts); nothing for any other text.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
    // Every value, in order.
    constexpr std::array<E, N> Values() const {
        std::array<E, N> values{};
        for (size_t i = 0; i < N; ++i) values[i] = static_cast<E>(i);
        return values;
    }
};

namespace detail {
// Not constexpr: reaching it while a table is made at compile time stops the build.
inline void EnumNameEmptyOrRepeated() {}
}  // namespace detail

// The table of `names`, value i named names[i]. Made as a constexpr variable, an empty or repeated
// name does not compile (a name must lead back to one value).
template <typename E, size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const std::array<std::string_view, N>& names) {
    EnumNames<E, N> table{};
    for (size_t i = 0; i < N; ++i) {
        if (names[i].empty()) detail::EnumNameEmptyOrRepeated();
        for (size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) detail::EnumNameEmptyOrRepeated();
        table.names[i] = names[i];
    }
    return table;
}

template <typename E, size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const std::string_view (&names)[N]) {
    return MakeEnumNames<E, N>(std::to_array(names));
}

}  // namespace engine
