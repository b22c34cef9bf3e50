#pragma once

#include "player/sound/Commands.h"

namespace Core {

class FirstPersonControl;

class INoizable {
public:
    virtual void Listen() = 0;

protected:
    ~INoizable() = default;
};

/// The base of the behaviours that hear noise, through a collider on their own object. A subclass that overrides
/// `OnEnable` or `OnDisable` calls this class's.
class AbstractNoizable : public Component, public INoizable {
public:
    static inline Global<std::vector<Ref<AbstractNoizable>>> NoizablesCache;

protected:
    void OnEnable() override { NoizablesCache->emplace_back(this); }
    void OnDisable() override { std::erase(*NoizablesCache, this); }
};

/// A noise at an object, heard by the listeners within a radius.
class CmdNoize : public Command {
public:
    static CmdNoize Get(SceneObject& targetTransform, float radius, LayerMask layers);

    void Execute() override;
    void Undo() override {}

private:
    Ref<SceneObject> _targetTransform;
    float _radius = 0;
    LayerMask _layers = 0;
};

/// Makes a noise on demand.
class Noizer : public Component {
public:
    void MakeNoize() { _noizeCommand.Execute(); }

    float _radius = 5;
    LayerMask _layers = AllLayers;

protected:
    void OnCreate() override { _noizeCommand = CmdNoize::Get(Object(), _radius, _layers); }

private:
    CmdNoize _noizeCommand;
};

/// The player is heard in every frame not spent crouching, even while standing still.
class StepNoizer : public Noizer {
public:
    StepNoizer() { _radius = 15; }

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;

    Ref<FirstPersonControl> _firstPersonControl;
};

}  // namespace Core
