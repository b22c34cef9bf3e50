#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// A part of the world map. The player may only travel to islands in an active one.
struct Region {
    std::optional<std::string> RegionName;
    bool IsActive = false;

    static auto Members(auto& r) { return std::tie(r.RegionName, r.IsActive); }
};

struct GlobalMapRegionModuleObj {
    RecordList<Region> AllRegions;

    static auto Members(auto& r) { return std::tie(r.AllRegions); }
};

}  // namespace ConcreteSharedLogic
