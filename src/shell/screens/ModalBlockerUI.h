#pragma once

#include <optional>

#include "engine/ui/Area.h"
#include "engine/ui/PointerEvents.h"
#include "shell/Shell.h"
#include "shell/screens/IScreenCover.h"
#include "shell/screens/ITouchHole.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// Darkens the screen and takes every touch, except in a round hole over the control that the player is to press.
class ModalBlockerUI : public Component, public IScreenCover {
public:
    static constexpr std::string_view TypeName = ScreenNames.ModalBlockerUI;

    /// What it darkens is still seen, and the control in the hole is pressed.
    bool CoversScreensBeneath() const override { return false; }

    /// The hole becomes the control's rectangle and follows it, on every frame, until it is put elsewhere: a touch
    /// anywhere on the control reaches it, also while a panel slides it in. The factor widens the light round the
    /// control, not the part that can be touched.
    void ActivateHole(RectTransform& rectTransform, float modalblockKoeff);
    /// A hole that stays where it is put. `pos` is in pixels and `radius` in canvas units.
    void ActivateHole(RectTransform& rectTr, Vec3 pos, float radius, float modalBlockKoeff);
    /// Darkens the whole screen: nothing is lit and no touch gets through.
    void DeactivateHole();

    /// The control that the hole follows, or null.
    RectTransform* LitControl() const { return _control.Get(); }

    /// What the hole lets through, in pixels, as it stands this frame. None while no blocker with a hole is seen, so
    /// that what else shows, such as the mentor's bubble, can keep clear of it.
    static std::optional<Area> SeenHoleArea();

    /// In pixels.
    static Vec3 GetRectCenterWorldSpace(RectTransform& rectTransform);
    /// In canvas units from the middle of the screen.
    static Vec2 RectTransformToScreenSpace(const SceneObject& transform);
    static Vec2 GetRectCenterWorldSpace2(RectTransform& rectTransform);

    Ref<SceneObject> _hole;

private:
    void OnCreate() override;
    /// After everything that moves a control, so that the hole drawn and the hole touched are the control's.
    void OnLateUpdate() override;
    int Order() const override { return 100; }
    void PlaceOver(RectTransform& control);
    void Light(Vec2 size);

    float _defaultRadius = 1;
    Area _holeArea;
    Ref<RectTransform> _control;
    float _koeff = 1;
    std::shared_ptr<Material> _mat;
};

/// Passes what happens in the hole on to whatever lies under the blocker.
class ModalBlockerHole : public Component,
                         public ITouchHole,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnDisable() override;
    template <typename Handler>
    SceneObject* HandlerBeneath(Vec2 position) const;

    /// What each finger pressed: it gets the release even if the finger has left the hole or the hole has gone.
    std::vector<std::pair<PointerEvent, Ref<SceneObject>>> _presses;
};

}  // namespace Core
