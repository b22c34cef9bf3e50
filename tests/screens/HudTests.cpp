/*
 * Runs the HUD inside a started game and checks that its buttons, bars, badges and marks follow
 * the player, the rules modules and the scene. A test causes a change by a tap, a key, an event or
 * a direct call, lets frames pass where the widget needs them, and then reads the widget's own
 * fields. Checks made with no frame in between require an immediate answer. Keys, the note queue
 * and the selected interaction are static state that outlives a single call, so tests clear or
 * restore them where it matters.
 */
#include <gtest/gtest.h>

#include "content/theme/Theme.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/InteractionDetector.h"
#include "player/movement/FirstPersonControl.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/weapons/TargetFinders.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/Quest.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/hud/AimingIndicators.h"
#include "screens/hud/DamageShower.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/Indicators.h"
#include "screens/inventory/InventoryView.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsUI.h"

namespace Testing {
namespace {

// Looked up anew on each call, because a change of scene brings a new player and a kept reference
// would point at the old one. A player must be in the scene.
InteractionDetector& Detector() {
    return SceneObject::FindWithTag("Player")->Require<InteractionDetector>();
}

/// Whether a finger would reach the attack button and the interaction button.
std::pair<bool, bool> TouchableActions() {
    // The order is attack first, interaction second; the expected pairs in the tests below rely on
    // it.
    return {PlayDriver::CanTouch(PlayDriver::Find("AttackButton")),
            PlayDriver::CanTouch(PlayDriver::Find("InteractButton"))};
}

TEST(HudView, HasTheControlsThatTheTutorialAndBuildModeFindByName) {
    PlayDriver game;
    game.Start();
    const SceneObject& hud = *SimpleUI::Instance()->Find<HUDView>();
    // Both the control's name and the name of the button inside it are lookup keys, so renaming
    // either breaks its users. Two controls, Auto and AutoBody, lead to a button with the same
    // name.
    const struct {
        const char* control;
        const char* button;  ///< the named button within it, if any
    } cases[] = {
        {"Action", "Attack"},       {"Interaction", "Interact"}, {"Aiming", "Aiming"},       {"Sneak", "Sit"},
        {"Auto", "AutoHarvest"},    {"AutoBody", "AutoHarvest"}, {"Raft", "Raft"},           {"Build", nullptr},
        {"Craft", nullptr},         {"FastSlot", nullptr},       {"Inventory", nullptr},     {"Quest", nullptr},
        {"QuestPanel", nullptr},    {"Shop", nullptr},           {"Joystick", nullptr},      {"Touchpad", nullptr},
        {"TutorMoveHole", nullptr}, {"TutorEyeHole", nullptr},   {"BuildingPanel", nullptr},
    };
    for (const auto& [control, button] : cases) {
        const SceneObject* found = hud.FindChild(control);
        ASSERT_NE(found, nullptr) << control;
        if (button) {
            // Inactive children count too, since a control may be switched off at the start and
            // still has to be found later.
            const auto* named = found->GetInChildren<CustomButton>(Search::IncludeInactive);
            ASSERT_NE(named, nullptr) << control;
            EXPECT_EQ(named->_name, button) << control;
        }
    }
    EXPECT_FALSE(hud.FindChild("TutorMoveHole")->IsActiveSelf());
    // The stick is expected within the joystick's first child, which needs children of its own, so
    // the order in this hierarchy matters.
    EXPECT_NE(hud.FindChild("Joystick")->Child(0).GetInChildren<CustomJoyStick>(), nullptr);
    EXPECT_GT(hud.FindChild("Joystick")->Child(0).ChildCount(), 0);
    // These buttons must also be reachable by name alone, without going through the hierarchy,
    // which is how the key tests below read them.
    for (const char* name : {"Interact", "Attack", "Aiming", "Sit", "AutoHarvest", "Raft"})
        EXPECT_NO_THROW(CustomButton::Named(name)) << name;
}

TEST(HudCrutch, LetsOnlyTheButtonForWhatIsInTheCrosshairTakeTouches) {
    PlayDriver game;
    game.Start();
    const auto attack = std::pair{true, false};
    const auto interact = std::pair{false, true};
    // With nothing in the crosshair, attack is the button that takes touches.
    EXPECT_EQ(TouchableActions(), attack);

    for (const std::string scene : {"HomeLocation", "PalmCove"}) {
        // The game already starts in the first of these scenes, so only the second needs travel.
        if (scene != "HomeLocation")
            game.GoTo(scene);
        // Searched for after the travel, since an interaction belongs to the scene it was found
        // in.
        auto* something = SceneObject::FindFirst<AbstractInteraction>();
        ASSERT_NE(something, nullptr) << scene;
        Detector().OnInterectionCatch(something);
        // The HUD takes up what the detector caught on the next frame, so the buttons are read
        // only after a step.
        game.Step();
        EXPECT_EQ(TouchableActions(), interact) << scene;
        Detector().OnInterectionLost(something);
        game.Step();
        EXPECT_EQ(TouchableActions(), attack) << scene;
        // A plain collider is caught with no interaction: there is nothing to use.
        Detector().OnInterectionCatch(something);
        // A null catch must replace the earlier one; if it were ignored, the interaction button
        // would stay touchable with nothing to use.
        Detector().OnInterectionCatch(nullptr);
        game.Step();
        EXPECT_EQ(TouchableActions(), attack) << scene;
    }
}

TEST(HudCrutch, DimsTheButtonNotInUseWithinAFractionOfASecond) {
    PlayDriver game;
    game.Start();
    Detector().OnInterectionCatch(SceneObject::FindFirst<AbstractInteraction>());
    // Long enough for the fade to finish. The red channel then serves as the measure of
    // brightness: about 0.5 for the dimmed attack button and about 1 for the one in use.
    game.Wait(0.6f);
    const Color attack = PlayDriver::Find("AttackButton").Require<Image>().GetColor();
    const Color interact = PlayDriver::Find("InteractButton").Require<Image>().GetColor();
    EXPECT_NEAR(attack.r, 0.5f, 0.03f);
    EXPECT_NEAR(interact.r, 1, 0.03f);
}

TEST(HudKeys, PressOnlyTheButtonsThatCouldBeTouched) {
    PlayDriver game;
    game.Start();
    // Reads the button while the key is still down, and only then releases it. The two frames
    // after the release let the button come up again, so one call does not affect the next.
    const auto pressWith = [&](Key key, const char* button) {
        Input::PressKey(key);
        game.Step(2);
        const bool pressed = CustomButton::Named(button).GetButton();
        Input::ReleaseKey(key);
        game.Step(2);
        return pressed;
    };
    // F and E swap roles with the crosshair: while it is empty only attack answers, and once
    // something is caught only interaction does, just as with touches.
    EXPECT_TRUE(pressWith(Key::F, "Attack"));
    EXPECT_FALSE(pressWith(Key::E, "Interact"));
    Detector().OnInterectionCatch(SceneObject::FindFirst<AbstractInteraction>());
    game.Step();
    EXPECT_FALSE(pressWith(Key::F, "Attack"));
    EXPECT_TRUE(pressWith(Key::E, "Interact"));
}

TEST(HudKeys, OpenWindowsAndCloseThemWithEscape) {
    PlayDriver game;
    game.Start();
    // The longer run of frames after the release gives the window time to appear before it is
    // looked for.
    const auto tap = [&](Key key) {
        Input::PressKey(key);
        game.Step(2);
        Input::ReleaseKey(key);
        game.Step(10);
    };
    // A screen that has not been made yet is found as null, which counts as not shown.
    const auto shown = [](std::string_view screen) {
        const SceneObject* view = SimpleUI::Instance()->Find(screen);
        return view && view->IsActive();
    };
    // Escape has two uses here: it closes an open window and, with none open, brings up the
    // settings. The last case therefore needs the windows of the earlier ones to be closed.
    const struct {
        Key key;
        std::string_view screen;
    } cases[] = {
        {Key::I, ScreenNames.InventoryView},
        {Key::K, ScreenNames.CraftView},
        {Key::Escape, ScreenNames.SettingsUI},
    };
    for (const auto& [key, screen] : cases) {
        tap(key);
        EXPECT_TRUE(shown(screen)) << screen;
        tap(Key::Escape);
        game.Wait(1);
        EXPECT_FALSE(shown(screen)) << screen << " stays open after Escape";
    }
}

TEST(HudKeys, TheInventoryKeyOpensTheBackpackOnTheWorldMap) {
    PlayDriver game;
    game.Start();
    // The map is entered before the key is pressed, so the key has to work away from the island
    // scenes as well.
    game.GoTo(SceneNames::WorldMap);
    const auto shown = [] {
        const SceneObject* view = SimpleUI::Instance()->Find<InventoryView>();
        return view && view->IsActive();
    };
    Input::PressKey(Key::I);
    game.Step(2);
    Input::ReleaseKey(Key::I);
    game.Step(10);
    EXPECT_TRUE(shown());
}

TEST(HudKeys, WalkOnlyWhileTheStickCouldBeTouched) {
    PlayDriver game;
    game.Start();
    // The key stays down through both checks, so the axis can fall to zero only because the stick
    // is covered, not because the key went up.
    Input::PressKey(Key::W);
    game.Step();
    EXPECT_GT(CustomAxis::ValueOf("Vertical"), 0);
    SimpleUI::Instance()->Show<SettingsUI>();
    game.Step();
    EXPECT_EQ(CustomAxis::ValueOf("Vertical"), 0) << "the settings cover the stick";
    // Key state is static, so a key left down here could move the player in a later test.
    Input::ReleaseKey(Key::W);
    game.Step();
}

TEST(HudView, TurnsBrokenToolsAndNewLevelsIntoNotes) {
    PlayDriver game;
    game.Start();
    // Notes queued while the game started would upset the count and the positions read below.
    Notifications::Queue->clear();
    Events().PushEvent(SomethingBrokenEvent{"tool_axe_stone"});
    Events().PushEvent(LevelUpEvent{});
    Events().PushEvent(LevelUpEvent{});
    // No frame runs between the events and this check, so the notes must be queued while the
    // events are pushed. Two equal level-ups give two notes; they are not merged.
    ASSERT_EQ(Notifications::Queue->size(), 3U);
    const NotifSettings& broken = *Notifications::Queue->at(0);
    EXPECT_EQ(broken.NotifType, NotifType::Small);
    // The item's name is looked up under its id with "_key" added, and the text ends in a space,
    // which the comparison includes.
    EXPECT_EQ(broken.Text, Localize("tool_axe_stone_key") + " " + Localize("broken_key") + " ");
    EXPECT_NE(broken.Sprite, nullptr);
    for (size_t i : {1, 2})
        EXPECT_EQ(Notifications::Queue->at(i)->NotifType, NotifType::Big);

    // A note made from plain text is small like the one for a broken tool, but has no picture.
    HUDView::Notify("Full pockets");
    EXPECT_EQ(Notifications::Queue->back()->NotifType, NotifType::Small);
    EXPECT_EQ(Notifications::Queue->back()->Sprite, nullptr);
}

TEST(HealthBar, ShowsAChangeAtOnceAndSlidesAfterIt) {
    PlayDriver game;
    game.Start();
    auto& stats = GetModule<PlayerStatsModule>();
    const auto& bar = PlayDriver::Find("HealthBar");
    // The indices used below depend on the order of the fills in the hierarchy; reordering them
    // there would make the checks read the wrong bars.
    std::vector<Image*> images;  // trailing, heal, main
    for (Image* fill : bar.GetAllInChildren<Image>())
        if (fill->Object().Name() == "Fill")
            images.push_back(fill);
    const auto fills = [&] {
        std::vector<float> amounts;
        for (const Image* fill : images)
            amounts.push_back(fill->FillAmount());
        return amounts;
    };
    stats.ProceedCrystalDamage(20);  // unsoftened, so 100 falls to 80
    // Lets the fills settle at 0.8, so that the second hit starts from a known value.
    game.Wait(2);
    stats.ProceedCrystalDamage(15);
    // From 80 the hit of 15 leaves 65. The second fill jumps to 0.65 without a frame passing,
    // while the main one still stands at 0.8 and slides down later.
    EXPECT_FLOAT_EQ(fills()[1], 0.65f);
    EXPECT_NEAR(fills()[2], 0.8f, 0.001f);
    const FadeOutText* counter = bar.GetInChildren<FadeOutText>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->_text->Text(), "<color=#FEAE4E>-15");
    // The number appears where the bar ended before the hit, at 0.8 of the main fill's width,
    // within half a unit.
    EXPECT_NEAR(counter->Object().Require<RectTransform>().AnchoredPosition().x, 0.8f * images[2]->Rectangle().Size().x,
                0.5f);

