/*
 * Gives the steps their shared tools and ties every deferred call to the visit in which it was
 * made. Delays, reminders, dialog answers and hooks all pass through `WhileCurrent`, which
 * compares the visit number noted at creation with the present one. Entering and leaving both
 * raise that number, so a late call does nothing, even if the same step has been entered again.
 * `Abandon` also takes away what the step left running or on screen; both `Exit` and the manager's
 * teardown use it.
 */
#include "tutorial/TutorialStepBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "player/controls/CustomInput.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/WayNotifier.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

// The call is taken by value because the coroutine outlives its caller's arguments. A delay of
// zero or less still waits one frame, so the call does not run inside the code that asked for it.
Routine Delay(float seconds, std::function<void()> call) {
    if (seconds > 0)
        co_await Seconds{seconds};
    else
        co_await Engine::NextFrame{};
    call();
}

}  // namespace

// Raised before `OnEnter`, so that calls made there carry the new number. A first visit runs as 1,
// leaving makes it 2 and coming back 3, so a call from visit 1 stays dead.
void TutorialStepBase::Enter() {
    ++_visit;
    OnEnter();
}

// `OnExit` still finds the hooks, the fade group and the guide line in place; anything it
// schedules is cancelled right after.
void TutorialStepBase::Exit() {
    OnExit();
    Abandon();
}

// The number goes up first, so a call set off by the clean-up itself is already stale. Each member
// is emptied as it is read, so a second run finds nothing left to stop.
void TutorialStepBase::Abandon() {
    ++_visit;
    for (const RoutineId id : {std::exchange(_pending, RoutineId::None), std::exchange(_repeat, RoutineId::None)})
        Manager().StopRoutine(id);
    for (const RoutineId id : std::exchange(_delays, {}))
        Manager().StopRoutine(id);
    for (const auto& [hook, id] : std::exchange(_hooks, {}))
        hook->Remove(id);
    DestroyFadeGroup();
    DestroyGuideLine();
    // Such as when the tutorial is skipped while the mentor speaks; a quest's lines in the same bubble stay.
    if (_dialog && *Dialog::Instance == _dialog)
        Dialog::DestroyCurrent();
}

std::function<void()> TutorialStepBase::WhileCurrent(std::function<void()> call) const {
    // The step lives as long as its manager, which the reference watches.
    return [manager = Ref(Manager()), step = this, visit = _visit, call = std::move(call)] {
        // The order counts: `step` may be read only once the manager is known to be alive.
        if (manager && step->_visit == visit)
            call();
    };
}

// Holds a single call: a second request before the frame comes replaces the first. `After` lets
// several wait side by side.
void TutorialStepBase::NextFrame(std::function<void()> call) {
    Manager().StopRoutine(_pending);
    _pending = Manager().StartRoutine(Delay(0, WhileCurrent(std::move(call))));
}

void TutorialStepBase::After(float seconds, std::function<void()> call) {
    // Drops the ids of finished delays, so the list does not grow over a long step.
    std::erase_if(_delays, [&](RoutineId id) { return !Manager().IsRoutineRunning(id); });
    _delays.push_back(Manager().StartRoutine(Delay(seconds, WhileCurrent(std::move(call)))));
}

void TutorialStepBase::ShowMentor(Speaker speaker, std::string_view textKey, std::function<void()> answer) {
    const bool first = speaker == Speaker::First;
    const std::function<void()> handler = WhileCurrent(std::move(answer));
    Dialog::Show(Localize(first ? "tutorial_mentor_name1" : "tutorial_mentor_name2"), Localize(textKey),
                 Sprite::Load(first ? "Tutorial/chest" : "Tutorial/amulet"), {}, handler, handler, handler);
    _dialog = *Dialog::Instance;
}

void TutorialStepBase::ShowMentorWithoutAnswer(Speaker speaker, std::string_view textKey) {
    const bool first = speaker == Speaker::First;
    Dialog::Show(Localize(first ? "tutorial_mentor_name1" : "tutorial_mentor_name2"), Localize(textKey),
                 Sprite::Load(first ? "Tutorial/chest" : "Tutorial/amulet"), {}, {}, {}, [] {});
    _dialog = *Dialog::Instance;
}

void TutorialStepBase::RepeatLater(std::function<void()> show) {
    StopRepeat();
    _repeat = Manager().StartRoutine(Delay(RepeatDelay, WhileCurrent(std::move(show))));
}

// Keeps itself going: the answer brings the screens back and schedules the same line again.
// Answered 10 s after it appeared, the line returns at 50 s. The key is an owned string because
// the lambdas hold it across that wait.
void TutorialStepBase::ShowRepeatingMentor(Speaker speaker, std::string textKey) {
    SetFade(0);
    ShowMentor(speaker, textKey, [this, speaker, textKey] {
        SetFade(1);
        RepeatLater([this, speaker, textKey] { ShowRepeatingMentor(speaker, textKey); });
    });
}

void TutorialStepBase::StopRepeat() {
    Manager().StopRoutine(std::exchange(_repeat, RoutineId::None));
}

