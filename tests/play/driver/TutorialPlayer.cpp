/*
 * Drives the tutorial step by step through simulated touches, reading live game state to decide
 * where to touch next. `PlayThrough` reads the current step from `TutorialModule`, hands it to
 * `PlayStep`, then waits for the module to move on, so progress is judged by the game and not by
 * the touches made. Beneath it, walking and turning are closed loops that measure position or
 * angle again after each small move. Named buttons go through `Reachable`, which raises when the
 * blocker would swallow the touch, while `TapTheLight` follows the blocker's own hole. Dialogs can
 * open at many points, so the longer loops check `Dialog::Instance` and answer before going on.
 */
#include "play/driver/TutorialPlayer.h"

#include "building/BuildHud.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "player/creatures/Mobs.h"
#include "player/interactions/AbstractInteraction.h"
#include "player/interactions/ChopInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/movement/FirstPersonControl.h"
#include "rules/crafting/CraftModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/craft/CraftView.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"
#include "tutorial/TutorialAids.h"

namespace Testing {

namespace {

/// A quiet spot of the look pad, clear of every button.
Vec2 LookPlace() {
    return Application::ScreenSize() * Vec2(0.6f, 0.55f);
}

// Heading in degrees in the ground plane, zero along +z and growing towards +x: a point at (1, 0,
// 0) seen from the origin gives 90, one at (0, 0, -1) gives 180. Height is ignored.
float YawTo(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return glm::degrees(std::atan2(way.x, way.z));
}

/// The nearest enabled interaction of a kind, by the registry's order among equals.
template <typename T>
T* Nearest(Vec3 from) {
    // Stays null when the registry holds no enabled interaction of type `T`, so callers check it
    // before use. The strict comparison below keeps the earlier entry when two are equally far.
    T* nearest = nullptr;
    for (const auto& [object, interaction] : AbstractInteraction::Interactions(InteractionType::Default))
        if (auto* found = dynamic_cast<T*>(interaction.Get()))
            if (!nearest || Distance(found->Object().Position(), from) < Distance(nearest->Object().Position(), from))
                nearest = found;
    return nearest;
}

// The view is looked up on each call, and a view that exists but is hidden counts as closed. The
// reference is for use at once, while the screen stays up.
InventoryView& Inventory() {
    const Ref<InventoryView> view = SimpleUI::Instance()->Get<InventoryView>();
    if (!view || !view->Object().IsActive())
        throw std::runtime_error("The inventory is not open");
    return *view;
}

}  // namespace

void TutorialPlayer::ResumeAt(PlayDriver& game, TutorialStep step) {
    using enum TutorialStep;
    game.Launch();
    // The step and the items are set between `Launch` and `Start`, so play begins with both in
    // place. The comparisons below rest on the declaration order of `TutorialStep`: a step
    // inserted or moved there changes what is handed out here.
    GetModule<TutorialModule>().SetStep(step);
    auto& pockets = GetModule<PlayerInventoryModule>();
    // Resuming at `ItemsEquiping` itself still leaves both items in the pockets, since that step
    // drags the machete to the doll. From the following step on, the machete is equipped instead
    // and no amulet is given.
    if (step > GetItemsFromContainer && step <= ItemsEquiping) {
        pockets.Add("amulet", 1);
        pockets.Add("weapon_machete_iron", 1);
    }
    if (step > ItemsEquiping) {
        pockets.Add("weapon_machete_iron", 1);
        // The weapon is equipped by its pocket index, so it has to be added first and its index
        // asked for afterwards.
        GetModule<EquipmentModule>().EquipWeapon(PlayerInventoryModule::PlayerInventoryId,
                                                 pockets.GetIndexOf("weapon_machete_iron"));
    }
    // The comparison is strict: resuming at `CraftAxe` gives no axe, because `PlayStep` waits for
    // one to turn up in the pockets there.
    if (step > CraftAxe)
        pockets.Add("tool_axe_stone", 1);
    game.Start();
}

TutorialStep TutorialPlayer::Step() {
    return GetModule<TutorialModule>().GetStep();
}

void TutorialPlayer::AwaitStep(TutorialStep step, float seconds) {
    _game.Await(
        Format("tutorial step {0}", NameOf(step)), [&] { return Step() == step; }, seconds);
}

SceneObject& TutorialPlayer::Player() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player)
        throw std::runtime_error("There is no player");
    return *player;
}

