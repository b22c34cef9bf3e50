#include "shell/screens/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellHooks.h"

namespace Core {

void Dialog::Show(const std::string& title, const std::string& text, const SpritePtr& iconImage, const Action& onShow,
                  Action onClick, Action onClose, Action onClickBackground) {
    DestroyCurrent();
    Dialog& bubble = Templates::Load("UI/Dialog").Instantiate().Require<Dialog>();
    Instance = bubble;
    bubble._title->SetText(title);
    bubble._text->SetText(text);
    bubble._textGroup->SetAlpha(0);
    bubble._iconImage->SetSprite(iconImage);
    bubble._iconImage->SetColor(iconImage ? Color::White() : Color::Clear());
    if (onShow)
        onShow();

    bubble.AnswerWith(*bubble._nextButton, std::move(onClick));
    bubble.AnswerWith(*bubble._closeButton, std::move(onClose));
    if (onClickBackground)
        bubble.AnswerWith(bubble._blockBackground->GetOrAdd<Button>(), std::move(onClickBackground));
    bubble.Object().SetActive(true);
}

void Dialog::DestroyCurrent() {
    if (const Ref<Dialog> bubble = std::exchange(*Instance, {}))
        bubble->Object().Destroy();
}

void Dialog::AnswerWith(Button& button, Action action) {
    button.OnClick.Add(*this, [this, action = std::move(action)] {
        if (*Instance != this)
            return;
        DestroyCurrent();
        if (action)
            action();
    });
}

void Dialog::OnEnable() {
    shellHooks->LockMove(true);
}

void Dialog::OnUpdate() {
    if (_shownFor > _textSpeed)
        return;
    _shownFor += Time::DeltaTime();
    _textGroup->SetAlpha(_shownFor / _textSpeed);
}

void Dialog::OnDisable() {
    shellHooks->LockMove(false);
}

}  // namespace Core