// Counts a missing group as fully visible, so `AddFadeGroup` can create one without changing what
// is on screen.
float TutorialStepBase::FadeGroupAlpha() const {
    return _fadeGroup ? _fadeGroup->Alpha() : 1;
}

void TutorialStepBase::SetFade(float alpha) {
    if (!_fadeGroup)
        _fadeGroup = SimpleUI::Instance()->Object().Add<CanvasGroup>();
    _fadeGroup->SetAlpha(alpha);
}

// Removed at once, since the next step may add its own group to the same object right after.
void TutorialStepBase::DestroyFadeGroup() {
    if (const Ref<CanvasGroup> group = std::exchange(_fadeGroup, {}))
        group->DestroyComponentNow();
}

// The signal is remembered by address, so it has to outlive the step's visit. `replace` clears
// listeners of any origin, while `Abandon` takes off only those entered here.
void TutorialStepBase::Hook(Signal<>& hook, std::function<void()> call, bool replace) {
    if (replace)
        hook.Clear();
    _hooks.emplace_back(&hook, hook.Add(WhileCurrent(std::move(call))));
}

// The step may have hooked one signal several times; every such call is removed, and its hooks on
// other signals stay.
void TutorialStepBase::Unhook(Signal<>& hook) {
    std::erase_if(_hooks, [&](const auto& entry) {
        if (entry.first != &hook)
            return false;
        hook.Remove(entry.second);
        return true;
    });
}

// With `{"Build"}` kept, the other ten are disabled. A kept control is merely skipped, not
// enabled, and a name outside the list has no effect.
void TutorialStepBase::DisableUntaughtButtons(std::initializer_list<std::string_view> kept) const {
    for (const std::string_view name : UntaughtControls)
        if (std::ranges::find(kept, name) == kept.end())
            Buttons().DisableButton(name);
}

void TutorialStepBase::UndoUsualSetUp() {
    Gestures().DeleteGesture();
    Buttons().SetToStartingStateAllButtons();
    Targets().DeleteAllTargets();
    DestroyGuideLine();
    // Cleared before the finder is switched on again, so that a target the finder then picks is
    // not wiped.
    TutorialManager::SetLookTarget(nullptr);
    TutorialManager::SetTargetFinder(true);
    TutorialManager::LockMove(false);
}

void TutorialStepBase::ShowHole(RectTransform& control) {
    SimpleUI& screens = *SimpleUI::Instance();
    // The hole is set before the blocker is shown, so it does not appear with an earlier hole.
    screens.GetOrCreate<ModalBlockerUI>().ActivateHole(control, 1);
    screens.Show<ModalBlockerUI>();
}

void TutorialStepBase::ShowNoHole() {
    SimpleUI& screens = *SimpleUI::Instance();
    screens.GetOrCreate<ModalBlockerUI>().DeactivateHole();
    screens.Show<ModalBlockerUI>();
}

// Inactive objects are searched too, so a hidden stick is still found. Callers must expect null.
CustomJoyStick* TutorialStepBase::Stick() const {
    SceneObject* control = Buttons().GetButtonObj("Joystick");
    return control ? control->GetInChildren<CustomJoyStick>(Search::IncludeInactive) : nullptr;
}

CustomButton* TutorialStepBase::ButtonOf(std::string_view control) const {
    SceneObject* object = Buttons().GetButtonObj(control);
    return object ? object->GetInChildren<CustomButton>(Search::IncludeInactive) : nullptr;
}

void TutorialStepBase::SetHudOverlay(std::string_view name, bool active) {
    if (SceneObject* hud = SimpleUI::Instance()->Find<HUDView>())
        if (SceneObject* overlay = hud->FindChild(name))
            overlay->SetActive(active);
}

float TutorialStepBase::AxisValue(std::string_view name) {
    const auto found = CustomAxis::AllAxis->find(name);
    return found == CustomAxis::AllAxis->end() ? 0 : found->second->GetAxisValue();
}

Vec3 TutorialStepBase::TargetPosition(std::string_view name) const {
    SceneObject* target = Targets().GetTargetObj(name);
    if (!target)
        throw std::runtime_error(Format("The home island has no tutorial target \"{0}\"", name));
    return target->Position();
}

void TutorialStepBase::ShowGuideLine(Vec3 from, Vec3 to, bool loop) {
    constexpr float GuideSeconds = 3;  ///< before each fade
    // Only one line is remembered, so the earlier one must go before its reference is overwritten.
    DestroyGuideLine();
    auto& way = Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>();
    way.ShowWay(from, to, GuideSeconds, 1, loop);
    _wayNotifObj = way.Object();
}

void TutorialStepBase::DestroyGuideLine() {
    if (const Ref<SceneObject> guide = std::exchange(_wayNotifObj, {}))
        guide->Destroy();
}

bool TutorialStepBase::IsScreenOpen(std::string_view screen) {
    const SceneObject* view = SimpleUI::Instance()->Find(screen);
    // A screen can exist and be hidden, so finding it is not enough.
    return view && view->IsActive();
}

}  // namespace Core
