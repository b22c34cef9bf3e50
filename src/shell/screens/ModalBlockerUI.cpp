/*
 * Keeps three things together: the rectangle that takes touches, the light drawn by the material,
 * and the area reported to others. The hole either follows a control on every late update or stays
 * at a fixed place, depending on whether `_control` is set. The hole's own component forwards
 * pointer events to what lies under the blocker and remembers each press until its release.
 */
#include "shell/screens/ModalBlockerUI.h"

#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

void ModalBlockerUI::OnCreate() {
    _mat = Object().Require<Image>().GetMaterial();
    const Vec2 size = _hole->Require<RectTransform>().Size();
    // The longer side of the hole as designed, by which a fixed hole's scale is worked out.
    _defaultRadius = std::max(size.x, size.y);
}

void ModalBlockerUI::ActivateHole(RectTransform& rectTransform, float modalblockKoeff) {
    _control = rectTransform;
    _koeff = modalblockKoeff;
    _hole->SetActive(true);
    PlaceOver(rectTransform);
}

// Clearing the control keeps OnLateUpdate from moving the hole away. The size is set back to the
// designed one because following a control overwrites it; with a designed side of 100, a radius of
// 150 then gives a scale of 1.5. The light depends on the size of `rectTr`, not on the radius.
void ModalBlockerUI::ActivateHole(RectTransform& rectTr, Vec3 pos, float radius, float modalBlockKoeff) {
    _control = nullptr;
    _koeff = modalBlockKoeff;
    _hole->SetActive(true);
    _hole->SetPosition(pos);
    RectTransform& hole = _hole->Require<RectTransform>();
    hole.SetSizeDelta(Vec2(_defaultRadius));
    _hole->SetLocalScale(Vec3(radius / _defaultRadius));
    Light(rectTr.Size());
}

void ModalBlockerUI::DeactivateHole() {
    _control = nullptr;
    _hole->SetActive(false);
    // Else the light would stay where the hole was, over something that no longer takes a touch.
    Light(Vec2(0));
}

void ModalBlockerUI::OnLateUpdate() {
    if (_control && _hole->IsActive())
        PlaceOver(*_control);
}

void ModalBlockerUI::PlaceOver(RectTransform& control) {
    // The hole is sized in pixels rather than scaled from its design: a wide tab is touchable to its ends.
    const Area area = control.ScreenArea();
    // Converts pixels to the parent's units: 300 pixels at a scale of 1.5 make 200. The lower
    // bound avoids dividing by zero while the parent is scaled to nothing.
    const Vec2 scale = glm::max(Vec2(_hole->Parent()->WorldScale()), Vec2(1e-6f));
    // Undoes the scale that a fixed hole may have left.
    _hole->SetLocalScale(Vec3(1));
    _hole->Require<RectTransform>().SetSizeDelta(area.Size() / scale);
    _hole->SetPosition({area.Center(), _hole->Position().z});
    Light(area.Size() / Canvas::ScaleFactor());
}

// Call it after the hole has been placed, since it reads the hole's position and area. The longer
// side sets the light: 200 by 80 with a factor of 1.5 gives 300.
void ModalBlockerUI::Light(Vec2 size) {
    const float light = std::max(size.x, size.y) * _koeff;
    _mat->SetFloat("_Radius", light);
    _mat->SetFloat("_ToAlphaLength", light);
    _mat->SetVector("_CenterPos", Vec4(RectTransformToScreenSpace(*_hole), 0, 0));
    _holeArea = _hole->Require<RectTransform>().ScreenArea();
}

