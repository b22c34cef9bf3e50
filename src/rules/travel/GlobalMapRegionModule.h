#pragma once

#include "base/EnumNames.h"
#include "core/ModuleBase.h"
#include "rules/travel/Region.h"

namespace ConcreteSharedLogic {

/// A region was opened or closed.
struct RegionUpdateEvent {};

/// Which regions of the world map are open. A new game has those that the islands name, and only the first is open.
class GlobalMapRegionModule : public ModuleBase<GlobalMapRegionModuleObj> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.GlobalMapRegionModule";
    using ModuleBase::ModuleBase;

    /// Regions go by the names of these.
    enum class Areas { Default, FirstRegion, SecondRegion };

    friend constexpr auto EnumNames(Areas) {
        using enum Areas;
        return std::to_array<EnumEntry<Areas>>(
            {{Default, "Default"}, {FirstRegion, "FirstRegion"}, {SecondRegion, "SecondRegion"}});
    }

    /// Even if there is one of that name; look-ups use the first.
    void AddRegion(std::string_view name, bool isActive);
    /// Adds the region unless it is known: a stored flag wins.
    void SetRegion(std::string_view name, bool isActive);

    /// These two raise an error for an unknown name.
    void ChangeRegionState(std::string_view name, bool state) { Require(name).IsActive = state; }
    bool IsRegionActive(std::string_view name) const { return Require(name).IsActive; }

    /// Changes a known region and announces it; does nothing for another name.
    void ActivateDeactivateRegion(std::string_view name, bool regionState);
    void OnRegionUpdate();

private:
    void MakeDefaultStateProtected() override;
    Region* Find(std::string_view name) const;
    Region& Require(std::string_view name) const;
};

}  // namespace ConcreteSharedLogic
