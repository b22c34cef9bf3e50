#pragma once

#include "shell/Shell.h"

namespace Core {

/// A button that brings the camera to its target.
class AimOnGlobalMapUnit : public Component {
public:
    void Init(SceneObject& target) { _buttonTarget = target; }

    Ref<Button> _button;
    Ref<SceneObject> _buttonTarget;

private:
    void OnStart() override;
};

/// An arrow at the edge of the screen that points to something out of view. Unturned, it points down.
class GlobalMapObjectPointer : public Component {
public:
    static constexpr const char* TemplatePath = "UI/GlobalMapObjectPointer";

    /// A new one, on the map's layer.
    static GlobalMapObjectPointer& Get();

    void SetPointer(SceneObject& target, SpritePtr sprite, Vec3 targetWorldOffset);
    void SetPointerVisible(bool isVisible) { _root->SetActive(isVisible); }
    Ref<SceneObject> GetTarget() const { return _buttonTarget; }
    /// What it points at.
    Vec3 TargetPoint() const { return _buttonTarget->Position() + _targetWorldOffset; }
    void Remove() { Object().Destroy(); }

    Ref<SceneObject> _root;  ///< all that is seen of it
    Ref<Image> _targetIcon;
    Ref<AimOnGlobalMapUnit> _aimOnComponent;
    Vec2 _bottomLineOffset{0};  ///< the left and lower margins, in canvas units
    Vec2 _topLineOffset{0};     ///< the right and upper ones

private:
    void OnStart() override { SetPointerVisible(false); }
    void OnLateUpdate() override;

    Ref<SceneObject> _buttonTarget;
    Vec3 _targetWorldOffset{0};
};

/// Keeps an arrow pointing to its object while it is enabled.
class GlobalMapPointerReciever : public Component {
public:
    SpritePtr _icon;
    Vec3 _targetWorldOffset{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GlobalMapObjectPointer> _pointer;
};

/// Lets the arrow of its island give way to that of a corpse which lies there.
class IslandPointerModifier : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<GlobalMapPointerReciever> _globalMapPointerReciever;
    bool _deathPointer = false;  ///< as last seen
};

/// Marks the island where the player's corpse lies, with the time for which it will last.
class DeathIndicator : public Component {
public:
    static inline Global<Ref<GlobalMapObjectPointer>> Pointer;

    Ref<SceneObject> _content;
    Ref<Label> _timer;
    SpritePtr _deathIcon;
    Vec3 _offset{0};  ///< canvas units

private:
    void OnLateUpdate() override;

    void Show(const std::string& scene, const std::string& timeLeft);
    void Hide();

    Ref<SceneObject> _followTransform;
};

}  // namespace Core
