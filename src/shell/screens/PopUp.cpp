/*
 * Moves a panel between two anchored positions and fades a black backdrop along with it.
 * `ShowWindow` and `DisableWindow` only choose the direction and restart the clock; `OnUpdate`
 * does the moving, frame by frame, until the clock has passed `_estimatedTime`. The clock starts
 * at infinity, so nothing moves before the first `ShowWindow`.
 */
#include "shell/screens/PopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Core {

void PopUp::ShowWindow() {
    // Closing all screens switches a window off without a slide, which leaves its state at Show.
    if (_state == PopUpState::Show && Object().IsActiveSelf())
        return;
    _time = 0;
    _state = PopUpState::Show;
    // A window reopened during its closing slide starts again from `HidePos`, not from where it
    // was.
    if (_popUpSettings.PanelToMove)
        _popUpSettings.PanelToMove->SetAnchoredPosition(_popUpSettings.HidePos);
    Object().SetActive(true);
}

void PopUp::DisableWindow() {
    // The clock restarts only when the state changes, so a second close does not begin the slide
    // anew.
    if (std::exchange(_state, PopUpState::Hide) != PopUpState::Hide)
        _time = 0;
}

void PopUp::DontDestroyOrDisable() {
    _popUpSettings.DestroyAtEnd = _popUpSettings.DisableAtEnd = false;
}

Vec2 PopUp::GetPoint(std::span<const Vec2> points, float time) const {
    std::vector<Vec2> pass(points.begin(), points.end());
    // Each pass blends neighbours and drops the last point. Halfway, 0, 10, 40 become 5, 25 and
    // then 15.
    for (; pass.size() > 1; pass.pop_back())
        for (size_t i = 0; i + 1 < pass.size(); ++i)
            pass[i] = Lerp(pass[i], pass[i + 1], time / _estimatedTime);
    // With no points, `at` throws.
    return pass.at(0);
}

void PopUp::OnStart() {
    if (_popUpSettings.PanelToMove)
        _popUpSettings.PanelToMove->SetAnchoredPosition(_popUpSettings.HidePos);
    else
        Log::Error("Panel To PopUp menu name {0} do not set", Object().Name());
}

void PopUp::OnUpdate() {
    const PoUpSettings& settings = _popUpSettings;
    // The frame that passes the end still gets through, because time is added after this test; it
    // does the closing steps below.
    if (!settings.PanelToMove || _time > _estimatedTime)
        return;
    _time += Time::DeltaTime();
    const float t = Clamp01(_time / _estimatedTime);
    const bool showing = _state == PopUpState::Show;

    const Vec2 points[] = {showing ? settings.HidePos : settings.ShowPos, settings.BetweenPos,
                           showing ? settings.ShowPos : settings.HidePos};
    settings.PanelToMove->SetAnchoredPosition(GetPoint(points, _time));
    if (settings.BackgroundImage)
        settings.BackgroundImage->SetColor(Color::Black().WithAlpha(0.75f * (showing ? t : 1 - t)));

    if (showing || t < 1)
        return;
    Object().SetActive(!settings.DisableAtEnd);
    if (settings.DestroyAtEnd)
        Object().Destroy();
}

void PopUp::CloseWith(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) {
        button->OnClick.Clear();
        button->OnClick.Add(*this, [this] {
            DisableWindow();
            PlayClickSound();
        });
    }
}

}  // namespace Core
