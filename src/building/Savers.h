#pragma once

#include "building/BuildUnit.h"
#include "rules/building/FurnitureContainer.h"

namespace ConcreteSharedLogic {
class BuildModule;
class FurnitureModule;
}  // namespace ConcreteSharedLogic

namespace Core {

/// Sits on the object under which the building site's pieces hang. It rebuilds them from the build store on its first
/// frame, and writes them back when asked.
class BuildSaver : public Component {
public:
    void Save();
    /// Passes over a record that names no piece, a parent that is missing or a parent that would make a cycle,
    /// logging each, and restores the rest.
    void Load(const BuildContainerList& containers);
    static BuildUnit* GetStabByID(int id, std::span<const Ref<BuildUnit>> stabs);

protected:
    void OnStart() override;

private:
    BuildModule* _buildModule = nullptr;
};

/// Rebuilds the scene's furniture from the furniture store on its first frame, and writes it back when asked.
class FurnSaver : public Component {
public:
    void Save();
    /// Passes over, logging it, a record of no known kind.
    void Load(const FurnitureContainerList& containers);

protected:
    void OnStart() override;

private:
    FurnitureModule* _furnModule = nullptr;
};

}  // namespace Core