Vec3 TutorialPlayer::TargetPosition(std::string_view name) {
    auto* targets = SceneObject::FindFirst<TargetManager>();
    // A scene without a `TargetManager` and a name the manager does not know end in the same
    // error.
    SceneObject* target = targets ? targets->GetTargetObj(name) : nullptr;
    if (!target)
        throw std::runtime_error(Format("There is no tutorial target {0}", name));
    return target->Position();
}

void TutorialPlayer::AnswerMentor(float seconds) {
    for (int frames = RoundToInt(seconds / PlayDriver::FrameTime); frames > 0; --frames) {
        if (*Dialog::Instance) {
            _game.Tap(_game.Find("BubbleNextButton"));
            // Each answered dialog starts the countdown afresh, so `seconds` is the quiet time
            // needed after the last line, not a limit on the whole talk. With 0.2, three lines in
            // a row are all answered, and the call returns about 0.2 seconds after the third.
            frames = RoundToInt(seconds / PlayDriver::FrameTime);
        } else {
            _game.Step();
        }
    }
}

void TutorialPlayer::LookBy(Vec2 pixels) {
    _game.Drag(LookPlace(), LookPlace() + pixels, 6);
}

// Works by feedback: each try measures the remaining angle, drags part of the way and measures
// again. The two modes end differently. Aiming exactly raises an error after 40 tries, while
// `untilSelected` gives up quietly after 20, so its callers must check the selection themselves or
// let the following tap fail.
void TutorialPlayer::TurnTo(Vec3 point, bool untilSelected) {
    auto& control = Player().Require<FirstPersonControl>();
    for (int tries = 0; tries < 40; ++tries) {
        // Out of reach, the crosshair rests on nothing however well it is aimed.
        if (untilSelected && tries >= 20)
            return;
        if (untilSelected && *AbstractInteraction::CurrentSelected)
            return;
        const SceneObject& eye = control.CameraParent();
        // `DeltaAngle` gives the signed shorter way round, so a view at 350 degrees turns 20 to
        // the right to reach 10, not 340 to the left.
        const float yaw = DeltaAngle(eye.EulerAngles().y, YawTo(eye.Position(), point));
        const Vec3 way = point - eye.Position();
        // Pitch is positive downwards, hence the negated height. `DeltaAngle(0, x)` brings an
        // Euler angle such as 350 back to -10 before it is subtracted; without it, a view tilted
        // slightly up would seem almost a full turn away.
        const float pitch =
            glm::degrees(std::atan2(-way.y, glm::length(Vec2(way.x, way.z)))) - DeltaAngle(0, eye.EulerAngles().x);
        // Two degrees is close enough only when no selection is asked for. With `untilSelected`
        // the small corrections go on, since the crosshair may still rest on nothing at that
        // angle.
        if (!untilSelected && std::abs(yaw) < 2 && std::abs(pitch) < 2)
            return;
        // A pixel turns the view by a little less than a tenth of a degree.
        LookBy({std::clamp(yaw * 5, -300.f, 300.f), std::clamp(-pitch * 5, -200.f, 200.f)});
        _game.Step(4);
    }
    const SceneObject& eye = control.CameraParent();
    throw std::runtime_error(Format("Could not turn the view from {0} {1} {2} at {3} {4} to {5} {6} {7}",
                                    eye.Position().x, eye.Position().y, eye.Position().z, eye.EulerAngles().x,
                                    eye.EulerAngles().y, point.x, point.y, point.z));
}

Vec2 TutorialPlayer::StickCenter() const {
    return _game.CenterOf(_game.Find("Stick"));
}

