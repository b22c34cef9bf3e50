#pragma once

#include "shell/Shell.h"

namespace Core {

/// The raft at an island's shore. Walking into its trigger, which a `ContactSensor` beside it watches, offers the way
/// back to the world map. The "Raft" button shows the way to it, and so does the first quest until it has been sailed.
class IslandRaft : public Component {
public:
    void GoToWorldMap();
    void InitWay() { StartRoutine(DrawWay(_wayRedrawPeriod)); }
    Routine DrawWay(float period);
    void InstantiateTarget();

    Template<> Arrow;
    float _wayRedrawPeriod = 15;  ///< seconds
    Color _startTransitionColor;
    /// Makes a guide line between two places and answers its object.
    std::function<SceneObject&(Vec3 from, Vec3 to)> _showWay;

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Arrive()); }

private:
    void OnUpdate() override;
    Routine Arrive();
    void DrawWayOnce();
    void AskToLeave();

    Ref<SceneObject> _wayNotifObj;
};

}  // namespace Core