std::optional<Area> ModalBlockerUI::SeenHoleArea() {
    const SceneObject* blocker = SimpleUI::HasInstance() ? SimpleUI::Instance()->Find(TypeName) : nullptr;
    const ModalBlockerUI* ui = blocker && blocker->IsActive() ? blocker->Get<ModalBlockerUI>() : nullptr;
    if (!ui || !ui->_hole->IsActive())
        return std::nullopt;
    // The tutorial fades every screen out behind the mentor's lines.
    for (const SceneObject* above = blocker; above; above = above->Parent())
        if (const CanvasGroup* group = above->Get<CanvasGroup>(); group && group->Alpha() == 0)
            return std::nullopt;
    // A followed control is measured directly, because the hole catches up with it only in the
    // late update.
    return ui->_control ? ui->_control->ScreenArea() : ui->_holeArea;
}

Vec3 ModalBlockerUI::GetRectCenterWorldSpace(RectTransform& rectTransform) {
    return {rectTransform.ScreenCenter(), rectTransform.Object().Position().z};
}

Vec2 ModalBlockerUI::RectTransformToScreenSpace(const SceneObject& transform) {
    // On a screen 1920 pixels wide with a scale factor of 1.5, x = 1500 becomes (1500 - 960) / 1.5
    // = 360.
    return (Vec2(transform.Position()) - Application::ScreenSize() * 0.5f) / Canvas::ScaleFactor();
}

Vec2 ModalBlockerUI::GetRectCenterWorldSpace2(RectTransform& rectTransform) {
    return RectTransformToScreenSpace(rectTransform.Object());
}

template <typename Handler>
SceneObject* ModalBlockerHole::HandlerBeneath(Vec2 position) const {
    // The first two hits are the hole and the blocker.
    const std::vector<SceneObject*> results = PointerRouter::HitAll(position);
    SceneObject* handler = results.size() < 3 ? nullptr : PointerRouter::FindHandler<Handler>(results[2]);
    // If the search ends at this hole itself, forwarding would call back here without end.
    return handler == &Object() ? nullptr : handler;
}

void ModalBlockerHole::OnPointerDown(const PointerEvent& event) {
    // The receiver of the release is looked up before the press is sent, as the press may change
    // what lies beneath.
    _presses.emplace_back(event, HandlerBeneath<IPointerUpHandler>(event.position));
    PointerRouter::Send(HandlerBeneath<IPointerDownHandler>(event.position), &IPointerDownHandler::OnPointerDown,
                        event);
}

void ModalBlockerHole::OnPointerUp(const PointerEvent& event) {
    const auto press =
        std::ranges::find(_presses, event.pointerId, [](const auto& each) { return each.first.pointerId; });
    // A release without a remembered press is dropped, for example after OnDisable has already
    // delivered it.
    if (press == _presses.end())
        return;
    SceneObject* pressed = press->second.Get();
    // Erased before sending, so that a handler which switches the hole off does not get a second
    // release from OnDisable.
    _presses.erase(press);
    PointerRouter::Send(pressed, &IPointerUpHandler::OnPointerUp, event);
}

// Looked up afresh at the click's position, unlike the release, which goes to the object found at
// the press.
void ModalBlockerHole::OnPointerClick(const PointerEvent& event) {
    PointerRouter::Send(HandlerBeneath<IPointerClickHandler>(event.position), &IPointerClickHandler::OnPointerClick,
                        event);
}

void ModalBlockerHole::OnPointerEnter(const PointerEvent& event) {
    PointerRouter::Send(HandlerBeneath<IPointerEnterHandler>(event.position), &IPointerEnterHandler::OnPointerEnter,
                        event);
}

void ModalBlockerHole::OnPointerExit(const PointerEvent& event) {
    PointerRouter::Send(HandlerBeneath<IPointerExitHandler>(event.position), &IPointerExitHandler::OnPointerExit,
                        event);
}

// Releases every press still held, so that no control stays pressed once the hole is gone. The
// event passed on is the stored press, with its position. The list is emptied first, so handlers
// that come back here find nothing to release twice.
void ModalBlockerHole::OnDisable() {
    for (const auto& [event, pressed] : std::exchange(_presses, {}))
        PointerRouter::Send(pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
}

}  // namespace Core