    // A few frames are enough for the main fill to start moving but too few for the trailing one,
    // which shows that the two do not move together.
    game.Step(4);
    EXPECT_LT(fills()[2], 0.8f);
    EXPECT_NEAR(fills()[0], 0.8f, 0.001f) << "the trailing bar waits a quarter of a second";
    game.Wait(2);
    EXPECT_NEAR(fills()[0], 0.65f, 0.01f);
    EXPECT_NEAR(fills()[2], 0.65f, 0.01f);
    EXPECT_NE(PlayDriver::FindText("65"), nullptr);
}

TEST(ExperienceBar, ShowsTheLevelAndWhatWasGained) {
    PlayDriver game;
    game.Start();
    auto& experience = GetModule<ExperienceModule>();
    // The reference is kept through the level-up, so the same label has to change its text.
    const Label& level = *PlayDriver::Find("Level").GetInChildren<Label>();
    EXPECT_EQ(level.Text(), "Lvl. 1");
    experience.AddXPByReason(7);
    game.Step();
    EXPECT_NE(PlayDriver::FindText("+ 7"), nullptr);
    // The bar slides to its new value, so its fill is compared only after the slide has had time
    // to end.
    game.Wait(1.2f);
    // The loop keeps the last fill it meets, which is the main one in the hierarchy's order.
    const Image* main = nullptr;
    for (const Image* fill : PlayDriver::Find("ExperienceBar").GetAllInChildren<Image>())
        if (fill->Object().Name() == "Fill")
            main = fill;
    // The gained 7 points are shown as a share of the whole threshold for level 2.
    EXPECT_NEAR(main->FillAmount(), 7.f / static_cast<float>(experience.XpForLevel(2)), 0.001f);

    // Adds exactly what is missing, so reaching the threshold, without passing it, must already
    // raise the level.
    experience.AddExp(experience.XpForLevel(2) - 7);
    game.Wait(1.2f);
    EXPECT_EQ(level.Text(), "Lvl. 2");
}

TEST(EnemyPanel, FollowsHitsAndHidesAfterAKillOrAPause) {
    PlayDriver game;
    game.Start();
    const auto& panel = *SceneObject::FindFirst<DamageShower>();
    const auto shown = [&] { return panel._container->IsActive(); };
    EXPECT_FALSE(shown());

    // The numbers are the health left, the full health and the damage. The background shows the
    // health before the hit: (70 + 30) / 100 = 1, and for the second hit (40 + 30) / 100 = 0.7.
    DamageShower::Notify("Boar", 70, 100, 30, EnemyType::Aggressive);
    EXPECT_FLOAT_EQ(panel._backgroundEnemyHealth->FillAmount(), 1);
    game.Step();
    EXPECT_TRUE(shown());
    // Kept in order to check at the end that the damage number goes away together with the panel.
    const FadeOutText* number = panel._enemyHealth->Object().GetInChildren<FadeOutText>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->_text->Text(), "<color=#FEAE4E>-30");
    game.Wait(0.3f);
    DamageShower::Notify("Boar", 40, 100, 30, EnemyType::Aggressive);
    EXPECT_FLOAT_EQ(panel._backgroundEnemyHealth->FillAmount(), 0.7f);
    game.Wait(1.5f);
    // By now both bars have come down to the health left, 40 / 100 = 0.4; the background gets the
    // wider tolerance.
    EXPECT_NEAR(panel._enemyHealth->FillAmount(), 0.4f, 0.01f);
    EXPECT_NEAR(panel._backgroundEnemyHealth->FillAmount(), 0.4f, 0.02f);