void TutorialPlayer::WalkTo(Vec3 point, float within, const std::function<bool()>& stop) {
    const Vec2 center = StickCenter();
    // The step at the start is remembered, so that a walk which itself completes the step ends
    // there instead of pushing on to the point.
    const TutorialStep step = Step();
    bool pressed = false;
    for (int frames = RoundToInt(20 / PlayDriver::FrameTime); frames > 0; --frames) {
        SceneObject& player = Player();
        // Checked before the stick is touched, so a player who already stands near enough makes no
        // press at all. Distance is taken on the ground plane, so a target above or below the
        // player can still be reached.
        if (Distance(Flat(player.Position()), Flat(point)) < within || Step() != step || (stop && stop())) {
            if (pressed)
                _game.Release();
            return;
        }
        // The mentor may speak up on the way, and the player stands still while he does.
        if (*Dialog::Instance) {
            // `pressed` mirrors whether the finger is down. It is cleared here so the stick is let
            // go exactly once before the dialog button is tapped, and the next pass without a
            // dialog presses the stick anew.
            if (std::exchange(pressed, false))
                _game.Release();
            AnswerMentor(0.2f);
            continue;
        }
        if (!std::exchange(pressed, true))
            _game.Press(center);
        // The stick works relative to where the player faces, so the direction is turned into the
        // player's own frame: a point straight to the right becomes (1, 0, 0) and puts the finger
        // 70 pixels right of the centre. It is worked out again on each pass, as both position and
        // facing may change.
        const Vec3 local = Normalized(Flat(player.InverseTransformDirection(point - player.Position())));
        _game.Move(center + Vec2(local.x, local.z) * 70.f);
    }
    if (pressed)
        _game.Release();
    throw std::runtime_error(Format("Could not walk from {0} {1} {2} to within {3} of {4} {5} {6}",
                                    Player().Position().x, Player().Position().y, Player().Position().z, within,
                                    point.x, point.y, point.z));
}

void TutorialPlayer::WalkAlongTo(Vec3 point, float within, const std::function<bool()>& stop) {
    SceneObject& asker = SceneObject::Create("WayFinder");
    // The callback below writes into this local, so the wait for it must come before the function
    // goes on. Being optional, it tells an answer with no points from no answer yet.
    std::optional<std::vector<Vec3>> way;
    asker.Add<PathSeeker>().StartPath(Player().Position(), point,
                                      [&](const std::vector<Vec3>& points) { way = points; });
    _game.Await(
        "a path", [&] { return way.has_value(); }, 2);
    asker.Destroy();
    // Handed to the walks between corners as their `stop`, so coming within reach of the goal ends
    // the detour at once, even on the way to an earlier corner.
    const auto arrived = [&] { return Distance(Flat(Player().Position()), Flat(point)) < within || (stop && stop()); };
    // The last corner is the goal itself, which is walked to straight.
    for (size_t corner = 1; corner + 1 < way->size() && !arrived(); ++corner)
        WalkTo((*way)[corner], 0.6f, arrived);
    WalkTo(point, within, stop);
}

void TutorialPlayer::Approach(SceneObject& target, Vec3 lookAt, const std::function<bool(SceneObject&)>& takes) {
    const auto selected = [&] {
        SceneObject* chosen =
            *AbstractInteraction::CurrentSelected ? &(*AbstractInteraction::CurrentSelected)->Object() : nullptr;
        // Without `takes`, a selected child object counts as its parent target, since `IsWithin`
        // looks up the hierarchy.
        return chosen && (takes ? takes(*chosen) : chosen->IsWithin(target));
    };
    // Something else in front of it may catch the crosshair first: what can be picked up is picked up, and the view
    // is aimed at the target exactly.
    for (int tries = 0; tries < 4 && !selected(); ++tries) {
        // One try is walk, aim, clear what is in the way, aim again. The first try settles for any
        // selection, so that a loose item in front can be spotted and picked up; later tries aim
        // exactly, which may raise an error from `TurnTo` before the four tries are spent.
        WalkAlongTo(target.Position(), 1.6f, selected);
        if (!selected())
            TurnTo(lookAt, tries == 0);
        if (!selected() && dynamic_cast<PickupInteraction*>(AbstractInteraction::CurrentSelected->Get())) {
            TapThrough("InteractButton");
            _game.Wait(0.5f);
        }
        if (!selected())
            TurnTo(lookAt);
        _game.Step(2);
    }
    if (!selected())
        throw std::runtime_error(Format("Could not bring \"{0}\" into the crosshair", target.Name()));
}

