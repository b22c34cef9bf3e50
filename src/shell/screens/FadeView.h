#pragma once

#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// Fades the whole screen to black or back. It stays active in its last colour until someone switches it off.
class FadeView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.FadeView;

    enum class FadeType {
        FadeIn,  ///< to black
        FadeOut
    };

    void Show(float duration, std::function<void()> onEndAction, FadeType fadeType);

    Ref<Image> _fadeImage;

private:
    void OnUpdate() override;

    float _fadeTime = 1;
    float _currentTimer = 0;  ///< 1 is the end
    bool _fadeCompleted = true;
    FadeType _currentFadeType = FadeType::FadeIn;
    std::function<void()> _onEndAction;
    Color _startColor;
};

}  // namespace Core