    // Together with the 1.5 seconds above, this makes 3.5 since the last hit, just past the three
    // seconds for which the panel stays.
    game.Wait(2);
    EXPECT_FALSE(shown()) << "three seconds after the last report";
    // The panel can also be brought up without a hit, here from a health share, and after it has
    // hidden itself.
    DamageShower::ShowPanel("Boar", 0.4f, EnemyType::Neutral);
    game.Step();
    EXPECT_TRUE(shown());
    // A report with no health left is a kill: it hides the panel on the next frame rather than
    // after the three seconds.
    DamageShower::Notify("Boar", 0, 100, 40, EnemyType::Aggressive);
    game.Step();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(number->Object().IsActive());
}

TEST(SitStand, TogglesCrouchingOnEachRelease) {
    PlayDriver game;
    game.Start();
    const auto& control = SceneObject::FindWithTag("Player")->Require<FirstPersonControl>();
    const auto& button = *SceneObject::FindFirst<SitStandButton>();
    using enum FirstPersonControl::MoveStyle;
    // Starting from a standing player, three taps give crouch, run and crouch again, so the button
    // must work in both directions. Its icon shows what the next tap would do: sit while running,
    // stand while crouching.
    for (const auto style : {Crouch, Run, Crouch}) {
        game.Tap(PlayDriver::Find("Sit"));
        game.Step();
        EXPECT_EQ(control.CurrentMoveStyle(), style);
        EXPECT_EQ(button._sit->IsActiveSelf(), style == Run);
        EXPECT_EQ(button._stand->IsActiveSelf(), style != Run);
    }
}