void TutorialPlayer::Fell(ChopInteraction& harvest, const std::function<bool()>& interrupted) {
    // Another of the kind that comes into the crosshair first will do as well.
    const std::string kind = harvest.Object().Name();
    Approach(harvest.Object(), harvest.Object().Position() + Vec3(0, 1.2f, 0),
             [&](SceneObject& chosen) { return chosen.Name() == kind; });
    // Taken from the crosshair and not from `harvest`, since `Approach` may have settled on
    // another object with the same name. From here on, this is the one that must be used up.
    const Ref<SceneObject> target = &(*AbstractInteraction::CurrentSelected)->Object();
    // Covers both endings: an object that no longer exists and one that was only switched off.
    const auto usedUp = [&] { return !target || !target->IsActive(); };
    const auto over = [&] { return usedUp() || (interrupted && interrupted()); };
    // A blow that loses the crosshair for a moment ends the chopping, as lifting the finger would: press again.
    for (int presses = 0; presses < 3 && !over(); ++presses) {
        // A repeated approach passes no `takes`, so it accepts only the object already begun.
        if (presses > 0)
            Approach(*target, target->Position() + Vec3(0, 1.2f, 0));
        _game.Press(Reachable("InteractButton"));
        const bool done = _game.WaitUntil(over, 12);
        // The finger is lifted before the result is looked at, so neither a finished nor a failed
        // press leaves the button held down.
        _game.Release();
        if (done)
            break;
    }
    if (!over())
        throw std::runtime_error(Format("\"{0}\" was not used up", kind));
    // The extra second belongs to a target that was used up; an interruption returns at once so
    // the caller can react.
    if (usedUp())
        _game.Wait(1);
}

SceneObject& TutorialPlayer::Reachable(std::string_view name) const {
    return Reachable(_game.Find(name));
}

// Answers the widget if a touch at its middle would get to it, either directly or through the
// blocker's hole, and otherwise raises an error listing what was hit, in the order of the hits.
// Nothing is touched here, so callers must use the answer before the screen changes.
SceneObject& TutorialPlayer::Reachable(SceneObject& widget) const {
    const std::string& name = widget.Name();
    if (_game.CanTouch(widget))
        return widget;
    // The blocker's hole passes a touch to what lies under the blocker.
    const std::vector<SceneObject*> hits = PointerRouter::HitAll(_game.CenterOf(widget));
    // A label or icon is often only a part of a button, so the hit is compared with the nearest
    // `Control` above the widget, or with the widget itself when there is none.
    const Control* control = widget.GetInParents<Control>();
    // What lies there may be the widget's own control, or a cell that holds the widget.
    if (hits.size() >= 3 && hits[0]->Get<ModalBlockerHole>() &&
        (hits[2]->IsWithin(control ? control->Object() : widget) || widget.IsWithin(*hits[2])))
        return widget;
    std::string seen;
    for (const SceneObject* hit : hits)
        seen += " " + hit->Name();
    throw std::runtime_error(Format("The tutorial does not let \"{0}\" be touched; there are{1}", name, seen));
}

void TutorialPlayer::TapThrough(std::string_view control) {
    _game.Tap(Reachable(control));
}

void TutorialPlayer::TapThrough(RectTransform& rect) {
    _game.Tap(Reachable(rect.Object()));
}

void TutorialPlayer::HoldThrough(std::string_view control, float seconds) {
    _game.Hold(Reachable(control), seconds);
}

