#pragma once

#include "shell/Shell.h"

namespace Core {

/// The speech bubble of the mentor and of quests. The player cannot move while it shows, and a new one replaces it.
class Dialog : public Component {
public:
    using Action = std::function<void()>;

    /// `Instance` is already this bubble when `onShow` runs. `onClick` is for Next.
    static void Show(const std::string& title, const std::string& text, const SpritePtr& iconImage,
                     const Action& onShow = {}, Action onClick = {}, Action onClose = {},
                     Action onClickBackground = {});
    static void DestroyCurrent();

    Label& GetTitle() const { return *_title; }
    Label& GetText() const { return *_text; }
    Image& GetImage() const { return *_iconImage; }
    Button& GetNextButton() const { return *_nextButton; }
    Button& GetCloseButton() const { return *_closeButton; }
    SceneObject& GetBlockBackground() const { return *_blockBackground; }

    /// Null from the moment it is answered.
    static inline Global<Ref<Dialog>> Instance;

    Ref<Label> _title, _text;
    Ref<Button> _nextButton, _closeButton;
    Ref<CanvasGroup> _textGroup;
    float _textSpeed = 5;  ///< seconds that the text takes to appear
    Ref<Image> _iconImage;
    Ref<SceneObject> _blockBackground;
    /// The bubble itself, at the foot of the screen; it stands at the head of it while the control that the blocker's
    /// hole lets through is in the lower half.
    Ref<RectTransform> _panel;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Place();
    void AnswerWith(Button& button, Action action);

    float _shownFor = 0;
};

}  // namespace Core
