/*
 * Pairs an optional rumor configuration with two integers; a default record holds no rumor and
 * zeros, and VisitFields names all three to a visitor.
 */
#pragma once
// The current rumor and where it stands.
#include <cstdint>
#include <optional>

#include "data/Config.h"

struct RumorData {
    std::optional<RumorConfig> Rumor;
    std::int32_t Index = 0;
    std::int32_t RemainTime = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Rumor", s.Rumor);
        v("Index", s.Index);
        v("RemainTime", s.RemainTime);
    }
    bool operator==(const RumorData&) const = default;
};
