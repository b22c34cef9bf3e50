#pragma once

#include "shell/screens/PopUp.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
struct QuestConditionObj;
}

namespace Engine {
class InputField;
}

namespace Core {

/// A window that asks the player to wait, with a pulsing icon, and then shows how it went, with an OK button.
class WaitingPopUp : public PopUp {
public:
    static constexpr std::string_view TypeName = ScreenNames.WaitingPopUp;

    void ShowAndWait();
    /// OK closes the window and then runs `action`, when there is one.
    void PositiveReslut(const std::string& resultKey, std::function<void()> action = {});
    void NegativeResult(const std::string& resultKey, std::function<void()> action = {});

    bool IsWaiting() const { return _waiting; }

    Ref<Label> _resultTitle;
    Ref<Label> _resultDescription;
    Ref<Image> _resultImage;
    Ref<Button> _okButton;
    Ref<Label> _buttonTitle;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowResult(const std::string& icon, const std::string& resultKey, const std::string& textKey,
                    std::function<void()> action);
    void ResetOk(std::function<void()> action);

    bool _waiting = false;
    float _prevValue = 0;
    float _curValue = 0;
};

/// The bubble that explains one condition of a quest, just above the condition's row, over a copy of that row.
class QuestHintPanelUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.QuestHintPanelUI;

    /// Puts the bubble just above `conditionObject`, and builds `rowCopy`, when there is one, over the row itself:
    /// rows are built anew, never cloned. Hides itself and raises when something is missing.
    void SetQuestNotification(const QuestConditionObj* config, SceneObject* conditionObject,
                              const Template<>& rowCopy = {});

    Ref<Label> _text;
    /// Covers the screen: a tap anywhere closes the bubble.
    Ref<Button> _hideButton;
    /// The bubble itself, which is placed and sized; its pivot is its middle.
    Ref<RectTransform> _bubble;
    Ref<SceneObject> _conditionObject;
};

/// Binds a name field or a name label on its own object to the player's name.
class ChangeName : public Component {
public:
    static void SaveNewName(const std::string& newName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowName();

    Ref<InputField> _inputField;
    Ref<Label> _nameText;
};

}  // namespace Core