TEST(AutoHarvestButton, SwitchesTheHarvesterOnAndOff) {
    PlayDriver game;
    game.Start();
    // The search includes inactive objects, since the harvester may be switched off at this point.
    auto* harvester = SceneObject::FindWithTag("Player")->GetInChildren<PlayerAutoHarvester>(Search::IncludeInactive);
    ASSERT_NE(harvester, nullptr);
    // The starting state is remembered rather than assumed, so the test holds whether harvesting
    // begins on or off.
    const bool before = harvester->IsEnabled();
    game.Tap(PlayDriver::Find("AutoBody"));
    game.Step();
    EXPECT_NE(harvester->IsEnabled(), before);
    game.Tap(PlayDriver::Find("AutoBody"));
    game.Step();
    EXPECT_EQ(harvester->IsEnabled(), before);
}

TEST(FastSlot, ShowsWhatItHoldsAndCountsOnlyFood) {
    PlayDriver game;
    game.Start();
    const auto& button = *SceneObject::FindFirst<FastUsageButton>();
    // An empty slot cannot be pressed and shows the default icon.
    EXPECT_FALSE(button._button->IsInteractable());
    EXPECT_EQ(button._icon->GetSprite(), button._defaultIcon);

    const struct {
        const char* item;
        int count;
        bool counted;
    } cases[] = {{"food_berries", 7, true}, {"tool_axe_stone", 1, false}};
    for (const auto& [item, count, counted] : cases) {
        auto& equipment = GetModule<EquipmentModule>();
        // On the second pass the slot still holds the berries, so it is emptied first; on the
        // first pass there may be nothing to delete.
        if (!equipment.GetEquip(EquipType::fastslot)->IsEmpty())
            equipment.DeleteSlotitem(EquipType::fastslot);
        auto& inventory = GetModule<PlayerInventoryModule>();
        inventory.Add(item, count);
        // The index is asked for only after the item was added, since the slot is filled from a
        // position in the inventory.
        equipment.EquipFastUsageSlot(0, inventory.GetIndexOf(item));
        game.Step();
        EXPECT_TRUE(button._button->IsInteractable()) << item;
        EXPECT_NE(button._icon->GetSprite(), button._defaultIcon) << item;
        // Seven berries show their count, while a single axe hides the label altogether.
        EXPECT_EQ(button._countText->Object().IsActiveSelf(), counted) << item;
        if (counted) {
            EXPECT_EQ(button._countText->Text(), std::to_string(count));
        }
    }
}

