#pragma once

#include "building/PreBuilding.h"
#include "player/interactions/Interactions.h"
#include "rules/building/BuildContainer.h"

namespace Core {

/// One level of a piece: its finished body and the body that blends in while it is being built.
struct BuildLevel {
    std::string _name;
    Ref<SceneObject> _buildBody;
    Ref<SceneObject> _preBuildBody;  ///< its material has "_preBuildBlend"
};

/// One building piece: a foundation, wall, window, door, column, stair or half wall. Level 0 is the placement
/// preview, which has trigger colliders and follows the view each frame; each higher level has a body of its own and
/// is reached by a one-second blend. A restored piece goes straight to its level.
class BuildUnit : public AbstractStability, public IRemovable {
public:
    /// Run whenever any piece goes up a level.
    static inline Global<Signal<>> OnTutorBuild;

    float GetStability() const override { return _stability.GetStability(); }
    void SetStability(float stability) { _stability.SetStability(stability); }
    StabilityUnit& GetStabilityUnit() { return _stability; }
    void CalculateStability() { _stability.CalculateStability(*this, Object()); }

    /// One level up, with its sound and blend; nothing at the top level.
    void Build();
    /// To `level` at once, with solid colliders.
    void InitVoid(int level);
    /// Neither a preview nor in its blend.
    bool IsCompleteBuilding() const { return _init == RoutineId::None; }
    void Remove() override;

    int GetLevel() const { return _actualLevel; }
    int GetTopLevel() const { return static_cast<int>(_levels.size()) - 1; }
    const std::string& GetPath() const { return _path; }
    uint8_t GetEnumPath() const { return static_cast<uint8_t>(_pathEnum); }
    void SetBuildID(int id) { _buildID = id; }
    int GetBuildID() const { return _buildID; }
    /// Switches the piece's navigation cuts.
    void SetNavCut(bool enabled) const;

    ConcreteSharedLogic::BuildPathBad _pathEnum = ConcreteSharedLogic::BuildPathBad::FoundWoodNew;
    std::string _path;
    int _buildID = 0;  ///< given by the last save
    PreBuildingUnit _preBuilding;
    StabilityUnit _stability;
    std::vector<BuildLevel> _levels;  ///< 0 is the preview
    int _actualLevel = 0;
    std::vector<Ref<Collider>> _colls;
    std::vector<Ref<PermanentRotation>> _rotations;

protected:
    void OnStart() override;

private:
    Routine Init(int level);

    RoutineId _init = RoutineId::None;
};

}  // namespace Core
