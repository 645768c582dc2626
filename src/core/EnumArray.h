#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace evermarch {

/// How many values an enumeration has. They must count up from 0.
template <typename Enum>
inline constexpr std::size_t enumCount = 0;

/// The values of an enumeration, in their order.
template <typename Enum>
constexpr std::array<Enum, enumCount<Enum>> AllValues() {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = static_cast<Enum>(index);
    }
    return values;
}

/// One `T` for each value of an enumeration. Write a table as `PerSlot<int> x{{1, 2, 3, 4}}`.
template <typename Enum, typename T>
struct EnumArray {
    static_assert(enumCount<Enum> > 0, "Say how many values there are beside the enumeration.");

    std::array<T, enumCount<Enum>> values;

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    bool operator==(const EnumArray&) const = default;
};

/// An array of `make(value)` for each value, for elements that have no default.
template <typename Enum, typename Maker>
auto MakeForEach(Maker make) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return EnumArray<Enum, decltype(make(Enum{}))>{{make(static_cast<Enum>(Index))...}};
    }
    (std::make_index_sequence<enumCount<Enum>>{});
}

/// The same for a numbered family: `make(1)` to `make(Count)`.
template <int Count, typename Maker>
auto MakeNumbered(Maker make) {
    return [&]<int... Index>(std::integer_sequence<int, Index...>) {
        return std::array<decltype(make(1)), Count>{make(Index + 1)...};
    }
    (std::make_integer_sequence<int, Count>{});
}

} // namespace evermarch