TEST(CoinCounter, ShowsEveryCoinAndOffersMoreOnlyAfterTheTutorial) {
    PlayDriver game;
    game.Start();
    auto& counter = *SceneObject::FindFirst<MoneyShower>();
    auto& money = GetModule<MoneyModule>();
    // A 32-bit float holds whole numbers exactly only up to 16,777,216. The value 20,000,001 would
    // become 20,000,000 on its way through one, so the last case catches a counter that goes
    // through a float.
    const struct {
        uint32_t coins;
        const char* shown;
    } cases[] = {{7, "7"}, {16'777'216, "16777216"}, {20'000'001, "20000001"}};
    for (const auto& [coins, shown] : cases) {
        // The purse is emptied first, so the coins added are also the total shown.
        money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount()));
        money.AddMoney(coins);
        game.Step();
        EXPECT_EQ(counter._moneyCount->Text(), shown) << coins;
    }

    EXPECT_TRUE(counter._addMoney->Object().IsActiveSelf());
    // Puts the game back into the tutorial while the counter is already enabled, which must not
    // change the button yet.
    GetModule<TutorialModule>().SetStep(static_cast<TutorialStep>(1));
    game.Step();
    EXPECT_TRUE(counter._addMoney->Object().IsActiveSelf()) << "read only when the counter is enabled";
    // Switching the counter off and on makes it read the tutorial's state again, and the button
    // for more coins then goes away.
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    EXPECT_FALSE(counter._addMoney->Object().IsActiveSelf());
}

