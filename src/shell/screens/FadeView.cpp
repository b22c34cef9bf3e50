/*
 * Blends the image's colour over time, then runs the end action once. Fading in starts from the
 * current colour, fading out from black.
 */
#include "shell/screens/FadeView.h"

#include "engine/ui/Image.h"

namespace Core {

void FadeView::Show(float duration, std::function<void()> onEndAction, FadeType fadeType) {
    _currentFadeType = fadeType;
    _startColor = _fadeImage->GetColor();
    _onEndAction = std::move(onEndAction);
    _currentTimer = 0;
    _fadeTime = duration;
    _fadeCompleted = false;
    Object().SetActive(true);
}

void FadeView::OnUpdate() {
    if (_fadeCompleted)
        return;
    // A duration of zero or less ends the fade on its first update.
    _currentTimer += _fadeTime > 0 ? Time::DeltaTime() / _fadeTime : Infinity;
    _fadeImage->SetColor(_currentFadeType == FadeType::FadeIn ? Lerp(_startColor, Color::Black(), _currentTimer)
                                                              : Lerp(Color::Black(), Color::Clear(), _currentTimer));
    if (_currentTimer <= 1)
        return;
    // Marked complete and emptied first, so the action may call Show again.
    _fadeCompleted = true;
    if (const auto action = std::exchange(_onEndAction, {}))
        action();
}

}  // namespace Core