namespace {

/// What a tap that reaches the lit control changes: the step, the light, the step's count, build mode or a craft.
auto TutorialState(const ModalBlockerUI& blocker) {
    const TutorialStep step = TutorialPlayer::Step();
    const auto* shower = SceneObject::FindFirst<BuildingShower>();
    const auto* craft = SimpleUI::Instance()->Get<CraftView>().Get();
    return std::tuple{step,
                      blocker.Object().IsActive() && blocker._hole->IsActive(),
                      blocker.LitControl(),
                      GetModule<TutorialModule>().GetTutorialStepCounter(step),
                      shower && shower->GetBuildingUIState() == BuildingUIState::Show,
                      !GetModule<CraftModule>().CanReset(),
                      craft && craft->Object().IsActive()};
}

}  // namespace

// For an area from (100, 40) to (200, 80) the points are (150, 60), (104, 60), (196, 60), (150,
// 44) and (150, 76), in that order.
std::vector<Vec2> TutorialPlayer::TouchPoints(const Area& control) {
    // Just inside each edge, as a thumb that lands off the middle would.
    constexpr float Inset = 4;
    const Vec2 middle = control.Center();
    return {middle,
            {control.min.x + Inset, middle.y},
            {control.max.x - Inset, middle.y},
            {middle.x, control.min.y + Inset},
            {middle.x, control.max.y - Inset}};
}

// False means there was no light and no time has passed, so a waiting caller must step the game
// itself. True means frames were spent, even if the light went out before a tap could be made.
bool TutorialPlayer::TapTheLight() {
    const SceneObject* blocker = SimpleUI::Instance()->Find(ModalBlockerUI::TypeName);
    const Ref<ModalBlockerUI> holes = blocker && blocker->IsActive() ? blocker->Get<ModalBlockerUI>() : nullptr;
    if (!holes || !holes->_hole->IsActive())
        return false;
    // Where the light comes to rest, as a panel slides in.
    for (int frames = RoundToInt(2 / PlayDriver::FrameTime); frames > 0 && holes && holes->_hole->IsActive();
         --frames) {
        const Vec3 before = holes->_hole->Position();
        _game.Step();
        if (holes && holes->_hole->Position() == before)
            break;
    }
    if (!holes || !holes->Object().IsActive() || !holes->_hole->IsActive())
        return true;
    // Each tap lands on another part of the control, and the first one must go through.
    const Area lit = holes->_hole->Require<RectTransform>().ScreenArea();
    const std::vector<Vec2> points = TouchPoints(lit);
    // The counter runs on across controls and steps: taps one to five use the five points in turn
    // and the sixth is back in the middle.
    const Vec2 point = points[_taps++ % points.size()];
    // The name and the hits are gathered before the tap, as afterwards the screen may show
    // something else and the error would describe the wrong thing.
    const std::string name = holes->LitControl() ? holes->LitControl()->Object().Name() : "the hole";
    std::string seen;
    for (const SceneObject* hit : PointerRouter::HitAll(point))
        seen += " " + hit->Name();
    const auto before = TutorialState(*holes);
    _game.Tap(point);
    // A blocker that has disappeared counts as a tap that went through, and it is tested first so
    // that its state is not read.
    if (!_game.WaitUntil([&] { return !holes || TutorialState(*holes) != before; }, 0.5f))
        throw std::runtime_error(Format("A tap at ({0}, {1}) on the lit \"{2}\" did not go through; there are{3}",
                                        point.x, point.y, name, seen));
    return true;
}

void TutorialPlayer::FollowTheLight(float seconds) {
    const TutorialStep step = Step();
    // Counts passes, not elapsed time: an idle pass is one frame, but one that taps or answers
    // takes longer, so the whole may outlast `seconds`. Running out raises no error here;
    // `PlayThrough` then still waits for the step to end.
    for (int frames = RoundToInt(seconds / PlayDriver::FrameTime); frames > 0 && Step() == step; --frames) {
        if (*Dialog::Instance) {
            AnswerMentor(0.2f);
            continue;
        }
        if (!TapTheLight())
            _game.Step();
    }
}