TEST(QuestButton, TakesTheTrackedQuestsRewardOrOpensTheLog) {
    PlayDriver game;
    game.Start();
    auto& quests = GetModule<QuestModule>();
    auto& button = *SceneObject::FindFirst<QuestButton>();
    const auto logShown = [] {
        const SceneObject* log = SimpleUI::Instance()->Find<QuestManagerUI>();
        return log && log->IsActive();
    };
    const QuestPtr quest = quests.GetAllQuests().back();
    // The quest is made ready by hand: taken, tracked and marked completed, with its reward still
    // open.
    quests.TakeQuest(*quest);
    quests.SetQuestState(QuestParameterType::IsTracked, quest->QuestId, true);
    quests.SetQuestState(QuestParameterType::IsCompleted, quest->QuestId, true);
    // The order matters, as both passes use the same quest: the first opens the log and leaves the
    // reward untaken, so the second still has one to take.
    for (const bool takes : {false, true}) {
        button._takeRewardOnTap = takes;
        game.Step();
        // The quest's opening lines, which cover the screen.
        while (*Dialog::Instance) {
            // More dialogs may follow the one removed, so the loop goes on until none is current,
            // with a second in between for the next to come up.
            Dialog::DestroyCurrent();
            game.Wait(1);
        }
        // Without this a tap on a covered button would fail for a reason that has nothing to do
        // with the quest.
        ASSERT_TRUE(PlayDriver::CanTouch(PlayDriver::Find("QuestButton")));
        game.Tap(PlayDriver::Find("QuestButton"));
        game.Step();
        EXPECT_EQ(logShown(), !takes) << takes;
        EXPECT_EQ(quests.GetQuestState(QuestParameterType::IsRewardTaken, quest->QuestId), takes) << takes;
        // An open log would otherwise cover the button, or be taken for the result of the next
        // pass.
        SimpleUI::Instance()->Hide<QuestManagerUI>();
        game.Step();
    }
}

TEST(QuestButton, CountsUnseenQuestsAndAnUntakenDailyReward) {
    PlayDriver game;
    game.Start();
    auto& button = *SceneObject::FindFirst<QuestButton>();
    auto& quests = GetModule<QuestModule>();
    // Counted from the module at each call, so the expected number does not depend on how many
    // quests a new game gives.
    const auto unseen = [&] {
        int count = 0;
        for (const QuestPtr& quest : quests.GetActiveQuests())
            count += quests.GetQuestState(QuestParameterType::IsSeen, quest->QuestId) ? 0 : 1;
        return count;
    };
    // Leaves the badge just over a second to bring its number up to date.
    game.Wait(1.1f);
    // The extra one stands for the daily reward, which has not been taken yet.
    EXPECT_EQ(button._countOfNotif->Text(), std::to_string(unseen() + 1));
    ASSERT_TRUE(GetModule<DailyRewardsModule>().GetReward(1));
    game.Wait(1.1f);
    EXPECT_EQ(button._countOfNotif->Text(), std::to_string(unseen()));
    // The badge itself must go away when nothing is left to count, instead of showing a zero.
    EXPECT_EQ(button._notifyObject->IsActiveSelf(), unseen() > 0);
}

