/*
 * Registers the template of the raft that lies at an island. The root carries the trigger, the
 * minimap marker and the IslandRaft component, while the model hangs below it and rocks by itself,
 * so the colliders stay still. IslandRaft is given a template for its arrow and a function that
 * shows a way between two points.
 */
#include "worldmap/island/IslandRaft.h"

#include "content/islands/Islands.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "screens/hud/WayNotifier.h"
#include "shell/minimap/MiniMap.h"

namespace Content {

namespace {

/// Rocks its object on the spot.
class Bobbing : public Component {
public:
    Bobbing(float height, float tilt) : _height(height), _tilt(tilt) {}

private:
    void OnUpdate() override {
        _time += Time::DeltaTime();
        // The position is set outright, so the object must belong at its parent's origin.
        Object().SetLocalPosition({0, std::sin(_time * 1.6f) * _height, 0});
        // The two tilts and the rise run at different rates, which keeps the motion from looking
        // like one short loop.
        Object().SetLocalEulerAngles(Vec3(std::sin(_time * 1.1f), 0, std::cos(_time * 0.8f)) * _tilt);
    }

    float _height;  ///< metres
    float _tilt;    ///< degrees
    float _time = 0;
};

void BuildArrow(SceneObject& root) {
    AddModel(root, "Models/Landmarks/raft_arrow").Add<Bobbing>(0.3f, 0.0f);
}

void BuildRaft(SceneObject& root) {
    AddModel(root, "Models/Landmarks/raft").Add<Bobbing>(0.03f, 0.9f);
    // The top of the logs lies 0.35 above the origin: -0.25 plus half of 1.2.
    root.AddChild("Logs").Add<BoxCollider>(Vec3(2.8f, 1.2f, 4.2f), Vec3(0, -0.25f, 0));
    // The trigger reaches half a metre beyond the logs on each side.
    root.Add<BoxCollider>(Vec3(3.8f, 4, 5.2f), Vec3(0, 1, 0)).SetTrigger(true);
    root.Add<ContactSensor>();
    MiniMapUnit& marker = *MiniMapReceiver::AddTo(root, "raft", 26)._mapUnit;
    marker._drawPointer = true;
    marker._pointerSprite = marker._sprite;
    marker._pointerSize = Vec2(22);

    auto& raft = root.Add<IslandRaft>();
    raft.Arrow = {"Raft arrow", BuildArrow};
    raft._showWay = [](Vec3 from, Vec3 to) -> SceneObject& {
        auto& way = Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>();
        way.ShowWay(from, to, 3, 1, false);
        return way.Object();
    };
}

}  // namespace

void RegisterIslandRaft() {
    Templates::Register("Raft/island_raft", BuildRaft);
}

}  // namespace Content
