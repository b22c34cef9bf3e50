/*
 * Draws a marker on the panel for each registered object, seen from one origin unit whose heading
 * points up. A receiver's Reset builds the marker and registers its unit with the panel; each
 * frame the panel measures itself, takes the origin's view and places every unit by it. Units with
 * a pointer also show the direction of what lies out of range. Without a panel no marker is made,
 * and without an origin the markers are not moved.
 */
#include "shell/minimap/MiniMap.h"

#include <map>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "rules/definitions/Definitions.h"

namespace Core {
namespace {

Image& AddPicture(SceneObject& parent, std::string name, const SpritePtr& sprite, Vec2 size) {
    Image& image = parent.AddChild(std::move(name)).Add<Image>();
    image.Rectangle().SetSizeDelta(size);
    image.SetSprite(sprite);
    image.fit = Image::Fit::Contain;
    return image;
}

float HeadingOf(const SceneObject& object) {
    return object.EulerAngles().y;
}

}  // namespace

void MiniMapUnit::CreateRectTrans(SceneObject& parent, const std::shared_ptr<Material>& material, Vec2 center,
                                  float size) {
    const MiniMapMain& panel = **MiniMapMain::Instance;
    // A unit without a picture of its own borrows the icon of the first tool.
    if (!_sprite)
        _sprite = SpriteOf(Definitions::GetAll<ToolsGameItem>().at(0)->LoadIcon());

    const Vec2 markerSize = _size * panel.ScaleFactor;
    _image = AddPicture(parent, "Marker", _sprite, markerSize);
    _image->SetMaterial(material);
    _image->SetEnabled(false);  // until it has been placed
    _shown = false;
    _rectTrans = _image->Rectangle();
    // The two lengths add up to the given size: 70 and 30 for a size of 100.
    material->SetFloat("_Radius", size * 0.7f);
    material->SetFloat("_ToAlphaLength", size * 0.3f);
    material->SetVector("_CenterPos", Vec4(center, 0, 0));
    // Despite its name this is a squared distance, compared with SqrMagnitude, and _showRadius is
    // its root. With SqrRadiusToShow at 10000 and a marker of 28 by 28, it is about 10039.6 and
    // the root about 100.2.
    _showSqrtRadius = panel.SqrRadiusToShow + glm::length(markerSize);
    _showRadius = std::sqrt(_showSqrtRadius);

    if (!_drawPointer)
        return;
    const Vec2 pointerSize = _pointerSize * panel.ScaleFactor;
    // A child of the marker, so it moves and turns with it. Markers are hidden through their image
    // and not their object, which lets the pointer show while its marker is hidden.
    _pointerImage = AddPicture(_image->Object(), "pointer", _pointerSprite, pointerSize);
    _pointerImage->SetEnabled(false);
    _pointerTrans = _pointerImage->Rectangle();
    _pointerSqrtRadius = panel.SqrRadiusToShow + glm::length(pointerSize);
    _pointerRadius = std::sqrt(_pointerSqrtRadius);
}

void MiniMapUnit::DeleteRectTrans() {
    if (_rectTrans)
        _rectTrans->Object().Destroy();
    // Cleared so that a second call does nothing and SetRectTrans skips the unit.
    _rectTrans = _pointerTrans = nullptr;
    _image = _pointerImage = nullptr;
}

std::optional<MiniMapView> MiniMapUnit::View() const {
    if (!_unitTrans)
        return std::nullopt;
    const float heading = HeadingOf(*_unitTrans);
    // The sine and cosine are worked out once here and shared by all markers of the frame.
    return MiniMapView{_unitTrans->Position(), heading, std::cos(heading * DegToRad), std::sin(heading * DegToRad)};
}

void MiniMapUnit::SetRectTrans(const MiniMapView& view, Vec2 offsetPos, float scale) {
    // Each reference is looked up once, and the picture is reached only when it is switched: an island has hundreds of
    // markers, most of them far away.
    const SceneObject* followed = _unitTrans.Get();
    Image* image = _image.Get();
    if (!followed || !image || !_rectTrans)
        return;
    const Vec3 away = followed->Position() - view.position;
    SqrMagnitude = SqrLength(away);
    const bool inRange = SqrMagnitude <= _showSqrtRadius;
    const bool hasPointer = _drawPointer && _pointerImage;
    // Most markers are far away and stay hidden: they cost a distance and nothing more.
    if (std::exchange(_shown, inRange) != inRange)
        image->SetEnabled(inRange);
    // A unit with a pointer goes on even out of range, since the pointer is placed from the
    // marker's position.
    if (!inRange && !hasPointer)
        return;

    Vec2 ground(away.x, away.z);
    // Holds a distant marker at the edge in its true direction: with a radius of 100, an offset of
    // (300, 400) becomes (60, 80).
    if (hasPointer && glm::length(ground) > _showRadius)
        ground = Normalized(ground) * _showRadius;
    // Turns the world about the viewer so that what lies ahead is up. At a heading of 90 degrees
    // and a scale of 2, an object at (10, 0) lands at (0, 20).
    const Vec2 onPanel =
        Vec2(view.cos * ground.x - view.sin * ground.y, view.sin * ground.x + view.cos * ground.y) * scale;
    const float angle = _isLockRotation ? 0 : DeltaAngle(HeadingOf(*_unitTrans), view.heading);

    SceneObject& marker = _rectTrans->Object();
    marker.SetLocalPosition(Vec3(offsetPos + onPanel, 0));
    // An upright marker keeps the rotation that it was made with.
    if (!_isLockRotation)
        marker.SetLocalEulerAngles({0, 0, angle});
    if (hasPointer)
        PlacePointer(_rectTrans->AnchoredPosition(), angle, scale);
}

void MiniMapUnit::PlacePointer(Vec2 fromCenter, float markerAngle, float scale) {
    // Fades in with the squared distance: for a _pointerSqrtRadius of 10000 the alpha is 0 up to
    // 10000, 0.5 at 12500 and 1 from 15000 on.
    _pointerImage->SetAlpha(Clamp01((SqrMagnitude - _pointerSqrtRadius) / (_pointerSqrtRadius * 0.5f)));
    // Nothing here switches it off again; back in range it is the alpha of 0 that hides it.
    if (SqrMagnitude > _showSqrtRadius)
        _pointerImage->SetEnabled(true);
    if (!_pointerImage->IsEnabled())
        return;
    // The position is relative to the marker. For an upright marker at (30, 40), 50 from the
    // centre, and a pointer ring of 60, the step is (6, 8), which puts the pointer at (36, 48).
    _pointerTrans->SetAnchoredPosition(Normalized(fromCenter) * (_pointerRadius * scale - glm::length(fromCenter)));
    // Measured from straight up, with a target on the right giving -90 degrees. The marker's own
    // angle is taken off because the child inherits it.
    const float fromUp = std::atan2(-fromCenter.x, fromCenter.y) * RadToDeg;
    _pointerTrans->Object().SetLocalEulerAngles({0, 0, fromUp - markerAngle});
}

void MiniMapUnit::UnenablePointer() {
    if (_pointerImage)
        _pointerImage->SetEnabled(false);
    // Also keeps a later CreateRectTrans from making a new pointer.
    _drawPointer = false;
}

SpritePtr MiniMapReceiver::GetMiniMapSprite(std::string_view name) {
    static Global<std::map<std::string, SpritePtr, std::less<>>> atlas;
    // Loaded by the first call only. The name asked for is then stored even when it has no
    // picture, so the map is never empty again.
    if (atlas->empty())
        for (const SpritePtr& sprite : Sprite::LoadAll("Atlasses/minimapAtlas"))
            atlas->emplace(sprite->Name(), sprite);
    const auto [found, isNew] = atlas->try_emplace(std::string(name));
    // A marker does without it, so it is only logged, the first time it is asked for.
    if (isNew)
        Log::Error("The minimap has no picture Atlasses/minimapAtlas/{0}.png", name);
    return found->second;
}

MiniMapReceiver& MiniMapReceiver::AddTo(SceneObject& object, std::string_view sprite, float size) {
    auto& receiver = object.Add<MiniMapReceiver>();
    MiniMapUnit& unit = *receiver._mapUnit;
    unit._sprite = GetMiniMapSprite(sprite);
    unit._pointerSprite = GetMiniMapSprite("pointer");
    unit._size = unit._pointerSize = Vec2(size);
    unit._isLockRotation = true;
    return receiver;
}

void MiniMapReceiver::AddViewer() {
    // A camera that already has a receiver is left alone, so repeated calls add no second viewer.
    if (const Camera* camera = Camera::Main(); camera && !camera->Object().Get<MiniMapReceiver>())
        AddTo(camera->Object(), "pers", 28)._isOrigin = true;
}

void MiniMapReceiver::Reset() {
    // The old marker and its list entry go first, so that calling this again rebuilds the marker
    // instead of doubling it.
    RemoveMarker();
    const Ref<MiniMapMain> panel = *MiniMapMain::Instance;
    if (!panel)
        return;
    _mapUnit->CreateRectTrans(panel->Object(), panel->_materialForMiniMapUnit, panel->Center, panel->Radius);
    _mapUnit->SetTrans(Object());
    panel->AddToMarkersList(_mapUnit);
    // Whatever the viewer walks up to must not hide its marker.
    if (_isOrigin)
        panel->SetNewOrigin(_mapUnit);
    else
        _mapUnit->_rectTrans->Object().SetAsFirstSibling();
}

void MiniMapReceiver::MarkAsDead(std::string_view sprite) {
    // The picture is read only while the marker is built, hence the Reset below.
    _mapUnit->_sprite = GetMiniMapSprite(sprite);
    _mapUnit->_isLockRotation = true;
    Reset();
}

void MiniMapReceiver::RemoveMarker() {
    _mapUnit->DeleteRectTrans();
    if (const Ref<MiniMapMain> panel = *MiniMapMain::Instance)
        panel->RemoveFromMarkersList(_mapUnit);
}

Vec2 MiniMapMain::RectTransformToScreenSpace(RectTransform& rect) {
    const SceneObject& object = rect.Object();
    // Half the size is taken off, which gives the centre when the object's position is its upper
    // right corner. On a 1920 by 1080 screen, a 200 by 200 panel at (1900, 1060) with a canvas
    // scale of 1 has its centre at (1800, 960) and yields (840, 420).
    const Vec2 center = Vec2(object.Position()) - rect.Size() * Vec2(object.WorldScale()) / 2.0f;
    return (center - Application::ScreenSize() / 2.0f) / Canvas::ScaleFactor();
}

void MiniMapMain::RemoveFromMarkersList(const std::shared_ptr<MiniMapUnit>& unit) {
    if (const auto found = std::ranges::find(_units, unit); found != _units.end())
        _units.erase(found);
}

void MiniMapMain::OnCreate() {
    Instance = this;
    Measure();
}

void MiniMapMain::OnUpdate() {
    Measure();
    const std::optional<MiniMapView> view = _originUnit ? _originUnit->View() : std::nullopt;
    if (!view)
        return;
    for (const std::shared_ptr<MiniMapUnit>& unit : _units)
        unit->SetRectTrans(*view, -_offsetPos, _scale);
}

Routine MiniMapMain::WaitForViewer() {
    // Looks once a frame, since a scene may have no main camera yet.
    while (!Camera::Main())
        co_await NextFrame{};
    MiniMapReceiver::AddViewer();
}

// The panel outlives every scene, and the window may be resized meanwhile.
void MiniMapMain::Measure() {
    auto& rect = Object().Require<RectTransform>();
    ScaleFactor = Canvas::ScaleFactor();
    _offsetPos = rect.Size() / 2.0f;
    Radius = _offsetPos.x;
    // The panel's radius in world units, squared: a radius of 100 at a scale of 2 covers 50 units
    // and gives 2500.
    SqrRadiusToShow = (Radius / _scale) * (Radius / _scale);
    const Vec2 center = RectTransformToScreenSpace(rect);
    // The material is written only when the centre has really moved.
    if (std::exchange(Center, center) != center)
        _materialForMiniMapUnit->SetVector("_CenterPos", Vec4(center, 0, 0));
}

}  // namespace Core
