#pragma once

#include "core/SafeValue.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct Experience {
    Nilable<SafeFloat> XP;
    int64_t LastExpGettingTime = 0;

    static auto Members(auto& r) { return std::tie(r.XP, r.LastExpGettingTime); }
};

/// Each stat runs from 100, when all is well, down to 0.
struct PlayerStats {
    Nilable<SafeFloat> Hunger{100.0f};
    Nilable<SafeFloat> Thirst{100.0f};
    Nilable<SafeFloat> Health{100.0f};
    StoredText Name = "User";

    static auto Members(auto& r) { return std::tie(r.Hunger, r.Thirst, r.Health, r.Name); }
};

}  // namespace ConcreteSharedLogic
