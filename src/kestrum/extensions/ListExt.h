// List helpers: the shuffle every random arrangement goes through, and element comparisons.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::ListExt {

// Fisher-Yates from the back: k = Next(n), n -= 1, exchange k and n. Lists of fewer than two
// elements draw nothing.
template <typename T>
void Shuffle(std::vector<T>& list, Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = random.Next(n);
        --n;
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

template <typename T>
void Shuffle(std::vector<T>& list) {
    Random random = MathExtensions::GetRandom();
    Shuffle(list, random);
}

template <typename T>
void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
    using std::swap;
    swap(list[indexA], list[indexB]);
}

template <typename T>
bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return list1 == list2;
}

// Every element of list2 occurs in list1; with shouldSameSize the counts must match as well.
template <typename T>
bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
    if (shouldSameSize && list1.size() != list2.size()) return false;
    return std::all_of(list2.begin(), list2.end(), [&list1](const T& element) {
        return std::find(list1.begin(), list1.end(), element) != list1.end();
    });
}

// The first present element of a list of pointers or optionals, or an empty one.
template <typename T>
    requires(!std::is_arithmetic_v<T> && std::is_default_constructible_v<T> &&
             requires(const T& element) { static_cast<bool>(element); })
T GetNullable(const std::vector<T>& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const T& element) { return static_cast<bool>(element); });
    return found != list.end() ? *found : T{};
}

}  // namespace Kestrum::ListExt
