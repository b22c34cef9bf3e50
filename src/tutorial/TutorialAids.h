#pragma once

#include <optional>

#include "rules/tutorial/TutorialState.h"
#include "shell/Shell.h"

namespace Core {

/// The HUD controls that the tutorial hides, shows, switches off and highlights, by the names that the steps use. Each
/// unit notes the state of its control's images and labels the first time it is used, and can always go back to it.
/// Names that it does not know are ignored, but for `ActiveButtonOn`.
class TutorialButtonsManager : public Component {
public:
    class ButtonUnit {
    public:
        struct ImageUnit {
            Ref<Image> _image;
            bool _startRaycastTarget = false;
            bool _startImageVisibility = false;
            Vec3 _startScale{1};

            /// Touches and drawing alike; nothing once the image is gone.
            void SetImage(bool state);
            void DisableImage() { SetImage(false); }
            void EnableImage() { SetImage(true); }
            void SetToStartingState();

            bool _touchesGiven = false;  ///< by `EnableImage`, to an image that took none
        };

        struct TextUnit {
            Ref<Label> _textMesh;
            Color _startTextColor;

            void DisableText() const;
            void EnableText() const;
            void SetToStartingState() const;
        };

        ButtonUnit(std::string name, SceneObject* container)
            : _name(std::move(name)), _mainButtonContainer(container) {}

        /// Notes the present state of everything under the container, once.
        void Init();
        void DisableButton();
        void EnableButton();
        void SetToStartingState();
        void SetActiveOfButton(bool state) const;

        RectTransform* GetButtonRect() const { return _rect.Get(); }
        SceneObject* GetButtonObj() const { return _mainButtonContainer.Get(); }
        bool IsCorrectButton(std::string_view name) const { return _name == name; }

        std::string _name;
        Ref<SceneObject> _mainButtonContainer;
        std::vector<ImageUnit> _imageUnits;
        std::vector<TextUnit> _textUnits;
        Ref<RectTransform> _rect;
        bool _initComplete = false;
    };

    /// After `Init`; none for a name that no unit has.
    ButtonUnit* GetCorrectButtonUnit(std::string_view btnName);

    void DisableButton(std::string_view btnName);
    void EnableButton(std::string_view btnName);
    void SetToStartingStateButton(std::string_view btnName);
    void SetActiveOfButton(std::string_view btnName, bool state);
    SceneObject* GetButtonObj(std::string_view btnName);
    /// Shows the blocker with its hole over the control. Raises for a name that no unit has.
    void ActiveButtonOn(std::string_view btnName, float koeff);
    void ActiveButtonOff();

    /// Every control back to its state when it was first noted, and the blocker hidden.
    void SetToStartingStateAllButtons();
    void DisableAllButtons();
    void EnableAllButtons();
    void InitAllButtons();

    std::vector<ButtonUnit> _buttonUnits;
};

/// The named places and objects of the scene that the steps point at, and the floating markers over them.
class TargetManager : public Component {
public:
    struct TargetUnit {
        std::string _name;
        Ref<SceneObject> _targetObj;

        bool IsCorrectTarget(std::string_view name) const { return _name == name; }
        SceneObject* GetTargetObj() const { return _targetObj.Get(); }
    };

    /// The first of that name.
    TargetUnit* GetTargetUnit(std::string_view name);
    SceneObject* GetTargetObj(std::string_view name);
    /// A unit of the same name that is already there stays the one found.
    void AddUnit(std::string unitName, SceneObject& obj);

    /// A marker at `pos`; with a parent it floats straight above the parent's origin, over a ground effect.
    void CreateTarget(Vec3 pos, SceneObject* parent);
    void DeleteAllTargets();

    std::vector<TargetUnit> _targetUnits;
    Template<> _tutTargetTemplate;
    Template<> _tutEffectTemplate;
    std::vector<Ref<SceneObject>> _tutTargetObjects;
};

/// Makes a marker bob up and down and turn about its own up axis.
class TargetMoverRotator : public Component {
public:
    float _height = 0.2f;
    float _speed = 5;  ///< degrees a second
    float _heightSpeed = 5;

private:
    void OnUpdate() override;
};

/// The fences that keep the player where a step is taught, and the place where the player starts in each step.
class BorderManager : public Component {
public:
    struct BorderUnit {
        TutorialStep Step = TutorialStep::EyeControl;
        Ref<SceneObject> _borderObj;
        Ref<SceneObject> _spawnPoint;  ///< its position and rotation

        SceneObject* GetSpawnPoint() const { return _spawnPoint.Get(); }
    };

    /// Only the borders of `step` stand afterwards; none once the tutorial is completed.
    void SetupBorders(TutorialStep step);
    void DisableAllBorders();
    /// The first unit of the step's, which may have none; none when no unit names the step.
    SceneObject* GetSpawnPoint(TutorialStep step) const;

    std::vector<BorderUnit> _borderUnits;
};

/// One animated hint gesture at a time, on the tutorial's own layer over the screens.
class GestureManager : public Component {
public:
    enum class GestureType { Swipe, Move, Button };

    /// Replaces the gesture on screen. The position is local to this object, which covers the screen from its middle.
    void CreateGesture(GestureType type, Vec3 localPosition);
    void DeleteGesture();
    bool IsGestureOnScene() const { return static_cast<bool>(_actualGesture); }

    /// The gestures stand over the HUD and its light, and under everything else: one is drawn only while the HUD is
    /// the screen on top, and not while the mentor's bubble would hide a part of it.
    bool CanBeSeen() const;

    Template<> _swipeGestureTemplate;
    Template<> _moveGestureTemplate;
    Template<> _buttonGestureTemplate;
    Ref<SceneObject> _actualGesture;

private:
    void OnLateUpdate() override;
};

/// Moves a gesture's hand from one place to another and back, and pulses its ring, so that the gesture reads as a
/// finger that swipes, pushes or taps.
class GestureMotion : public Component {
public:
    Ref<SceneObject> _hand;
    Ref<SceneObject> _pulse;  ///< may be unset
    Vec3 _from{0};
    Vec3 _to{0};
    float _period = 1.6f;  ///< seconds for one way and back

private:
    void OnUpdate() override;

    float _time = 0;
};

/// A floating line of text over the world. It hides itself while the settings screen is open.
class TutorialMessage : public Component {
public:
    static constexpr std::string_view ResourcePath = "Singletones/TutorialMessage";

    /// `pos` is in pixels.
    void Show(const std::string& text, Vec3 pos);
    void Hide();

    Ref<Label> _textLabel;
    Ref<RectTransform> _background;
    Ref<RectTransform> _mainParent;
    float _addedWidth = 25;
    float _addedHeight = 25;

private:
    void OnUpdate() override;
};

}  // namespace Core
