#pragma once

#include <optional>

#include "shell/Shell.h"

namespace Engine {
class Camera;
struct Touch;
}  // namespace Engine

namespace Core {
class AreaIsland;
}

namespace Core::GlobalMap {

/// Moves the world map's camera, which keeps a fixed offset from the point of the sea that it looks at. A finger or
/// the mouse pans it within the open regions and picks islands; a pinch or the wheel zooms, and the zoom springs back.
/// Picking an island, and the raft's arrival, bring that island with its name and its button into the middle of the
/// part of the screen that the trip panel leaves free, and there it stays when the window changes its shape, until the
/// player drags the map. The bounds of the open regions hold the point in that middle.
class CameraMover : public Component {
public:
    static inline Global<Ref<CameraMover>> Instance;
    /// Raises outside the world map.
    static CameraMover& Get() { return **Instance; }

    /// Glides until `position` is in the middle of the free part of the screen. The player cannot steer meanwhile.
    void SetPositionToMove(Vec3 position);
    /// The same for the middle of the island as it is drawn, which may lie beside its node.
    void ShowIsland(const AreaIsland& island);

    void ChangeScrollSpeed(float value) { _scrollSpeed = value; }
    void ChangeCamSpeed(float value) { _moveCamSpeed = value; }
    void FOVPenalty(float value) { _zoomBonus = value; }

    /// One frame of another way to steer, in which the mouse pans at a fixed pace. The map does not use it: there the
    /// mouse drags as a finger does.
    void HandleMouse();

    Vec3 _camOffset{10, 102.1f, -135};  ///< from the look point
    float _moveCamSpeed = 1.5f;
    float _scrollSpeed = 0.015f;  ///< degrees for a pixel of pinch
    float _returningSpeed = 3;
    float _currentFov = 14;  ///< degrees, at rest
    float _zoomBonus = 4;    ///< degrees either way
    float _mouseMoverSens = 20;

private:
    void OnEnable() override { Instance = this; }
    void OnStart() override { StartRoutine(SetUp()); }
    void OnDisable() override;
    void OnUpdate() override;

    Routine SetUp();
    void Glide();
    void HandleTouches();
    void Drag(const Touch& finger);
    void Pinch(const Touch& first, const Touch& second);
    void GlideBack();
    void Zoom(float degrees);
    void SpringBack();
    void PickIsland(Vec2 pixel);
    void ShowArrival();
    /// Where the eye shows `point` in the middle of the free part of the screen.
    Vec3 EyeShowing(Vec3 point) const;
    /// From the look point to the point of the sea in the middle of the free part of the screen.
    Vec3 FreeShift() const;
    bool IsInMoveArea() const;
    SceneObject& Eye() const;

    Ref<Camera> _mainCam;
    float _fov = 0;
    Vec3 _newCamPos{0};     ///< where the glide, or the last step of a drag, was heading
    Vec3 _startDragPos{0};  ///< where the last glide back ended
    /// What the camera was last sent to show, until the player drags the map.
    std::optional<Vec3> _subject;
    Vec2 _screen{0};  ///< pixels, in the last frame
    Vec2 _prevMousePos{0};
    bool _isMovingToPos = false;
    bool _startDrag = false;  ///< this touch has dragged, so it is no tap
    bool _isPointerOverUiInLastFrame = false;
    bool _arrived = false;  ///< the raft has reached an island since the last frame
};

}  // namespace Core::GlobalMap
