#pragma once

#include "player/interactions/Interactions.h"

namespace Core {

/// Lets a used-up harvestable crash down and crumble away instead of vanishing at once.
class TreeBreaker : public Component, public IDestoryable {
public:
    void DestroyThis() override;

    float TerminateSpeed = 0.75f;  ///< seconds
};

/// Dissolves its object and then destroys it.
class Terminator : public Component {
public:
    void Setup(float terminateSpeed);

protected:
    void OnStart() override { CollectRenderers(); }

private:
    void OnUpdate() override;
    void CollectRenderers();

    float _terminateSpeed = 0;
    float _time = 0;
    std::vector<Ref<Renderer>> _meshRends;
};

}  // namespace Core
