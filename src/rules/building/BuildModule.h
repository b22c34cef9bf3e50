#pragma once

#include "core/ModuleBase.h"
#include "rules/building/BuildContainer.h"

namespace ConcreteSharedLogic {

/// Keeps the building pieces between visits. It has no rules of its own: the building side hands over the whole list
/// after every change. A new game starts with a house of 41 pieces.
class BuildModule : public ModuleBase<BuildContainers> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.BuildModule";
    using ModuleBase::ModuleBase;

    /// Leaves out a piece of no known kind. The pieces that stood on it go on the ground, as for any missing parent.
    static void DropUnknownIds(StoredStates& states);

    void SetContainers(BuildContainerList containers) { State.Containers = std::move(containers); }
    const BuildContainerList& GetContainers() const { return State.Containers; }
    void Reset() { MakeDefaultStateProtected(); }

private:
    void MakeDefaultStateProtected() override;
};

}  // namespace ConcreteSharedLogic
