#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// One line of text, edited at its end. A tap begins editing; Enter, Escape or a touch elsewhere ends it.
class InputField : public Control, public IPointerClickHandler {
public:
    const std::string& Text() const { return _text; }
    /// Reports a change, but not the text it already has.
    void SetText(std::string_view text);

    bool IsEditing() const { return _isEditing; }
    void BeginEdit();
    void EndEdit();
    void OnPointerClick(const PointerEvent& event) override;

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;
    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< optional: shown while the field is empty and at rest
    Ref<RectTransform> caret;      ///< a child of the label
    size_t maxLength = 20;         ///< characters that can be typed
    bool digitsOnly = false;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    Routine Edit();
    std::string Typed() const;
    void Show();

    std::string _text;
    bool _isEditing = false;
};

}  // namespace Engine
