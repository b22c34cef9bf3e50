/*
 * Shows a list of options on a popup canvas of its own and reports the choice. Open builds the
 * popup anew from the templates each time, Hang places it above or below the dropdown, and Close
 * destroys it. Taps on an option and calls to SetValue take the same path, so both report only a
 * real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

constexpr int PopupOrder = 30000;
constexpr float ScreenMargin = 8;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before)
        OnValueChanged(_value);
}

void Dropdown::SetValueSilently(int index) {
    // The outer max also covers an empty list, where the last index is -1 and the value becomes 0.
    // Index 5 of three options becomes 2.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (caption)
        caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty())
        return;
    _popup = Object().AddChild("Popup");
    RectTransform& frame = _popup->Add<Canvas>(PopupOrder).Rectangle();
    frame.SetIgnoresLayout(true);
    frame.Stretch();

    Image& blocker = _popup->AddChild("Blocker").Add<Image>();
    blocker.SetColor(Color::Clear());
    blocker.SetTakesTouches(true);
    // The popup has the dropdown's rectangle, not the screen's, so the blocker is sized to four
    // screens in canvas units: 1920 pixels at scale 1.5 make 5120.
    blocker.Rectangle().SetSizeDelta(Application::ScreenSize() * 4.f / Canvas::ScaleFactor());
    blocker.Object().Add<Button>().OnClick.Add(*this, [this] { Close(); });

    ScrollView& list = listTemplate.Instantiate(_popup.Get());
    for (int index = 0; const std::string& text : _options) {
        Toggle& option = optionTemplate.Instantiate(&list.content->Object());
        option.Object().GetInChildren<Label>()->SetText(text);
        // Set before the handler is added, or marking the current option would close the list.
        option.SetOn(index == _value);
        option.OnValueChanged.Add(*this, [this, index](bool) {
            Close();
            SetValue(index);
        });
        ++index;
    }
    Hang(list);
}

void Dropdown::Hang(ScrollView& list) {
    const Area own = Rectangle().ScreenArea();
    // Screen areas are in pixels with y up, so the lower edge is itself the distance to the bottom
    // of the screen.
    const float roomBelow = own.min.y / Canvas::ScaleFactor() - ScreenMargin;
    const float roomAbove = (Application::ScreenSize().y - own.max.y) / Canvas::ScaleFactor() - ScreenMargin;

    RectTransform& frame = list.Rectangle();
    const float border = frame.Size().y - list.content->Object().Parent()->Require<RectTransform>().Size().y;
    const float wanted = std::min(frame.Size().y, list.content->Size().y + border);
    // Below if the list fits there or has no less room than above. Wanting 300 with 200 below and
    // 150 above, it hangs below, cut to 200.
    const bool isBelow = roomBelow >= std::min(wanted, roomAbove);
    const float edge = isBelow ? 0 : 1;
    frame.SetAnchors({0, edge}, {1, edge});
    frame.SetPivot({0.5f, 1 - edge});
    frame.SetAnchoredPosition({0, 0});
    frame.SetSizeDelta({0, std::min(wanted, isBelow ? roomBelow : roomAbove)});
}

void Dropdown::Close() {
    if (_popup)
        _popup->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The popup is a child object, so it would stay up if only this component were disabled.
    Close();
}

}  // namespace Engine
