#pragma once

#include <optional>

#include "shell/Shell.h"

namespace Core {

/// Where the viewer stands and which way it faces, worked out once a frame for all markers.
struct MiniMapView {
    Vec3 position{0};
    float heading = 0;  ///< degrees
    float cos = 1;
    float sin = 0;
};

/// The marker of one object on the minimap. A template sets the first six fields.
class MiniMapUnit {
public:
    bool _isLockRotation = false;  ///< stays upright instead of turning with its object
    SpritePtr _sprite;             ///< none shows the first tool's icon
    Vec2 _size{50, 50};
    bool _drawPointer = false;  ///< a pointer waits at the rim while the object is out of range
    SpritePtr _pointerSprite;
    Vec2 _pointerSize{50, 50};

    /// Needs a live panel. `center` and `size` describe the circle that the marker fades out towards.
    void CreateRectTrans(SceneObject& parent, const std::shared_ptr<Material>& material, Vec2 center, float size);
    void DeleteRectTrans();
    void SetTrans(SceneObject& followed) { _unitTrans = followed; }
    /// As seen from this unit's object; none while it has no object.
    std::optional<MiniMapView> View() const;
    /// Places the marker as seen by the viewer, which is at `offsetPos` of the panel.
    void SetRectTrans(const MiniMapView& view, Vec2 offsetPos, float scale);
    void UnenablePointer();

    Ref<RectTransform> _rectTrans, _pointerTrans;
    Ref<Image> _image, _pointerImage;
    float SqrMagnitude = 0;  ///< of the last distance to the viewer

private:
    void PlacePointer(Vec2 fromCenter, float markerAngle, float scale);

    Ref<SceneObject> _unitTrans;
    bool _shown = false;        ///< whether the marker's picture is switched on, which only this unit switches
    float _showSqrtRadius = 0;  ///< compared with squared distances
    float _showRadius = 0;
    float _pointerSqrtRadius = 0;
    float _pointerRadius = 0;
};

/// Shows its object on the minimap, from its first frame until it is disabled. Without a panel it shows nothing.
class MiniMapReceiver : public Component {
public:
    /// From "Atlasses/minimapAtlas". None for a name that is not there, which is logged the first time.
    static SpritePtr GetMiniMapSprite(std::string_view name);
    /// For templates: a receiver with an upright marker of the atlas.
    static MiniMapReceiver& AddTo(SceneObject& object, std::string_view sprite, float size = 22);
    /// Makes the main camera the minimap's viewer, unless there is none or it has a receiver.
    static void AddViewer();

    /// Makes the marker anew, after `_mapUnit` has been changed or the receiver was switched off.
    void Reset();
    /// `Reset` with another sprite of the atlas, which no longer turns.
    void MarkAsDead(std::string_view sprite);
    void RemoveMarker();
    void UnenablePointer() { _mapUnit->UnenablePointer(); }

    bool _isOrigin = false;  ///< this object is the viewer
    const std::shared_ptr<MiniMapUnit> _mapUnit = std::make_shared<MiniMapUnit>();
    float _rotationOffset = 0;

private:
    void OnStart() override { Reset(); }
    void OnDisable() override { RemoveMarker(); }
    void OnDestroy() override { RemoveMarker(); }
};

/// The round map of the HUD: it keeps the viewer in its middle, looking up, and places every marker round it. Its
/// rectangle is square, with the pivot in the upper right corner.
class MiniMapMain : public Component {
public:
    static inline Global<Ref<MiniMapMain>> Instance;

    /// The middle of such a rectangle, in canvas units from the middle of the screen.
    static Vec2 RectTransformToScreenSpace(RectTransform& rect);

    void AddToMarkersList(std::shared_ptr<MiniMapUnit> unit) { _units.push_back(std::move(unit)); }
    void RemoveFromMarkersList(const std::shared_ptr<MiniMapUnit>& unit);
    void SetNewOrigin(std::shared_ptr<MiniMapUnit> unit) { _originUnit = std::move(unit); }

    float _scale = 5;  ///< canvas units to a metre
    std::shared_ptr<Material> _materialForMiniMapUnit;

    Vec2 Center{0};
    float Radius = 0;
    float ScaleFactor = 1;
    float SqrRadiusToShow = 0;  ///< of the distance, in metres, at which an object reaches the rim

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(WaitForViewer()); }
    void OnUpdate() override;

    Routine WaitForViewer();
    void Measure();

    Vec2 _offsetPos{0};
    std::shared_ptr<MiniMapUnit> _originUnit;
    std::vector<std::shared_ptr<MiniMapUnit>> _units;
};

}  // namespace Core