// `last` is matched by equality after it has been played, so a `last` that never becomes current
// lets the run go on to `Completed`. Errors are wrapped with the step's name, as the inner
// messages speak only of widgets and positions.
void TutorialPlayer::PlayThrough(TutorialStep last) {
    for (;;) {
        const TutorialStep step = Step();
        if (step == TutorialStep::Completed)
            return;
        try {
            PlayStep(step);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("In tutorial step {0}: {1}", NameOf(step), error.what()));
        }
        _game.Await(
            Format("the end of tutorial step {0}", NameOf(step)), [&] { return Step() != step; }, 30);
        if (step == last)
            return;
    }
}

void TutorialPlayer::PlayStep(TutorialStep step) {
    using enum TutorialStep;
    // Only with a `_look` callback are the dialogs photographed one by one: the first line of step
    // 3 gets a name starting with `tutorial_03_` and ending in `_mentor`, the second ends in
    // `_mentor_2`. The loop ends when no dialog appears for half a second.
    if (_look) {
        // The first step's name has a Cyrillic letter, which a file name had better not.
        const std::string title = step == EyeControl ? "EyeControl" : NameOf(step);
        const std::string name = Format("tutorial_{0:00}_{1}", static_cast<int>(step), title);
        // Each of the mentor's lines, once its text has faded in.
        for (int line = 1; _game.WaitUntil([] { return static_cast<bool>(*Dialog::Instance); }, 0.5f); ++line) {
            _game.Wait(0.5f);
            _look(line == 1 ? name + "_mentor" : Format("{0}_mentor_{1}", name, line));
            _game.Tap(_game.Find("BubbleNextButton"));
        }
        _look(name);
    }
    AnswerMentor();
    switch (step) {
    case EyeControl: LookBy({300, 0}); break;
    case MoveControl: {
        const Vec2 center = StickCenter();
        _game.Press(center);
        _game.Move(center + Vec2(0, 70));
        _game.Wait(1.2f);
        _game.Release();
        break;
    }
    case MoveControlToChest:
        _game.Wait(2.2f);  // the mentor turns the view to the chest first
        WalkTo(TargetPosition("StartChest"), 3.3f);
        break;
    case OpenContainer:
        TurnTo(TargetPosition("StartChest") + Vec3(0, 0.3f, 0), true);
        TapThrough("InteractButton");
        _game.Wait(2);
        break;
    case ResourceCollection: {
        _game.Wait(2.2f);
        auto* pickup = Nearest<PickupInteraction>(Player().Position());
        if (!pickup)
            throw std::runtime_error("There is nothing to pick up");
        const Vec3 place = pickup->Object().Position();
        // The player stops still as soon as something to pick up is in the crosshair.
        const auto selected = [] {
            return dynamic_cast<PickupInteraction*>(AbstractInteraction::CurrentSelected->Get());
        };
        // `TurnTo` returns quietly when the item is out of reach, so walking and turning are
        // repeated up to three times until the crosshair holds a pickup.
        for (int tries = 0; tries < 3 && !selected(); ++tries) {
            WalkTo(place, 2.2f, selected);
            if (!selected())
                TurnTo(place, true);
        }
        TapThrough("InteractButton");
        break;
    }
    case Chop: {
        _game.Wait(2.2f);
        auto* tree = Nearest<ChopInteraction>(Player().Position());
        if (!tree)
            throw std::runtime_error("There is no tree to chop");
        const Vec3 place = tree->Object().Position();
        // The blocker comes up, and the stick goes dark, as soon as a tree is in the crosshair.
        const auto selected = [] {
            return dynamic_cast<ChopInteraction*>(AbstractInteraction::CurrentSelected->Get());
        };
        WalkTo(place, 2, selected);
        if (!selected())
            TurnTo(place + Vec3(0, 1.2f, 0), true);
        // Answered again because a line may open once the tree is selected, and it has to be gone
        // before the long hold begins.
        AnswerMentor();
        HoldThrough("InteractButton", 12);
        break;
    }
    case War: {
        _game.Await("the pirate", [] { return SceneObject::FindFirst<TutorIslandMob>() != nullptr; });
        auto& pirate = *SceneObject::FindFirst<TutorIslandMob>();
        AnswerMentor();
        _game.Await(
            "the pirate to come near", [&] { return Distance(pirate.Object().Position(), Player().Position()) < 3; },
            20);
        // At most 40 holds of 0.6 seconds, 24 seconds of attacking in all, with the health read
        // before each so that the blows stop once the pirate is down.
        for (int blows = 0; blows < 40 && pirate.Health > 0; ++blows)
            HoldThrough("AttackButton", 0.6f);
        break;
    }
    case OpenPirateContainer: {
        auto& body = *SceneObject::FindFirst<TutorIslandMob>();
        AnswerMentor();
        // The mentor holds the view on the body, so it is in the crosshair once the player is near.
        const auto selected = [] { return static_cast<bool>(*AbstractInteraction::CurrentSelected); };
        WalkTo(body.Object().Position(), 1.2f, selected);
        _game.Await("the body in the crosshair", selected, 3);
        TapThrough("InteractButton");
        _game.Wait(1);
        break;
    }
    case GetItemsFromContainer:
    case GetPirateLoot: TapThrough(Inventory().GetTakeAllBtnRect()); break;
    case OpenInvetory: TapThrough("InventoryButton"); break;
    case ItemsEquiping: {
        InventoryView& inventory = Inventory();
        // `ResumeAt` and the normal course both can leave an amulet here. It is used up first,
        // with the mentor's reply answered, and only then is the machete's cell looked up, so the
        // drag starts from where the cell lies at that moment.
        if (GetModule<PlayerInventoryModule>().Count("amulet") > 0) {
            _game.Step(2);
            TapThrough(*Ref(inventory.GetRectTransformByName("amulet")));
            TapThrough(inventory.GetUseBtnRect());
            AnswerMentor();
        }
        const auto slots = SceneObject::FindAll<EquipmentSlot>();
        const auto weapon = std::ranges::find(slots, EquipType::weapon, &EquipmentSlot::GetEquipTypeOfSlot);
        if (weapon == slots.end())
            throw std::runtime_error("The doll has no weapon slot");
        RectTransform* machete = inventory.GetRectTransformByName("weapon_machete_iron");
        if (!machete)
            throw std::runtime_error("The pockets hold no machete");
        _game.Drag(machete->ScreenCenter(), _game.CenterOf((*weapon)->Object()), 12);
        break;
    }
    case CloseInventory: TapThrough(Inventory().GetCloseBtnRect()); break;
    case OpenCraftForAxe:
    case OpenCraftForBox: TapThrough("CraftScreenButton"); break;
    case CraftAxe:
    case CraftBox: {
        const std::string product = step == CraftAxe ? "tool_axe_stone" : "furniture_box_wood";
        // The recipe's cell, unless it is chosen already, and then the craft button.
        for (int taps = 0; taps < 2 && GetModule<CraftModule>().CanReset(); ++taps)
            TapTheLight();
        _game.Await(
            "the craft", [&] { return GetModule<PlayerInventoryModule>().Count(product) > 0; }, 15);
        break;
    }
    case CloseCraftAfterAxe:
    case CloseCraftAfterBox: TapThrough(SimpleUI::Instance()->Get<CraftView>()->GetCloseButtonRect()); break;
    case Build:
        WalkTo(TargetPosition("BuildingPlace_0"), 1.2f);
        FollowTheLight(60);
        break;
    case BuildChest:
    case AutoHarvest: FollowTheLight(90); break;
    default: throw std::runtime_error(Format("The tutorial player cannot play step {0} yet", NameOf(step)));
    }
}

}  // namespace Testing
