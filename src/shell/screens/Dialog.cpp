#include "shell/screens/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellHooks.h"
#include "shell/screens/ModalBlockerUI.h"

namespace Core {

namespace {

float Overlap(const Area& one, const Area& other) {
    const Vec2 size = glm::max(one.Intersection(other).Size(), Vec2(0));
    return size.x * size.y;
}

}  // namespace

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

void Dialog::OnLateUpdate() {
    // After the updates, in which the tutorial moves the hole.
    const std::optional<Area> hole = ModalBlockerUI::SeenHoleArea();
    const SceneObject* screen = _panel->Object().Parent();
    const bool atTop = _panel->Pivot().y == 1;
    bool top = false;
    if (hole && screen) {
        const Area room = RectTransform::Of(*screen)->ScreenArea();
        const Area now = _panel->ScreenArea();
        // As far from the other edge of the screen.
        const float sum = room.min.y + room.max.y;
        const Area mirrored{{now.min.x, sum - now.max.y}, {now.max.x, sum - now.min.y}};
        const float below = Overlap(atTop ? mirrored : now, *hole);
        top = below > 0 && Overlap(atTop ? now : mirrored, *hole) < below;
    }
    if (top == atTop)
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
