/*
 * Keeps the list of map regions and looks them up by name with a linear search. Find answers null
 * for an unknown name, and Require builds on it to throw instead.
 */
#include "rules/travel/GlobalMapRegionModule.h"

#include "base/Text.h"
#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

void GlobalMapRegionModule::AddRegion(std::string_view name, bool isActive) {
    const auto region = State.AllRegions.emplace_back(std::make_shared<Region>());
    // An empty name leaves RegionName unset, which Find treats as equal to "".
    if (!name.empty())
        region->RegionName = name;
    region->IsActive = isActive;
}

void GlobalMapRegionModule::SetRegion(std::string_view name, bool isActive) {
    if (!Find(name))
        AddRegion(name, isActive);
}

void GlobalMapRegionModule::ActivateDeactivateRegion(std::string_view name, bool regionState) {
    // Checked first because ChangeRegionState throws for an unknown name.
    if (!Find(name))
        return;
    ChangeRegionState(name, regionState);
    OnRegionUpdate();
}

void GlobalMapRegionModule::OnRegionUpdate() {
    SharedLogic.EventManager.PushEvent(RegionUpdateEvent{});
}

void GlobalMapRegionModule::MakeDefaultStateProtected() {
    State = {};
    // Several islands may name one region; SetRegion adds it once, and since the flag depends on
    // the name alone, the islands' order doesn't affect it.
    for (const Island* island : Definitions::GetAll<Island>())
        SetRegion(island->Region, island->Region == NameOf(Areas::FirstRegion));
}

Region* GlobalMapRegionModule::Find(std::string_view name) const {
    for (const auto& region : State.AllRegions)
        if (region->RegionName.value_or("") == name)
            return region.get();
    return nullptr;
}

Region& GlobalMapRegionModule::Require(std::string_view name) const {
    if (Region* region = Find(name))
        return *region;
    throw std::out_of_range(Format("there is no region {0}", name));
}

}  // namespace ConcreteSharedLogic