TEST(ShopButton, CountsMailAndAdvertsOnceTheTutorialIsOver) {
    const struct {
        bool tutorialDone;
        bool countsAdverts;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& [done, countsAdverts] : cases) {
        PlayDriver game;
        game.Start();
        if (!done)
            GetModule<TutorialModule>().SetStep(static_cast<TutorialStep>(1));
        auto& button = *SceneObject::FindFirst<ShopButton>();
        // One mail makes the count at least 1 in both cases, so the badge has to show even where
        // adverts are not counted.
        GetModule<MailStorageModule>().AddItem("res_wood", 5, "Test", false, MailStorageModule::ThirtyDays);
        // The mailbox is counted whole, so mail that was there before is included. No frame runs
        // before the text is read, so the badge has to react to the added mail at once.
        const int64_t expected = static_cast<int64_t>(GetModule<MailStorageModule>().GetAllItems().size()) +
                                 (countsAdverts ? GetModule<ShopModule>().GetAvailableAdsCount() : 0);
        EXPECT_EQ(button._countOfNotif->Text(), std::to_string(expected)) << done;
        EXPECT_TRUE(button._notifyObject->IsActiveSelf());
    }
}

TEST(HudView, FindsEachNewPlayerAfterTheMapAndAnotherIsland) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    game.GoTo("PalmCove");
    // Fetched after both journeys, since the player of the first scene is not the one the HUD must
    // now control.
    auto& control = SceneObject::FindWithTag("Player")->Require<FirstPersonControl>();
    game.Tap(PlayDriver::Find("Sit"));
    game.Step();
    EXPECT_EQ(control.CurrentMoveStyle(), FirstPersonControl::MoveStyle::Crouch);

    auto* harvester = SceneObject::FindWithTag("Player")->GetInChildren<PlayerAutoHarvester>(Search::IncludeInactive);
    const bool harvesting = harvester->IsEnabled();
    game.Tap(PlayDriver::Find("AutoBody"));
    game.Step();
    EXPECT_NE(harvester->IsEnabled(), harvesting);
    // A second tap puts the harvester back as it was before the health bar is tried.
    game.Tap(PlayDriver::Find("AutoBody"));

    GetModule<PlayerStatsModule>().ProceedCrystalDamage(10);
    game.Step();
    // A damage number on the bar shows that it still hears of health changes after the scenes have
    // changed.
    EXPECT_NE(PlayDriver::Find("HealthBar").GetInChildren<FadeOutText>(), nullptr);
    EXPECT_TRUE(PlayDriver::Find("Aim").FindChild("aim_dot")->IsActive() ||
                PlayDriver::Find("Aim").FindChild("aim_idle")->IsActive());
}

