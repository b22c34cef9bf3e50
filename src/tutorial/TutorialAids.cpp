/*
 * Provides the tools with which the steps guide the player: a registry that hides and restores HUD
 * buttons, world markers, borders, a moving hand and a text bubble. The registry records a
 * control's look the first time the control is used and later returns to that record, so first use
 * has to come while the HUD looks normal. Markers and the gesture are forgotten before they are
 * destroyed, so clearing twice does nothing more. The gesture layer is switched off while the HUD
 * is covered or the hand would overlap the mentor's bubble.
 */
#include "tutorial/TutorialAids.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/Layers.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsUI.h"

namespace Core {

// The button registry

void TutorialButtonsManager::ButtonUnit::ImageUnit::SetImage(bool state) {
    if (!_image)
        return;
    // A hidden image takes no touches anyway. Its own flag is left alone, since the HUD also switches it (the use
    // and attack buttons take turns), and going back must not undo that.
    if (state && !_image->TakesTouches()) {
        _image->SetTakesTouches(true);
        _touchesGiven = true;
    }
    _image->SetEnabled(state);
}

void TutorialButtonsManager::ButtonUnit::ImageUnit::SetToStartingState() {
    if (!_image)
        return;
    // Puts the touch flag back only if SetImage raised it, and forgets that in the same move. An
    // image that began without touches loses them again; one whose flag was not raised here keeps
    // what the HUD has set since.
    if (std::exchange(_touchesGiven, false))
        _image->SetTakesTouches(_startRaycastTarget);
    _image->SetEnabled(_startImageVisibility);
    _image->Object().SetLocalScale(_startScale);
}

// Hides the label through its colour, so its enabled state stays as it was.
void TutorialButtonsManager::ButtonUnit::TextUnit::DisableText() const {
    if (_textMesh)
        _textMesh->SetColor(Color::Clear());
}

void TutorialButtonsManager::ButtonUnit::TextUnit::EnableText() const {
    if (_textMesh)
        _textMesh->SetColor(_startTextColor);
}

void TutorialButtonsManager::ButtonUnit::TextUnit::SetToStartingState() const {
    EnableText();
}

// Takes the record that later resets return to, once per unit. A second run would list the images
// twice and store an already altered look as the starting one. Without a container nothing is
// marked as done, so a later call tries again.
void TutorialButtonsManager::ButtonUnit::Init() {
    if (_initComplete || !_mainButtonContainer)
        return;
    SceneObject& container = *_mainButtonContainer;
    for (Image* image : container.GetAllInChildren<Image>(Search::IncludeInactive))
        _imageUnits.push_back({*image, image->TakesTouches(), image->IsEnabled(), image->Object().LocalScale()});
    for (Label* label : container.GetAllInChildren<Label>(Search::IncludeInactive))
        _textUnits.push_back({*label, label->GetColor()});
    _rect = RectTransform::Of(container);
    _initComplete = true;
}

void TutorialButtonsManager::ButtonUnit::DisableButton() {
    for (ImageUnit& image : _imageUnits)
        image.DisableImage();
    for (const TextUnit& text : _textUnits)
        text.DisableText();
}

// Shows all recorded images, even those that were hidden at the start. Only SetToStartingState
// brings back the recorded visibility.
void TutorialButtonsManager::ButtonUnit::EnableButton() {
    for (ImageUnit& image : _imageUnits)
        image.EnableImage();
    for (const TextUnit& text : _textUnits)
        text.EnableText();
}

void TutorialButtonsManager::ButtonUnit::SetToStartingState() {
    for (ImageUnit& image : _imageUnits)
        image.SetToStartingState();
    for (const TextUnit& text : _textUnits)
        text.SetToStartingState();
}

// Switches the whole container, which is not part of the record. SetToStartingState does not undo
// it, so whoever hides a control this way has to show it again.
void TutorialButtonsManager::ButtonUnit::SetActiveOfButton(bool state) const {
    if (_mainButtonContainer)
        _mainButtonContainer->SetActive(state);
}

// The way in by name. It initializes the unit on the way out, so callers get one with its record
// taken, provided it has a container. The pointer leads into _buttonUnits and should not outlive
// changes to that list.
TutorialButtonsManager::ButtonUnit* TutorialButtonsManager::GetCorrectButtonUnit(std::string_view btnName) {
    const auto found =
        std::ranges::find_if(_buttonUnits, [&](const ButtonUnit& unit) { return unit.IsCorrectButton(btnName); });
    if (found == _buttonUnits.end())
        return nullptr;
    found->Init();
    return &*found;
}

// An unknown name is passed over here, unlike in ActiveButtonOn.
void TutorialButtonsManager::DisableButton(std::string_view btnName) {
    if (ButtonUnit* unit = GetCorrectButtonUnit(btnName))
        unit->DisableButton();
}

void TutorialButtonsManager::EnableButton(std::string_view btnName) {
    if (ButtonUnit* unit = GetCorrectButtonUnit(btnName))
        unit->EnableButton();
}

void TutorialButtonsManager::SetToStartingStateButton(std::string_view btnName) {
    if (ButtonUnit* unit = GetCorrectButtonUnit(btnName))
        unit->SetToStartingState();
}

void TutorialButtonsManager::SetActiveOfButton(std::string_view btnName, bool state) {
    if (const ButtonUnit* unit = GetCorrectButtonUnit(btnName))
        unit->SetActiveOfButton(state);
}

SceneObject* TutorialButtonsManager::GetButtonObj(std::string_view btnName) {
    const ButtonUnit* unit = GetCorrectButtonUnit(btnName);
    return unit ? unit->GetButtonObj() : nullptr;
}

void TutorialButtonsManager::ActiveButtonOn(std::string_view btnName, float koeff) {
    const ButtonUnit* unit = GetCorrectButtonUnit(btnName);
    // Checked before the blocker is shown, so a wrong name cannot leave the screen blocked without
    // a hole.
    if (!unit || !unit->GetButtonRect())
        throw std::invalid_argument(Format("The tutorial has no control \"{0}\" to highlight", btnName));
    SimpleUI& screens = *SimpleUI::Instance();
    screens.Show<ModalBlockerUI>();
    screens.Get<ModalBlockerUI>()->ActivateHole(*unit->GetButtonRect(), koeff);
}

void TutorialButtonsManager::ActiveButtonOff() {
    SimpleUI::Instance()->Hide<ModalBlockerUI>();
}

// A unit that was not used before is recorded first, so its reset writes back the look it has now.
// This also closes the blocker, and with it the current highlight.
void TutorialButtonsManager::SetToStartingStateAllButtons() {
    for (ButtonUnit& unit : _buttonUnits) {
        unit.Init();
        unit.SetToStartingState();
    }
    ActiveButtonOff();
}

void TutorialButtonsManager::DisableAllButtons() {
    for (ButtonUnit& unit : _buttonUnits) {
        // Must come first: DisableButton walks the lists that Init fills and would do nothing on
        // empty ones.
        unit.Init();
        unit.DisableButton();
    }
}

void TutorialButtonsManager::EnableAllButtons() {
    for (ButtonUnit& unit : _buttonUnits) {
        unit.Init();
        unit.EnableButton();
    }
}

void TutorialButtonsManager::InitAllButtons() {
    for (ButtonUnit& unit : _buttonUnits)
        unit.Init();
}

// Targets and markers

TargetManager::TargetUnit* TargetManager::GetTargetUnit(std::string_view name) {
    const auto found =
        std::ranges::find_if(_targetUnits, [&](const TargetUnit& unit) { return unit.IsCorrectTarget(name); });
    return found == _targetUnits.end() ? nullptr : &*found;
}

SceneObject* TargetManager::GetTargetObj(std::string_view name) {
    const TargetUnit* unit = GetTargetUnit(name);
    return unit ? unit->GetTargetObj() : nullptr;
}

// Names are not checked for duplicates. The lookup stops at the first match, so a second unit of
// the same name stays hidden behind it.
void TargetManager::AddUnit(std::string unitName, SceneObject& obj) {
    _targetUnits.push_back({std::move(unitName), obj});
}

void TargetManager::CreateTarget(Vec3 pos, SceneObject* parent) {
    SceneObject& marker = _tutTargetTemplate.Instantiate(pos, NoRotation, &Object());
    _tutTargetObjects.emplace_back(marker);
    if (!parent)
        return;
    marker.SetParent(parent);
    // Centres the marker on the parent's origin and keeps its height.
    marker.SetLocalPosition({0, marker.LocalPosition().y, 0});

    // Looks for ground up to 10 below the marker. With no hit the zero vector stands in, and only
    // the height of either result survives the next adjustment.
    const auto ground = Physics::Raycast({pos, Axis::Down}, 10, MaskOf(Layers::Ground), Triggers::Ignore);
    SceneObject& effect = _tutEffectTemplate.Instantiate(ground ? ground->point : Vec3(0), NoRotation, parent);
    effect.SetLocalPosition({0, effect.LocalPosition().y, 0});
    // Tilts the effect by a quarter turn about x relative to the parent: angles of (0, 30, 0)
    // become (-90, 30, 0).
    effect.SetEulerAngles(parent->EulerAngles() + Vec3(-90, 0, 0));
    _tutTargetObjects.emplace_back(effect);
}

void TargetManager::DeleteAllTargets() {
    // The list is emptied first, then the old entries are destroyed. Empty references are skipped,
    // since a marker hung on a pickup can be gone before this runs.
    for (const Ref<SceneObject>& target : std::exchange(_tutTargetObjects, {}))
        if (target)
            target->Destroy();
}

// Adds a speed to the position instead of setting a height, so _height is the peak speed and not
// the distance. With _height 0.5 and _heightSpeed 2, a marker that starts at time zero swings
// between its start and about 0.5 above it.
void TargetMoverRotator::OnUpdate() {
    const float dt = Time::DeltaTime();
    Object().SetPosition(Object().Position() +
                         Axis::Up * (_height * std::sin(static_cast<float>(Time::Now()) * _heightSpeed) * dt));
    Object().Rotate({0, _speed * dt, 0});
}

// Borders

void BorderManager::SetupBorders(TutorialStep step) {
    // Clears first, so borders of the previous step do not linger. Several units may share a step
    // and are switched on together, while Completed leaves none.
    DisableAllBorders();
    if (step == TutorialStep::Completed)
        return;
    for (const BorderUnit& unit : _borderUnits)
        if (unit.Step == step && unit._borderObj)
            unit._borderObj->SetActive(true);
}

void BorderManager::DisableAllBorders() {
    for (const BorderUnit& unit : _borderUnits)
        if (unit._borderObj)
            unit._borderObj->SetActive(false);
}

SceneObject* BorderManager::GetSpawnPoint(TutorialStep step) const {
    // Takes the first unit of the step, even where SetupBorders would switch on several.
    const auto found = std::ranges::find(_borderUnits, step, &BorderUnit::Step);
    return found == _borderUnits.end() ? nullptr : found->GetSpawnPoint();
}

// Gestures

void GestureManager::CreateGesture(GestureType type, Vec3 localPosition) {
    // One gesture at a time. Without this the old one would stay in the scene with nothing left
    // pointing to it.
    DeleteGesture();
    const Template<>& source = type == GestureType::Swipe  ? _swipeGestureTemplate
                               : type == GestureType::Move ? _moveGestureTemplate
                                                           : _buttonGestureTemplate;
    _actualGesture = source.Instantiate(&Object(), [&](SceneObject& root) { root.SetLocalPosition(localPosition); });
}

void GestureManager::DeleteGesture() {
    if (const Ref<SceneObject> gesture = std::exchange(_actualGesture, {}))
        gesture->Destroy();
}

bool GestureManager::CanBeSeen() const {
    if (!SimpleUI::HasInstance() || !SimpleUI::Instance()->IsUncovered(ScreenNames.HUDView))
        return false;
    const Ref<Dialog> bubble = *Dialog::Instance;
    RectTransform* gesture = _actualGesture ? RectTransform::Of(*_actualGesture) : nullptr;
    // The overlap is tested only with an active bubble and a gesture. A bubble from x = 0 to 400
    // and a hand from 300 to 500 at the same height share 300 to 400, so the hand is hidden.
    return !bubble || !bubble->Object().IsActive() || !gesture ||
           bubble->_panel->ScreenArea().Intersection(gesture->ScreenArea()).IsEmpty();
}

void GestureManager::OnLateUpdate() {
    // Switches the canvas and not the gesture, which therefore still exists and reappears when the
    // view is clear.
    if (Canvas* layer = Object().Get<Canvas>())
        layer->SetEnabled(CanBeSeen());
}

namespace {

// Runs from 0 to 1 with no speed at either end: 0.25 gives about 0.16, and 0.5 gives 0.5.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void GestureMotion::OnUpdate() {
    // Keeps the remainder at the wrap, so the rhythm does not drift: with a period of 2, 1.9 + 0.2
    // becomes 0.1. The period must be above zero.
    _time = std::fmod(_time + Time::DeltaTime(), _period);
    // Out quickly, a rest, and back slowly: a finger, not a pendulum.
    const float phase = _time / _period;
    // With a period of 2 seconds the hand goes out for 0.7, rests for 0.4 and returns for 0.9. At
    // phase 0.775 it is halfway back: 0.225 / 0.45 = 0.5.
    const float out = phase < 0.35f ? Ease(phase / 0.35f) : phase < 0.55f ? 1 : 1 - Ease((phase - 0.55f) / 0.45f);
    if (_hand)
        _hand->SetLocalPosition(Lerp(_from, _to, out));
    // Grows from 0.7 to full size in step with the outward move.
    if (_pulse)
        _pulse->SetLocalScale(Vec3(0.7f + 0.3f * out));
}

// The text bubble

void TutorialMessage::Show(const std::string& text, Vec3 pos) {
    _mainParent->Object().SetActive(true);
    _mainParent->Object().SetPosition(pos);
    _textLabel->SetText(text);
    // Read after the text is set, because the background follows the new content. The height is
    // measured for this same width.
    const float width = _textLabel->ContentWidth();
    _background->SetSizeDelta({width + _addedWidth, _textLabel->ContentHeight(width) + _addedHeight});
}

void TutorialMessage::Hide() {
    _mainParent->Object().SetActive(false);
}

// Works one way only: closing the settings does not bring the bubble back here, that takes another
// Show.
void TutorialMessage::OnUpdate() {
    if (SimpleUI::Instance()->GetOrCreate<SettingsUI>().Object().IsActive())
        Hide();
}

}  // namespace Core
