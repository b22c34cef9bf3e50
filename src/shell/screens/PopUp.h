#pragma once

#include <initializer_list>
#include <span>

#include "shell/Shell.h"

namespace Core {

/// The base of windows that slide in and out along a curve while their backdrop darkens. A subclass that overrides
/// `OnStart` or `OnUpdate` calls this one's too.
class PopUp : public Component {
public:
    enum class PopUpState { Show, Hide };

    struct PoUpSettings {
        Ref<RectTransform> PanelToMove;
        Ref<Image> BackgroundImage;  ///< may be none
        bool DestroyAtEnd = false;
        bool DisableAtEnd = false;
        Vec2 ShowPos, HidePos, BetweenPos;  ///< anchored positions
    };

    void ShowWindow();
    /// The object stays active until the slide has ended.
    void DisableWindow();
    void DontDestroyOrDisable();
    /// From now on a click on any of `buttons` does only this: the window closes, with the click sound.
    void CloseWith(std::initializer_list<Ref<Button>> buttons);
    /// On the Bezier curve of `points`, `time` seconds into a slide.
    Vec2 GetPoint(std::span<const Vec2> points, float time) const;

    PoUpSettings _popUpSettings;
    float _estimatedTime = 0.2f;  ///< seconds that a slide takes

protected:
    void OnStart() override;
    void OnUpdate() override;

    PopUpState _state = PopUpState::Hide;

private:
    float _time = Infinity;  ///< since the slide began
};

}  // namespace Core
