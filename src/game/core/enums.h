#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Counting, naming, looping over and indexing by an enum whose values run 0, 1, 2...
namespace nilo {

template <class... Word>
constexpr auto words(Word... word) {
    return std::array<std::string_view, sizeof...(Word)>{word...};
}

/// Specialise this with one word per value, and an enum gets everything below.
template <class Enum>
inline constexpr auto names_of = nullptr;

template <class Enum>
inline constexpr int count_of = static_cast<int>(names_of<Enum>.size());

template <class Enum>
constexpr int index_of(Enum value) {
    return static_cast<int>(value);
}

template <class Enum>
constexpr std::string_view name_of(Enum value) {
    return names_of<Enum>[static_cast<std::size_t>(value)];
}

/// Nothing for an index that names no value.
template <class Enum>
constexpr std::optional<Enum> from_index(int index) {
    if (index < 0 || index >= count_of<Enum>) return std::nullopt;
    return static_cast<Enum>(index);
}

/// All the values in order: `for (const attribute each : every<attribute>)`.
template <class Enum>
inline constexpr auto every = [] {
    std::array<Enum, count_of<Enum>> values{};
    for (std::size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
    return values;
}();

/// The value `steps` places on, going round from the last to the first.
template <class Enum>
constexpr Enum cycled(Enum from, int steps) {
    constexpr int count = count_of<Enum>;
    return static_cast<Enum>((index_of(from) + steps % count + count) % count);
}

/// An array with one element for each value of an enum.
template <class Enum, class T>
struct by_enum {
    std::array<T, count_of<Enum>> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
    constexpr void fill(const T& value) { values.fill(value); }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    constexpr bool operator==(const by_enum& other) const { return values == other.values; }
};

} // namespace nilo
