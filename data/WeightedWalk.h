#pragma once
// The weighted draw every configured percentage table uses: r = Random(0, 100), then walk the weights in
// list order; the first weight that exceeds what is left of r wins, otherwise it is subtracted and the
// walk goes on. When the weights add up to less than 100 (or r survives them all) the caller's fallback
// decides, which is why the index is optional.
#include <cstdint>
#include <optional>

#include "core/Random.h"

// The walk for a given r (0 to 99): the index chosen, nullopt when none is.
template <class Range, class WeightOf>
std::optional<int> WeightedIndexAt(std::int64_t r, const Range& entries, WeightOf&& weightOf) {
    int index = 0;
    for (const auto& entry : entries) {
        const std::int64_t weight = weightOf(entry);
        if (r < weight) return index;
        r -= weight;
        ++index;
    }
    return std::nullopt;
}

// One draw and its walk.
template <class Range, class WeightOf>
std::optional<int> WeightedWalk(const Range& entries, WeightOf&& weightOf) {
    return WeightedIndexAt(Random::Range(0, 100), entries, weightOf);
}

template <class Range>
std::optional<int> WeightedWalk(const Range& weights) {
    return WeightedWalk(weights, [](auto w) { return w; });
}
