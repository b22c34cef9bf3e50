#pragma once

#include "engine/physics/Collider.h"
#include "shell/Shell.h"

namespace Core {

/// Passes on what the colliders of its object touch.
class CollisionDetector : public Component {
public:
    using CollisionType = ContactKind;

    Signal<CollisionType, Collider&> OnPhysicsEnter, OnPhysicsStay, OnPhysicsExit;

private:
    void OnCreate() override;
};

/// Keeps its object facing the way the main camera faces.
class Billboard : public Component {
    void OnUpdate() override;
};

/// Replaces the meshes on and under its object by one.
class MeshCombiner : public Component {
public:
    /// Raises, and changes nothing, when their materials differ in name.
    void CombineMeshes();
};

}  // namespace Core
