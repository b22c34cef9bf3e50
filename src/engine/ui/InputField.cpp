#include "engine/ui/InputField.h"

#include "base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"

namespace Engine {

void InputField::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Show();
    OnValueChanged(std::string(_text));
}

void InputField::BeginEdit() {
    if (!IsActiveAndEnabled() || std::exchange(_isEditing, true))
        return;
    Input::SetTyping(true);
    Show();
    StartRoutine(Edit());
}

void InputField::EndEdit() {
    if (!std::exchange(_isEditing, false))
        return;
    StopAllRoutines();
    Input::SetTyping(false);
    Show();
    OnEndEdit(std::string(_text));
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        BeginEdit();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

Routine InputField::Edit() {
    const auto landsElsewhere = [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !Rectangle().ContainsScreenPoint(touch.position);
    };
    while (_isEditing) {
        co_await NextFrame{};
        SetText(Typed());
        Show();
        if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape) ||
            std::ranges::any_of(Input::Touches(), landsElsewhere))
            EndEdit();
    }
}

std::string InputField::Typed() const {
    std::u32string text = Utf8::Decode(_text);
    if (Input::GetKeyTyped(Key::Backspace) && !text.empty())
        text.pop_back();
    for (const char32_t character : Utf8::Decode(Input::TypedText()))
        if (text.size() < maxLength && (digitsOnly ? character >= '0' && character <= '9' : character >= ' '))
            text.push_back(character);
    return Utf8::Encode(text);
}

void InputField::Show() {
    if (label)
        label->SetText(_text);
    if (placeholder)
        placeholder->SetActive(_text.empty() && !_isEditing);
    if (caret) {
        caret->Object().SetActive(_isEditing && std::fmod(Time::UnscaledNow(), 1.0) < 0.6);
        if (_isEditing)
            caret->Object().SetLocalPosition(Vec3(label->EndPoint() + Vec2(2, 0), 0));
    }
}

}  // namespace Engine
