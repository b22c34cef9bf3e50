#include "shell/screens/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellHooks.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/YesNoDialog.h"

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
    bubble.Place();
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

void Dialog::OnLateUpdate() {
    // A question of the game's own, such as that saving failed, stands alone over everything; the bubble waits.
    if (Canvas* canvas = Object().Get<Canvas>())
        canvas->SetEnabled(!*YesNoDialog::instance);
    Place();
}

void Dialog::Place() {
    // By the side of the screen that the light is on rather than by what it covers now, so that the bubble stays
    // where it first shows while the lit control slides in.
    const std::optional<Area> hole = ModalBlockerUI::SeenHoleArea();
    const SceneObject* screen = _panel->Object().Parent();
    bool top = false;
    if (hole && screen) {
        const Area room = RectTransform::Of(*screen)->ScreenArea();
        top = hole->Center().y < room.Center().y;
    }
    if (top == (_panel->Pivot().y == 1))
        return;
    const float edge = top ? 1.f : 0.f;
    const Vec2 offset = _panel->AnchoredPosition();
    _panel->SetAnchors({0.5f, edge}, {0.5f, edge});
    _panel->SetPivot({0.5f, edge});
    _panel->SetAnchoredPosition({offset.x, -offset.y});
}

void Dialog::OnDisable() {
    shellHooks->LockMove(false);
}

}  // namespace Core
