/*
 * Plays the whole game through a PlayDriver, from first launch to restart, and checks what a
 * player would see, hear or find saved. Each test builds its own driver, brings the game up, acts
 * by taps or by calling modules directly, lets frames pass, then looks at labels, files or module
 * state. Several tests end with a Restart, which shows whether a change has reached the disk and
 * not just memory. What is wrong on purpose, such as a damaged file or a refused write, is put in
 * place before the step that meets it, and the errors it logs are announced with ExpectError
 * beforehand.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/FolderLock.h"
#include "core/SharedTime.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "play/driver/PlayDriver.h"
#include "player/objects/IslandBox.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/Quest.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/NotificationViews.h"
#include "shell/feed/NotificationsManager.h"
#include "shell/localization/GameLocalization.h"
#include "shell/push/NotifyController.h"
#include "shell/push/PushNotification.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsController.h"
#include "shell/settings/SettingsUI.h"
#include "shell/singletons/DelayedActionManager.h"
#include "support/DamagedSaves.h"
#include "worldmap/regions/EventIslands.h"

namespace Testing {
namespace {

// Looks the module up at each call instead of keeping a reference, so the figure belongs to the
// game now running, even after a Restart. A new game holds 30, so 35 after a restart means that 5
// added coins were saved.
int64_t Coins() {
    return GetModule<MoneyModule>().GetMoneyAmount();
}

// Shows the screen, gives it two frames to come up and only then fetches it. The reference belongs
// to the present run of the game, so tests finish with it before they restart.
SettingsUI& OpenSettings(PlayDriver& game) {
    SimpleUI::Instance()->Show<SettingsUI>();
    game.Step(2);
    return *SimpleUI::Instance()->Get<SettingsUI>();
}

TEST(Boot, AsksForConsentOnlyUntilItIsGiven) {
    PlayDriver game({.consented = false});
    game.AcceptTheTerms();
    bool loading = false;
    game.Await(
        "the loading screen",
        [&] {
            // The result is kept once it is true, as the loading text may be gone by the next
            // look. The caption is matched by its beginning, so whatever follows the localized
            // words does not matter.
            for (const Label* label : SceneObject::FindAll<Label>())
                loading = loading ||
                          (label->Object().IsActive() && label->Text().starts_with(Localize("loading_islands_key")));
            return loading;
        },
        5);
    game.AwaitScene(SceneNames::HomeScene);

    GetModule<MoneyModule>().AddMoney(5);
    // No terms are accepted this time: reaching the home scene unaided shows that the consent was
    // remembered, and 35 coins that the save was.
    game.Restart();
    EXPECT_EQ(SceneNames::CurrentScene(), SceneNames::HomeScene);
    EXPECT_EQ(Coins(), 35);
}

TEST(Boot, TheAgreementsCaptionTurnsItsBox) {
    PlayDriver game({.consented = false});
    game.Launch();
    game.Wait(1);
    // The consent scene's texts are fixed, so they are not looked up as keys.
    const auto labels = SceneObject::FindAll<Label>();
    // Compares through the Text projection, so what is found is an iterator to a label pointer. It
    // has to be checked against the end before it is dereferenced below.
    const auto caption = std::ranges::find(labels, "I agree", &Label::Text);
    ASSERT_NE(caption, labels.end());
    const Engine::Toggle& agree = game.Find("AgreeToggle").Require<Engine::Toggle>();
    // The tap goes to the caption and not to the box. The second tap shows that it toggles the box
    // and does not merely switch it on.
    game.Tap((*caption)->Object());
    EXPECT_TRUE(agree.IsOn());
    game.Tap((*caption)->Object());
    EXPECT_FALSE(agree.IsOn());
}

TEST(Boot, ADamagedSaveIsKeptAndThePlayerIsTold) {
    PlayDriver game;
    // Written before Start, so that the first load already meets it. With no earlier save to fall
    // back on, the game begins anew with 30 coins, and the unreadable bytes are kept under a
    // numbered name.
    Files::WriteDurably(game.DataFolder() / "save.bin", "\x82\x01");
    ExpectError("save");
    game.Start();
    ASSERT_TRUE(*YesNoDialog::instance);
    EXPECT_TRUE(game.CanTouch(game.Find("YesButton")));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Files::ReadText(game.DataFolder() / "save.bin.damaged-1"), "\x82\x01");
    game.TapText("ok_key");

    // One that has lost a part, with no whole save before it: the rest plays on, and a copy is kept.
    GetModule<MoneyModule>().AddMoney(5);
    // Quitting puts 35 coins on disk and leaves the files free to be changed. With the previous
    // save removed and the money module's key flipped, the money alone has no source left, so it
    // falls back to 30.
    game.Quit();
    std::filesystem::remove(game.DataFolder() / "save.bin.previous");
    const Bytes damaged = WithKeyFlipped(Files::Read(game.DataFolder() / "save.bin").value(), ModuleKey<MoneyModule>);
    Files::WriteDurably(game.DataFolder() / "save.bin", damaged);
    game.Start();
    EXPECT_TRUE(game.FindText("save_partial_title"));
    EXPECT_EQ(Coins(), 30);
    // The first copy is still there, so this one gets the next number. The optional that Read
    // returns equals the bytes only if the file exists, so a missing copy fails here too.
    EXPECT_EQ(Files::Read(game.DataFolder() / "save.bin.damaged-2"), damaged);
    game.TapText("ok_key");
    // By now the save on disk has to be whole again: another start shows no dialog and sets no
    // third copy aside.
    game.Restart();
    EXPECT_FALSE(*YesNoDialog::instance);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "save.bin.damaged-3"));
}

TEST(Boot, AFailedSaveDoesNotBlockAChangeOfScene) {
    PlayDriver game;
    game.Start();
    const auto before = Files::Read(game.DataFolder() / "save.bin");
    // Makes every step of every write fail, whatever the step is.
    Files::FailWritesWhen([](Files::WriteStep) { return true; });
    GetModule<MoneyModule>().AddMoney(5);
    ExpectError("could not be saved");
    game.GoTo(SceneNames::HomeScene);
    // An empty function lifts the failure. It was set on Files and not on the driver, so it is
    // taken back here by hand.
    Files::FailWritesWhen({});
    // A failed write must leave the earlier save byte for byte as it was, without the 5 added
    // coins.
    EXPECT_EQ(Files::Read(game.DataFolder() / "save.bin"), before);
}

/// What the game comes with, but for one file, written anew: every other name links to the project's own.
class ResourcesWith {
public:
    // The file is given relative to the resources folder, and the folders it names must exist
    // there, since the walk descends only into entries that it finds.
    ResourcesWith(const std::filesystem::path& file, std::string_view bytes) {
        LinkAllBut(ProjectFolder() / "resources", _folder.Path(), file, bytes);
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    // Goes down one folder for each part of the path. For "Sprites/body_head.png" it links
    // everything beside Sprites, makes a real Sprites folder, then calls itself with
    // "body_head.png", links everything beside that and writes the file. The folders on the way
    // have to be real: through a linked one, the write would land in the project's own resources.
    static void LinkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                           const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(to);
        const std::filesystem::path first = *file.begin();
        for (const auto& entry : std::filesystem::directory_iterator(from))
            if (entry.path().filename() != first)
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
            else if (file != first)
                LinkAllBut(entry.path(), to / first, file.lexically_relative(first), bytes);
        // True only at the deepest level, where one part of the path is left. It stands after the
        // loop, so the file is written even if the project has none of that name.
        if (file == first)
            Files::WriteDurably(to / file, bytes);
    }

    // Path() refers into this member, so the object has to outlive the game that reads from it.
    // The tests declare it before their PlayDriver, as locals are destroyed in reverse order.
    TemporaryFolder _folder;
};

// Draws up to 60 frames and stops as soon as the notice scene is reached. If that scene is already
// the current one, nothing is drawn.
bool OnTheNotice(PlayDriver& game) {
    // Pictures are read as they are first drawn.
    for (int frame = 0; frame < 60 && SceneNames::CurrentScene() != SceneNames::NoticeScene; ++frame)
        game.DrawFrame();
    return SceneNames::CurrentScene() == SceneNames::NoticeScene;
}

TEST(Notice, ADamagedPictureMetInPlaySavesTheGameFirstAndTellsWhatCouldNotBe) {
    const struct {
        const char* name;
        int writesFailWith;  ///< 0 where they are written
        bool settingsAlone;  ///< only the preferences cannot be written, as a folder stands in their place
        const char* told;
    } cases[] = {
        {"saved", 0, false, "damaged_install_description"},
        {"out of room", ENOSPC, false, "damaged_install_unsaved_description"},
        {"not allowed", EACCES, false, "damaged_install_unsaved_description"},
        {"the settings alone unsaved", 0, true, "damaged_install_settings_unsaved_description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the game comes with does not change while it runs, so each run has a folder of its own.
        const ResourcesWith damaged("Sprites/body_head.png", std::string(4096, '\0'));
        PlayDriver game({.resources = damaged.Path()});
        game.Start();
        auto& experience = GetModule<ExperienceModule>();
        // Taken before the 5 points are added, so that the last check can tell a saved game
        // (before + 5) from an unsaved one (before).
        const float before = experience.GetXP();
        experience.AddExp(5);
        ExpectError("body_head");
        // With all writes failing, both the save and the preferences are lost, so two more errors
        // are expected. Zero means that no failure is set up.
        if (c.writesFailWith) {
            ExpectError("could not be saved");
            ExpectError("preferences were not saved");
            Files::FailWritesWhen([](Files::WriteStep) { return true; }, c.writesFailWith);
        }
        const auto preferences = game.DataFolder() / "preferences.json";
        // Kept so that the file can be put back before the restart, which needs the agreement
        // stored in it.
        const std::optional<std::string> agreed = Files::ReadText(preferences);
        if (c.settingsAlone) {
            ExpectError("preferences were not saved");
            std::filesystem::remove(preferences);
            // Writing a file beneath that path turns preferences.json into a folder, which no file
            // can then replace. The save lies elsewhere and can still be written.
            Files::WriteDurably(preferences / "inside", "{}");
            // Gives the preferences something to write, so that the failure comes up now, in play.
            SettingsController::SetSettingsByType(SettingsType::SoundLevel, 0.25f);
            // The player is told that they cannot be written.
            game.Wait(0.5f);
            // The dialog has to be answered first, or it would stand in the way of the inventory
            // button.
            game.Tap(game.Find("YesButton"));
            game.Wait(0.5f);
        }
        game.Tap(game.Find("InventoryButton"));
        ASSERT_TRUE(OnTheNotice(game));
        // The notice names the file by its full path, so the expected text is built from the same
        // lookup the game uses. The extension is already part of the name, so none is passed.
        const std::string file = Resources::FileOf("Sprites/body_head.png", "").string();
        EXPECT_TRUE(game.FindText(Format(Localize(c.told), file))) << "the notice does not say " << c.told;

        // Writing has to work again before the restart, and the folder has to go before a file can
        // take its place. Otherwise the next run would meet the same trouble, and the experience
        // could not be compared.
        Files::FailWritesWhen({});
        if (c.settingsAlone) {
            std::filesystem::remove_all(preferences);
            Files::WriteDurably(preferences, agreed.value());
        }
        game.Restart();
        // Only a failed write loses the 5 points. Where the settings alone could not be written,
        // writesFailWith is 0, so the points are expected to be there.
        EXPECT_EQ(GetModule<ExperienceModule>().GetXP(), c.writesFailWith ? before : before + 5);
    }
}

TEST(Notice, DamagedDataThatTheRulesReadSavesNothing) {
    // The JSON breaks off after a key, so the file is there and can be read but does not parse.
    const ResourcesWith damaged("Def/IslandsMaps/PalmCove.json", R"({"Objects": )");
    PlayDriver game({.resources = damaged.Path()});
    game.Start();
    GetModule<ExperienceModule>().AddExp(5);
    ExpectError("PalmCove");
    // The change of scene saves, and the next island's map is read as it is entered.
    const auto* island = Definitions::Get<Island>([](const Island& row) { return row.SceneName == "PalmCove"; });
    ASSERT_TRUE(island);
    // Both ends of the trip are set to the island and the old one is left before the scene is
    // loaded, so the game enters PalmCove without a raft journey being played.
    auto& trip = GetModule<RaftTravelModule>().State;
    trip.From = trip.To = island->Id;
    GetModule<IslandObjectsModule>().ExitIsland(SceneNames::CurrentScene());
    SceneLoader::Load("PalmCove");
    // Read after the change of scene has been asked for and before the notice is up. If the file
    // is still the same afterwards, meeting the damaged map wrote nothing, unlike a damaged
    // picture, which saves first.
    const std::optional<Bytes> saved = Files::Read(game.DataFolder() / "save.bin");
    ASSERT_TRUE(OnTheNotice(game));
    EXPECT_EQ(Files::Read(game.DataFolder() / "save.bin"), saved);
    EXPECT_TRUE(game.FindText(Format(Localize("damaged_install_description"),
                                     Resources::FileOf("Def/IslandsMaps/PalmCove", ".json").string())));
}

TEST(Boot, AFolderWhoseFileSystemKeepsNoLocksIsPlayedAndSavedIn) {
    PlayDriver game;
    game.Launch();
    // ENOLCK is the system's error for having no locks to give. Take must still return a value
    // then, and warn once, so that play is not refused.
    FolderLock::RefuseLocksWhen([](FolderLock::Place) { return true; }, ENOLCK);
    const std::optional<FolderLock> lock = FolderLock::Take(game.DataFolder());
    ASSERT_TRUE(lock);
    EXPECT_EQ(CountLogged("cannot be locked, so another process that uses it is not kept out"), 1);
    game.Start();
    GetModule<MoneyModule>().AddMoney(5);
    SettingsController::SetSettingsByType(SettingsType::SoundLevel, 0.25f);
    SettingsController::ApplySettings();
    game.Step();
    game.Restart();
    EXPECT_EQ(Coins(), 35);
    // An exact comparison is sound here, as 0.25 has an exact binary form.
    EXPECT_EQ(SettingsController::GetSettingsByType(SettingsType::SoundLevel), 0.25f);
}

// Damaged preferences start every setting from its default, the agreement among them: the player is told so once, in
// front of what they are told of the save.
TEST(Boot, DamagedPreferencesAreToldOnce) {
    PlayDriver game;
    game.Start();
    // The game is closed before its files are overwritten, so that it cannot write over the
    // damaged ones.
    game.Quit();
    const std::string damaged = R"({"PrivacyPolicyVersion": )";
    Files::WriteDurably(game.DataFolder() / "preferences.json", damaged);
    Files::WriteDurably(game.DataFolder() / "save.bin", "\x82\x01");
    ExpectError("save");
    // The agreement was lost with the preferences, so the terms come up again before the game can
    // be entered.
    game.AcceptTheTerms();
    game.Await("the notice", [&] { return game.FindText("preferences_reset_title"); });
    EXPECT_EQ(Files::ReadText(game.DataFolder() / "preferences.json.damaged-1"), damaged);
    game.Wait(0.5f);
    game.TapText("ok_key");
    game.Await("the save's notice", [&] { return game.FindText("save_restored_title"); });
    EXPECT_FALSE(game.FindText("preferences_reset_title"));
    game.Wait(0.5f);
    game.TapText("ok_key");
    game.Wait(0.5f);
    // Both notices have been answered and the files written anew, so a further start has nothing
    // to tell.
    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(*YesNoDialog::instance);
}

TEST(Boot, ThePaidEditionGivesItsGiftOnce) {
    PlaySettings paid;
    // The build counts as the paid edition when its own id equals the paid one.
    paid.build.appId = paid.build.paidAppId;
    PlayDriver game(paid);
    // Launch alone stops short of the gift, which leaves room to count the letters before Start
    // brings it.
    game.Launch();
    const auto letters = [] { return GetModule<MailStorageModule>().GetAllItems().size(); };
    const size_t before = letters();
    game.Start();
    EXPECT_TRUE(game.FindText("start_gift_title"));
    const size_t after = letters();
    EXPECT_GT(after, before);
    game.Restart();
    EXPECT_FALSE(game.FindText("start_gift_title"));
    EXPECT_EQ(letters(), after);
}

TEST(Settings, EachTakesEffectAndLasts) {
    PlayDriver game;
    game.Start();
    EXPECT_EQ(std::pair(Quality::Level(), Time::TargetFrameRate()), std::pair(2, 30));

    SettingsUI& ui = OpenSettings(game);
    // Starting from level 2, five taps would give 7, but the highest level is 5. One tap down then
    // leaves 4, the level expected after the restart.
    for (int i = 0; i < 5; ++i)
        game.Tap(game.Find("GraphicsBetter"));
    game.Tap(game.Find("GraphicsLower"));
    game.Tap(game.Find("SensitivitySlider").Require<RectTransform>().ScreenArea().Center() + Vec2(185, 0));
    game.Tap(game.Find("MuteToggle"));
    // Muting is heard at once, while the graphics level, checked a little further on, stays at 2
    // as long as the change is only being edited.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    game.Tap(game.Find("FrameRateToggle"));
    game.Wait(0.5f);
    // Changing the frame rate asks a question first, and the new rate depends on the answer.
    game.Tap(game.Find("YesButton"));
    game.Wait(1);
    EXPECT_EQ(Quality::Level(), 2);

    game.Tap(game.Find("LanguageDropdown"));
    game.TapText("Русский");
    // The open screen changes language on the spot, including the name of the level that is being
    // edited.
    EXPECT_TRUE(game.FindText("Настройки"));
    EXPECT_EQ(ui._graphicsTitle->Text(), "Очень высокая");
    // Leaving by the exit button keeps the edited values without a tap on Apply, as the restart
    // below shows.
    game.Tap(ui._exitButton->Object());
    EXPECT_FALSE(ui.Object().IsActive());

    game.Restart();
    EXPECT_EQ(std::tuple(Quality::Level(), Time::TargetFrameRate(), Audio::MasterVolume()), std::tuple(4, 60, 0.0f));
    EXPECT_EQ(SettingsController::GetSettingsByType(SettingsType::Sensetivity), 10);
    EXPECT_EQ(Localize("settings_key"), "Настройки");
}

TEST(Settings, TheGraphicsArrowsGoDullAtTheEnds) {
    PlayDriver game;
    game.Start();
    OpenSettings(game);
    // The first of the pair is the lower arrow, the second the better one.
    const auto usable = [&game] {
        return std::pair(game.Find("GraphicsLower").Require<Button>().IsInteractable(),
                         game.Find("GraphicsBetter").Require<Button>().IsInteractable());
    };
    EXPECT_EQ(usable(), std::pair(true, true));
    // Two taps lead from level 2 to 0, the lowest, where the lower arrow goes dull. Five taps up
    // then end at 5, where the better one does.
    for (int i = 0; i < 2; ++i)
        game.Tap(game.Find("GraphicsLower"));
    EXPECT_EQ(usable(), std::pair(false, true));
    for (int i = 0; i < 5; ++i)
        game.Tap(game.Find("GraphicsBetter"));
    EXPECT_EQ(usable(), std::pair(true, false));
}

TEST(Settings, ApplyTakesTheGraphicsAtOnceAndChestsSparkleOnlyFromMedium) {
    PlayDriver game;
    game.Start();
    const std::vector<IslandBox*> chests = SceneObject::FindAll<IslandBox>();
    // Without chests, both counts would be 0 and the comparisons below would pass without testing
    // anything.
    ASSERT_FALSE(chests.empty());
    const auto sparkling = [&chests] {
        return std::ranges::count_if(chests, [](IslandBox* chest) {
            // Inactive children are searched too, so the particle system is found whether or not
            // its object is showing. Only the enabled flag is counted.
            return chest->Object().GetInChildren<ParticleSystem>(Search::IncludeInactive)->IsEnabled();
        });
    };
    EXPECT_EQ(sparkling(), std::ssize(chests));

    const SettingsUI& ui = OpenSettings(game);
    game.Tap(game.Find("GraphicsLower"));
    // The arrow changes the edited level alone. Apply makes it 1, which is below the level where
    // chests sparkle, and leaves the screen open.
    EXPECT_EQ(Quality::Level(), 2);
    game.Tap(game.Find("ApplyButton"));
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(sparkling(), 0);
    EXPECT_TRUE(ui.Object().IsActive());

    game.Tap(game.Find("GraphicsBetter"));
    game.Tap(game.Find("ApplyButton"));
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(sparkling(), std::ssize(chests));
}

TEST(Settings, ResettingTwiceStartsANewGameEachTime) {
    PlayDriver game;
    game.Start();
    for (int i = 0; i < 2; ++i) {
        GetModule<MoneyModule>().AddMoney(100);
        OpenSettings(game);
        // The first button asks and the second confirms. The 100 added coins must be gone
        // afterwards, leaving a new game's 30.
        game.Tap(game.Find("AskResetButton"));
        game.Tap(game.Find("ResetButton"));
        game.AwaitScene(SceneNames::HomeScene);
        EXPECT_EQ(Coins(), 30);
        // The new game's tutorial is marked as done and the scene entered again, so the second
        // pass can open the settings as the first did.
        GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
        game.GoTo(SceneNames::HomeScene);
    }
}

TEST(Settings, LinksOpenTheBuildsAddresses) {
    PlaySettings linked;
    linked.build.supportEmail = "help@example.org";
    linked.build.privacyPolicyUrl = "https://example.org/privacy";
    PlayDriver game(linked);
    game.Start();
    OpenSettings(game);
    game.TapText("settings_support_key");
    game.TapText("settings_privacy_key");
    // No news address was set on this build, so its link must not be offered.
    EXPECT_FALSE(game.FindText("settings_news_key"));
    // The addresses are listed in the order of the taps. In the mail link, subject and body are
    // percent-encoded, with %20 for each space.
    EXPECT_EQ(
        game.Machine().openedUrls,
        (std::vector<std::string>{
            "mailto:help@example.org?subject=Wrackholt%20help%20request%20&body=Describe%20your%20problem%20here.",
            "https://example.org/privacy"}));
}

TEST(Dialogs, ASecondQuestionIsDroppedUntilTheFirstHasGone) {
    PlayDriver game;
    game.Start();
    std::string answers;
    YesNoDialog::ShowWithFade(
        "First", "", "Yes", [&] { answers += "yes "; }, "No", [&] { answers += "no "; });
    YesNoDialog::Show("Second", "", "Yes");
    game.Wait(0.5f);
    EXPECT_FALSE(game.FindText("Second"));

    // The place is noted while the button can still be found, so that the second tap lands there
    // after the question has been answered.
    const Vec2 no = game.CenterOf(game.Find("NoButton"));
    game.Tap(game.Find("YesButton"));
    game.Tap(no);
    // A faded dialog reports its answer only when it has closed. The tap on No came after the one
    // on Yes and must not add anything.
    EXPECT_EQ(answers, "");
    game.Wait(1);
    EXPECT_EQ(answers, "yes ");
    // The answer comes before the dialog has quite gone. A new question is taken only after this
    // further wait.
    game.Wait(0.6f);
    YesNoDialog::Show("Third", "", "Yes");
    EXPECT_TRUE(game.FindText("Third"));
}

// A question put in front of an open dialog hides it until the question has ended, and then the dialog is back as it
// was. One that has been answered already goes on to its end beneath, and ending the open one ends all.
TEST(Dialogs, OneInFrontHidesTheOpenOneUntilItHasEnded) {
    PlayDriver game;
    game.Start();
    std::string answers;
    YesNoDialog::Show("Notice", "", "OK", [&] { answers += "notice "; });
    game.Wait(0.5f);
    EXPECT_TRUE(YesNoDialog::ShowInFront("Question", "", "Yes", {}, "Back", [&] { answers += "back "; }));
    // Asking for the question already in front returns true but changes nothing: the empty action
    // given here does not replace the first one, so "back " is still added below.
    EXPECT_TRUE(YesNoDialog::ShowInFront("Question", "", "Yes", {}, "Back", {})) << "the same one is not shown twice";
    game.Wait(0.5f);
    EXPECT_FALSE(game.FindText("Notice"));
    game.TapText("Back");
    EXPECT_FALSE(YesNoDialog::Show("Another", "", "OK")) << "while the question is closing";
    game.Wait(1);
    EXPECT_TRUE(game.FindText("Notice"));
    EXPECT_FALSE(game.FindText("Question"));
    game.TapText("OK");
    // The notice was shown without a fade, so its answer is there right after the tap.
    EXPECT_EQ(answers, "back notice ");

    game.Wait(1);
    YesNoDialog::ShowWithFade("Fading", "", "Yes", [&] { answers += "faded "; }, "", {});
    game.Wait(0.5f);
    game.TapText("Yes");
    // The dialog beneath has been answered and is still fading. Its action has to run all the
    // same, while the question stays.
    YesNoDialog::ShowInFront("Question", "", "Yes", {}, "Back", {});
    game.Wait(1.5f);
    EXPECT_EQ(answers, "back notice faded ");
    EXPECT_TRUE(game.FindText("Question"));

    // Makes room at once, without a closing time, so the Show that follows must succeed.
    YesNoDialog::DestroyCurrent();
    ASSERT_TRUE(YesNoDialog::Show("Notice", "", "OK"));
    YesNoDialog::ShowInFront("Question", "", "Yes", {}, "Back", {});
    // Ends the hidden notice along with the question, so the notice does not come back as it does
    // when a question is answered.
    YesNoDialog::DestroyCurrent();
    game.Wait(1);
    EXPECT_FALSE(game.FindText("Notice") || game.FindText("Question"));
    EXPECT_TRUE(YesNoDialog::Show("Another", "", "OK"));
}

// A window that only ever opens itself, closed with every screen at a death or a change of scene, opens again.
TEST(Dialogs, AWindowClosedWithAllScreensOpensAgain) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    // The reference is used again after CloseAll, which makes the screen inactive but leaves the
    // object in place.
    auto& announcement = SimpleUI::Instance()->GetOrCreate<EventIslandShow>();
    announcement.ShowIsland("event_wreck");
    game.Wait(0.5f);
    ASSERT_TRUE(announcement.Object().IsActive());
    SimpleUI::Instance()->CloseAll();
    game.Step();
    ASSERT_FALSE(announcement.Object().IsActive());
    announcement.ShowIsland("event_wreck");
    game.Wait(0.5f);
    EXPECT_TRUE(announcement.Object().IsActive());
}

TEST(Dialogs, TheBlockerLetsTouchesThroughItsHoleAlone) {
    PlayDriver game;
    game.Start();
    SettingsUI& ui = OpenSettings(game);
    SimpleUI::Instance()->Show<ModalBlockerUI>();
    SimpleUI::Instance()->Get<ModalBlockerUI>()->ActivateHole(ui._graphicBetter->Rectangle(), 1);
    // The hole lies over the better arrow alone. The two taps there raise the level from 2 to 4.
    // If the one on the lower arrow got through as well, it would be 3.
    for (const char* button : {"GraphicsBetter", "GraphicsLower", "GraphicsBetter"})
        game.Tap(game.Find(button));
    EXPECT_EQ(SettingsController::GetEditedQuality(), 4);

    game.Press(ui._graphicBetter->Object());
    EXPECT_TRUE(ui._graphicBetter->IsPressed());
    // The finger leaves the hole before it is lifted, so the release falls outside the button. The
    // button must still not stay pressed.
    game.Move({5, 5});
    game.Release();
    EXPECT_FALSE(ui._graphicBetter->IsPressed());
}

TEST(Screens, OnlyAScreenThatCoversHidesTheHudFromTheFeed) {
    PlayDriver game;
    game.Start();
    SimpleUI& screens = *SimpleUI::Instance();
    const struct {
        std::vector<std::string_view> shownOverTheHud;
        // onTop says that no active screen stands above the HUD, uncovered that none hides it. The
        // blocker sets these apart: it stands above and hides nothing.
        bool onTop, uncovered;
    } cases[] = {
        {{}, true, true},
        {{ScreenNames.ModalBlockerUI}, false, true},
        {{ScreenNames.InventoryView}, false, false},
        {{ScreenNames.InventoryView, ScreenNames.ModalBlockerUI}, false, false},
    };
    for (const auto& [shown, onTop, uncovered] : cases) {
        // Starts each case from nothing and shows the HUD first, so that the other screens come to
        // lie above it.
        screens.CloseAll();
        screens.Show(ScreenNames.HUDView);
        for (const std::string_view screen : shown)
            screens.Show(screen);
        SCOPED_TRACE(shown.empty() ? "the HUD alone" : shown.back());
        EXPECT_EQ(screens.IsLastActiveSibling(ScreenNames.HUDView), onTop);
        EXPECT_EQ(screens.IsUncovered(ScreenNames.HUDView), uncovered);
        // The feed goes by what covers the HUD, not by what is on top, so it still runs under the
        // blocker.
        EXPECT_EQ(NotificationsManager::CanShowAny(), uncovered);
    }
    EXPECT_FALSE(screens.Covers(ScreenNames.ModalBlockerUI));
    EXPECT_TRUE(screens.Covers(ScreenNames.InventoryView));
}

TEST(Feed, ShowsOneASecondAndWaitsBehindScreens) {
    PlayDriver game;
    game.Start();
    // Drops what the start of the game has queued and waits for what is already on show to go, so
    // that only the texts added below are counted.
    Notifications::Queue->clear();
    game.Wait(5);
    for (const char* text : {"One", "Two", "Three"})
        Notifications::Add(NotifSettings(text, nullptr, NotifType::Default));
    // Gives each text its own bit, so one number tells exactly which are up: 3 is One and Two, 4
    // is Three alone.
    const auto shown = [&] {
        return (game.FindText("One") ? 1 : 0) + (game.FindText("Two") ? 2 : 0) + (game.FindText("Three") ? 4 : 0);
    };
    // The half second puts each look midway between two arrivals, clear of the moment when a text
    // appears.
    game.Wait(0.5f);
    EXPECT_EQ(shown(), 1);
    game.Wait(1);
    EXPECT_EQ(shown(), 3);
    SettingsUI& settings = OpenSettings(game);
    // Three has not been shown yet and must wait while the settings cover the HUD. One and Two run
    // out meanwhile, so closing the screen leaves 4 and not 7.
    game.Wait(3);
    EXPECT_EQ(shown(), 0);
    settings.Exit();
    game.Step(2);
    EXPECT_EQ(shown(), 4);

    const Quest quest{.QuestRewardItem = {{"res_wood", 7}, {"coins", 8}, {"amulet", 9}},
                      .QuestRewardExp = 50,
                      .QuestRewardMoney = 10};
    Notifications::Add(NotifSettingsHIDQuest(std::make_shared<Quest>(quest), "ok_key"));
    game.Await("the banner", [] { return SceneObject::FindFirst<QuestNotification>() != nullptr; });
    EXPECT_EQ(shown(), 0);
    std::string counts;
    for (const QuestRewardItem* cell :
         SceneObject::FindFirst<QuestNotification>()->Object().GetAllInChildren<QuestRewardItem>())
        counts += cell->_rewardItemCounter->Text() + " ";
    // Experience comes first, then money, then the first item. The other two items share one last
    // cell, which reads +2.
    EXPECT_EQ(counts, "50 10 7 +2 ");
}

// An action put off before the game's first frame runs once its time has come, at the next look.
TEST(DelayedActions, OneSetBeforeTheFirstFrameRunsWhenDue) {
    // Declared before the driver, so that it outlives the game that holds the action referring to
    // it.
    int runs = 0;
    PlayDriver game;
    game.Launch();
    DelayedActionManager::Instance()->SetDelayedAction([&] { ++runs; }, 2);
    game.Start();
    game.Wait(1);
    EXPECT_EQ(runs, 0);
    // Much longer than the 2 seconds asked for, as the action waits for the next look. It must
    // also have run just once by then.
    game.Wait(10);
    EXPECT_EQ(runs, 1);
}

TEST(Reminders, AreScheduledOnlyByTheServersClockAndCancelledOnReturn) {
    PlayDriver game;
    game.Start();
    ASSERT_TRUE(GetModule<DailyRewardsModule>().GetReward(1));
    // A reference to the notifier's own list, so each check below sees its present state. The cast
    // throws if another kind of notifier is in use.
    const auto& scheduled = dynamic_cast<AndroidLocalNotifier&>(PushNotificationManager::IPush()).Scheduled();
    // The time has not been synced with the server yet, so leaving the game must schedule nothing,
    // although a reward has been taken.
    game.SetPaused(true);
    EXPECT_TRUE(scheduled.empty());
    game.SetPaused(false);

    SharedTime::Synced = true;
    game.SetPaused(true);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled.at(1000).title, Localize("push_daily_reward_title"));
    NotifyController::Instance()->SendEventNotif(EventNotificationType::EndTravel, 60);
    // The same event is already scheduled, so this call is ignored: the time stays at 60 seconds,
    // which is 60'000 milliseconds, and does not become 999.
    NotifyController::Instance()->SendEventNotif(EventNotificationType::EndTravel, 999);
    EXPECT_EQ(scheduled.at(101).fireTime, game.Machine().UtcMilliseconds() + 60'000);
    game.SetPaused(false);
    EXPECT_TRUE(scheduled.empty());
    // The mark has to be cleared along with the reminder, or the event could not be scheduled the
    // next time the player leaves.
    EXPECT_FALSE(EventNotifications::Get(EventNotificationType::EndTravel).IsSended);
}

}  // namespace
}  // namespace Testing