TEST(AimMarks, FollowTheAimAssistAndTheWeaponInHand) {
    PlayDriver game;
    game.Start();
    const auto& aim = *SceneObject::FindFirst<AimingIndicators>();
    // Joins the names of the visible marks in a fixed order, so one comparison also proves that no
    // other mark is on. The names but the last end in a space, which the expected strings must
    // repeat.
    const auto marks = [&] {
        std::string shown;
        for (const auto& [mark, name] : {std::pair{aim._noActive, "off "},
                                         {aim._noTarget, "on "},
                                         {aim._getTarget, "target "},
                                         {aim._greenAimIcon, "green "}})
            shown += mark->IsActiveSelf() ? name : "";
        return shown + (aim._rangedAim->Object().IsActiveSelf() ? "ranged" : "");
    };
    game.Step();
    EXPECT_EQ(marks(), "off ");
    SceneObject::FindWithTag("Player")->Require<FPTargetFinder>()._isActive = true;
    game.Step();
    // Whether something is in reach depends on what stands before the player, so both answers are
    // accepted, but the green mark must go with either.
    EXPECT_TRUE(marks() == "on green " || marks() == "target green ") << marks();

    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("firearm_handmade_pistol_iron", 1);
    GetModule<EquipmentModule>().EquipWeapon(0, inventory.GetIndexOf("firearm_handmade_pistol_iron"));
    game.Step();
    // With a pistol in hand the off, on and target marks give way to the ranged crosshair, and the
    // green mark stays.
    EXPECT_EQ(marks(), "green ranged");
    RangeCrosshairUI& crosshair = *aim._rangedAim;
    const Vec2 middle = Application::ScreenSize() / 2.f;
    // The crosshair must rest within one unit of the middle of the screen while it has no target.
    EXPECT_NEAR(glm::distance(Vec2(crosshair.Object().Position()), middle), 0, 1);
    EXPECT_FALSE(crosshair.IsLocked());

    // Any object with a position will do as a target, so a fixed one from the scene is used
    // instead of an enemy.
    SceneObject& target = *SceneObject::FindWithTag("RaftSpawn");
    playerHooks->SetRangedWeaponTarget(&target, false);
    game.Step(5);
    EXPECT_TRUE(crosshair.IsLocked());
    // The flag passed with the target decides the strength of the colour: half opaque for false
    // and fully opaque for true, while the crosshair is locked in both cases.
    EXPECT_FLOAT_EQ(crosshair._crossHairParts.front().CrosshairImage->GetColor().a, 0.5f);
    playerHooks->SetRangedWeaponTarget(&target, true);
    game.Step();
    EXPECT_FLOAT_EQ(crosshair._crossHairParts.front().CrosshairImage->GetColor().a, 1);
    playerHooks->SetRangedWeaponTarget(nullptr, false);
    game.Step();
    EXPECT_FALSE(crosshair.IsLocked());
    // Losing the target must bring the parts back exactly, in place and colour, or they would
    // drift a little with each lock.
    for (const CrosshairPart& part : crosshair._crossHairParts) {
        EXPECT_EQ(part.CrosshairPartTransform->AnchoredPosition(), part.StartPos);
        EXPECT_EQ(part.CrosshairImage->GetColor(), crosshair._normalColor);
    }

    // Taking the weapon away must hide the ranged crosshair again, so it cannot stay on for empty
    // hands.
    GetModule<EquipmentModule>().DeleteSlotitem(EquipType::weapon);
    game.Step();
    EXPECT_FALSE(aim._rangedAim->Object().IsActiveSelf());
}

TEST(InteractionIcon, ShowsTheKindOfThingInTheCrosshair) {
    PlayDriver game;
    game.Start();
    const auto& switcher = *SceneObject::FindFirst<InteractionImageSwitcher>();
    AbstractInteraction& something = *SceneObject::FindFirst<AbstractInteraction>();
    // The kind is changed on a real object of the scene, so it is kept here and put back after the
    // loop.
    const IconInteractionType kind = something._currentIconInteraction;
    using enum IconInteractionType;
    const struct {
        IconInteractionType type;
        const char* sprite;
    } cases[] = {{TreeChop, "axe"}, {StoneChop, "pickaxe"}, {BoxOpen, "chest"}, {Default, "hand"}};
    for (const auto& [type, sprite] : cases) {
        // The icon follows this static pointer, so the test sets it directly instead of aiming the
        // player at something.
        AbstractInteraction::CurrentSelected = &something;
        something._currentIconInteraction = type;
        game.Step();
        EXPECT_EQ(switcher._interactionImage->GetSprite(), Content::ThemeSprite(sprite)) << sprite;
    }
    something._currentIconInteraction = kind;
    // Being static, the pointer would outlast the game and the object it points to. With nothing
    // selected, the icon falls back to the hand, the same one as for the default kind.
    AbstractInteraction::CurrentSelected = nullptr;
    game.Step();
    EXPECT_EQ(switcher._interactionImage->GetSprite(), Content::ThemeSprite("hand"));
}

}  // namespace
}  // namespace Testing
