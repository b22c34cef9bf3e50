#pragma once

#include "shell/Shell.h"

namespace Core {

/// Hands a humanoid one of its weapons, at random, a second after it starts.
class EnemyWeapon : public Component {
public:
    std::vector<std::string> _weapons;  ///< templates under "Tools/"

protected:
    void OnStart() override;
};

/// An aid for new templates: it gives a bare body the components of a pirate, to be tuned afterwards.
class PirateGenerator : public Component {
public:
    void Generate() const;
};

/// Tilts a creature's model to the slope under it, so that neither legs nor corpses hang in the air. The creature's own
/// object stays upright.
class GroundLean : public Component {
public:
    Ref<SceneObject> _model;
    bool _onlyWhenDead = false;  ///< for those who walk on two legs

private:
    void OnLateUpdate() override;
    Vec3 SlopeNormal() const;

    Vec3 _measuredAt;
    Vec3 _normal = Axis::Up;
    Vec3 _up = Axis::Up;
};

}  // namespace Core
