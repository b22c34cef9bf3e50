/*
 * Runs three separate small pieces of the HUD: a window for waiting and its outcome, a bubble that
 * explains a quest condition, and a two-way link between text fields and the player's name. The
 * waiting window has two states: ShowAndWait enters the first without an OK button, and a positive
 * or negative result leaves it and brings the button back with its action. The pieces share no
 * state with each other. Button and field handlers are cleared before being added, because the
 * code that adds them can run many times on one object.
 */
#include "screens/hud/SmallWindows.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rules/GameEvents.h"
#include "rules/definitions/GameItem.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/Quest.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

void WaitingPopUp::OnStart() {
    PopUp::OnStart();
    // Gives OK a handler before any result has set one; a tap then just closes the window.
    ResetOk({});
}

void WaitingPopUp::ResetOk(std::function<void()> action) {
    // Without this the actions of earlier results would run again at the next tap.
    _okButton->OnClick.Clear();
    _okButton->OnClick.Add(*this, [this, action = std::move(action)] {
        // The window closes before the action runs, so an action that opens it again is not
        // undone.
        DisableWindow();
        PlayClickSound();
        if (action)
            action();
    });
}

void WaitingPopUp::ShowAndWait() {
    // OK stays hidden until ShowResult brings it back, so each wait has to end in a result.
    _okButton->Object().SetActive(false);
    _resultImage->SetSprite(SpriteOf(GameItem::LoadIcon("wait-pb")));
    _resultTitle->SetText(Localize("please_wait_key"));
    _resultDescription->SetText(Localize("wait_key"));
    _waiting = true;
    ShowWindow();
    Object().SetAsLastSibling();
}

void WaitingPopUp::PositiveReslut(const std::string& resultKey, std::function<void()> action) {
    ShowResult("green-ok-icon", resultKey, "success_key", std::move(action));
}

void WaitingPopUp::NegativeResult(const std::string& resultKey, std::function<void()> action) {
    ShowResult("red-cross-icon", resultKey, "error_key", std::move(action));
}

// `resultKey` becomes the title and `textKey` the line below it. This does not open the window,
// which must already be showing.
void WaitingPopUp::ShowResult(const std::string& icon, const std::string& resultKey, const std::string& textKey,
                              std::function<void()> action) {
    _waiting = false;
    _okButton->Object().SetActive(true);
    ResetOk(std::move(action));
    _resultImage->SetSprite(SpriteOf(GameItem::LoadIcon(icon)));
    _resultTitle->SetText(Localize(resultKey));
    _resultDescription->SetText(Localize(textKey));
    Object().SetAsLastSibling();
}

void WaitingPopUp::OnUpdate() {
    PopUp::OnUpdate();
    if (!_waiting) {
        // The pulse may stop at any fill, so the result icon is made whole again.
        _resultImage->SetFillAmount(1);
        return;
    }
    _curValue = std::fabs(std::sin(static_cast<float>(Time::Now())));
    // The fill rises and falls once in pi seconds. Its direction flips while the value falls: 0.4
    // after 0.5 is reversed, 0.5 after 0.4 is not.
    _resultImage->fillReversed = _curValue <= _prevValue;
    _resultImage->SetFillAmount(_curValue);
    _prevValue = _curValue;
}

void QuestHintPanelUI::SetQuestNotification(const QuestConditionObj* config, SceneObject* conditionObject,
                                            const Template<>& rowCopy) {
    if (!config || !_text || !conditionObject) {
        Object().SetActive(false);
        throw std::invalid_argument("The quest hint lacks its notification text, its info text or its object");
    }
    // Removes the row copy of the previous hint, or copies would pile up.
    if (_conditionObject)
        _conditionObject->Destroy();
    _hideButton->OnClick.Clear();
    _hideButton->OnClick.Add(*this, [this] { Object().SetActive(false); });

    RectTransform& row = conditionObject->Require<RectTransform>();
    RectTransform& panel = _bubble ? *_bubble : Object().Require<RectTransform>();
    const float scale = Canvas::ScaleFactor();
    const Vec2 center = row.ScreenCenter();
    panel.SetSizeDelta({row.Size().x, panel.Size().y});
    // Sizes are in canvas units and positions in screen pixels, hence the scale. With a row 100
    // high centred at y 500, a panel 200 high and a scale of 2, the panel's centre is at 500 + 100
    // + 200 = 800.
    panel.Object().SetPosition({center.x, center.y + row.Size().y * scale * 0.5f + panel.Size().y * scale * 0.5f, 0});

    _conditionObject = nullptr;
    if (rowCopy) {
        SceneObject& copy = rowCopy.Instantiate(&Object());
        RectTransform& place = copy.Require<RectTransform>();
        place.SetIgnoresLayout(true);
        // With both anchors at one point the size delta is the size itself, so the copy matches
        // the row.
        place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        place.SetSizeDelta(row.Size());
        copy.SetPosition({center, 0});
        _conditionObject = copy;
    }
    _text->SetText(Localize(config->ConditionHelpInfo));
}

void ChangeName::SaveNewName(const std::string& newName) {
    GetModule<PlayerStatsModule>().ChangeName(newName);
}

void ChangeName::OnEnable() {
    // Either component may be absent, so each use below checks for it.
    _inputField = Object().Get<InputField>();
    _nameText = Object().Get<Label>();
    if (_inputField) {
        _inputField->OnValueChanged.Clear();
        _inputField->OnValueChanged.Add(*this, SaveNewName);
    }
    Events().SubscribeTo<PlayerStatsNameChangedEvent>(*this, [this](const auto&) { ShowName(); });
    ShowName();
}

void ChangeName::OnDisable() {
    if (EngineSharedLogic::HasInstance())
        Events().UnSubscribeTo<PlayerStatsNameChangedEvent>(*this);
}

void ChangeName::ShowName() {
    const std::string name = GetModule<PlayerStatsModule>().GetName();
    // Typing saves the name, and the change event leads back here. Skipping an equal text keeps
    // the field from being rewritten under the player's typing.
    if (_inputField && _inputField->Text() != name)
        _inputField->SetText(name);
    if (_nameText)
        _nameText->SetText(name);
}

}  // namespace Core
