#pragma once

#include "engine/scene/Math.h"
#include "engine/ui/PointerEvents.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
struct LevelUpEvent;
struct SomethingBrokenEvent;
}  // namespace ConcreteSharedLogic

namespace Core {

class AimingIndicators;
class IInteractiveObject;
class InteractionDetector;

/// The screen over an island: the stick, the look pad, the buttons and the status widgets. There is one, kept by the
/// screen manager across scenes and shown again on every island. It tells the player of broken tools and new levels,
/// and `Notify` lets anything else put a line on it.
class HUDView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.HUDView;

    /// Queues a small note. The feed shows it once the HUD is the topmost screen of an island; none is needed now.
    static void Notify(std::string text, SpritePtr icon = nullptr);

    AimingIndicators& GetAimingIndicators() const { return *_aimingIndicators; }
    SceneObject& Touchpad() const { return *_touchpad; }
    SceneObject& Joystick() const { return *_joystick; }
    SceneObject& MainActionButtonsContainer() const { return *_maincActionButtonsContainer; }
    SceneObject& ActionButton() const { return *_actionButton; }
    SceneObject& InteractionButton() const { return *_interactionButton; }

    Ref<SceneObject> _touchpad;
    Ref<SceneObject> _joystick;
    Ref<SceneObject> _maincActionButtonsContainer;
    Ref<SceneObject> _actionButton;
    Ref<SceneObject> _interactionButton;
    Ref<Button> _inventoryButton;
    Ref<AimingIndicators> _aimingIndicators;
    /// The tutorial switches these on while it teaches moving and looking.
    Ref<SceneObject> TutorMoveHole;
    Ref<SceneObject> TutorEyeHole;
    /// Covers the screen, and is off until build mode fills and opens it.
    Ref<SceneObject> BuildingPanel;
    /// Empty: the tracked quest's panel goes here.
    Ref<SceneObject> QuestPanel;
    /// Where build mode puts the button that opens it.
    Ref<SceneObject> _buildButton;

protected:
    void OnCreate() override;

private:
    void SomethingBrokenEventHandler(const SomethingBrokenEvent& event);
    void LevelUpEventHandler(const LevelUpEvent& event);
};

/// Lets only one of two neighbouring buttons take touches: attack while nothing that can be used is in the
/// crosshair, the interaction button while something is. The other is dimmed. It follows each new player's crosshair.
class HUDCrutch : public Component {
public:
    float _ScrollSpeed = 5;  ///< share of the way to the target colour, a second
    Ref<SceneObject> _attackButton;
    Ref<SceneObject> _interactionButton;

    /// Whether the interaction button is the one in use.
    bool IsInteractionActive() const { return _interactionActive; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    Routine FindDetector();
    /// None counts as nothing to use: the crosshair catches plain colliders too.
    void ActiveUse(IInteractiveObject* interaction);
    void UnActiveUse();
    void SetActive(bool interaction);

    std::vector<Ref<Image>> _attackImages;
    std::vector<Ref<Image>> _interactionImages;
    Color _attackTargetColor{1, 1, 1, 1};
    Color _interactionTargetColor{0.5f, 0.5f, 0.5f, 1};
    Ref<InteractionDetector> _detector;
    bool _interactionActive = false;
};

/// Turns a press and a release on its own area into two events, for a HUD button whose owner wants them. The HUD's
/// own buttons need none: the game reads them by name, through `CustomButton`, so no layout carries one.
class CustomButtonTouchHandler : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent&) override { PointerDownEvent(); }
    void OnPointerUp(const PointerEvent&) override { PointerUpEvent(); }

    Signal<> PointerDownEvent;
    Signal<> PointerUpEvent;
};

/// Shows the HUD when its scene starts.
class LevelUiInitializer : public Component {
protected:
    void OnStart() override;
};

}  // namespace Core
