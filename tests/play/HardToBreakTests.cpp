#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "play/driver/PlayDriver.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/economy/MoneyModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/settings/SettingsController.h"

namespace Testing {
namespace {

/// Copies what a stopped game left in its data folder into another's, as the next start would find it.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

int64_t Coins() {
    return GetModule<MoneyModule>().GetMoneyAmount();
}

/// As a full disk does.
void FailWrites(bool fail) {
    Files::FailWritesWhen([fail](Files::WriteStep) { return fail; }, ENOSPC);
}

/// Whether the message that the game cannot be saved is shown.
bool Told() {
    return PlayDriver::FindText("save_failed_title") != nullptr;
}

TEST(Saving, EachFailedStepLeavesTheOldSaveOrTheNewOneWhole) {
    using enum Files::WriteStep;
    for (const Files::WriteStep step : {Open, Write, Sync, LinkPrevious, Rename, KeepPrevious, FolderSync}) {
        SCOPED_TRACE(static_cast<int>(step));
        PlayDriver game;
        game.Start();
        game.GoTo(SceneNames::HomeScene);
        const int64_t old = Coins();
        GetModule<MoneyModule>().AddMoney(7);
        Files::FailWritesWhen([step](Files::WriteStep now) { return now == step; });
        // Once the new save has taken the old one's place, only the folder's sync fails the save.
        const bool written = step == KeepPrevious || step == FolderSync;
        if (step != KeepPrevious) {
            ExpectError("could not be saved");
            ExpectError("cannot ");
        }
        game.GoTo(SceneNames::HomeScene);
        game.Quit();
        Files::FailWritesWhen({});

        PlayDriver next;
        CopyFolder(game.DataFolder(), next.DataFolder());
        next.Start();
        EXPECT_EQ(Coins(), written ? old + 7 : old);
        EXPECT_EQ(CountLogged("cannot be used"), 0);
        EXPECT_FALSE(std::filesystem::exists(next.DataFolder() / "save.bin.tmp"));

        GetModule<MoneyModule>().AddMoney(1);
        next.Restart();
        EXPECT_EQ(Coins(), (written ? old + 7 : old) + 1);
    }
}

TEST(Saving, AFailureIsToldOnceInThePlayersLanguageAndTheNextSavePointTriesAgain) {
    PlayDriver game({.language = "pt"});
    game.Start();
    game.GoTo(SceneNames::HomeScene);
    const std::filesystem::path save = game.DataFolder() / "save.bin";
    const std::optional<Bytes> old = Files::Read(save);
    ASSERT_TRUE(old);

    ExpectError("could not be saved");
    ExpectError("preferences were not saved");
    FailWrites(true);
    GetModule<MoneyModule>().AddMoney(7);
    game.GoTo(SceneNames::HomeScene);
    game.Await("the message", Told);
    EXPECT_TRUE(PlayDriver::FindText("save_failed_description"));
    EXPECT_TRUE(Localize("save_failed_description").starts_with("Não foi possível salvar"));
    EXPECT_EQ(Files::Read(save), old);
    game.TapText("ok_key");
    game.Wait(1);
    EXPECT_FALSE(Told());

    // Still full: the preferences fail as well, the save points try again, and the player is not told twice.
    SettingsController::SetSettingsByType(SettingsController::SettingsType::Sensetivity, 7);
    game.GoTo(SceneNames::HomeScene);
    EXPECT_FALSE(game.WaitUntil(Told, 3));
    EXPECT_EQ(Files::Read(save), old);

    FailWrites(false);
    game.GoTo(SceneNames::HomeScene);
    const std::optional<Bytes> written = Files::Read(save);
    ASSERT_NE(written, old);
    EXPECT_EQ(ConcreteSLCreater::CreateNewSharedLogic(written)->Get<MoneyModule>().GetMoneyAmount(), Coins());
    const std::string preferences = Files::ReadText(game.DataFolder() / "preferences.json").value();
    EXPECT_NE(preferences.find(R"("Sensetivity_preset": 7)"), std::string::npos);
    EXPECT_FALSE(game.WaitUntil(Told, 2));

    FailWrites(true);
    game.GoTo(SceneNames::HomeScene);
    game.Await("the message once more", Told);
    FailWrites(false);
}

// Closing the window saves first. On a full disk it asks, in the player's language and in front of the message already
// shown, whether to quit unsaved: going back finds the message as it was and counts as told, quitting ends the game
// with the old save whole.
TEST(Saving, ClosingTheWindowOnAFullDiskAsksBeforeTheGameEndsUnsaved) {
    PlayDriver game({.language = "es"});
    game.Start();
    game.GoTo(SceneNames::HomeScene);
    const std::filesystem::path save = game.DataFolder() / "save.bin";
    const std::optional<Bytes> old = Files::Read(save);
    ASSERT_TRUE(old);
    const auto asked = [] { return PlayDriver::FindText("quit_unsaved_title") != nullptr; };

    ExpectError("could not be saved");
    FailWrites(true);
    GetModule<MoneyModule>().AddMoney(7);
    game.GoTo(SceneNames::HomeScene);
    game.Await("the message that saving failed", Told);
    Application::AskToClose();
    game.Wait(0.5f);
    EXPECT_FALSE(Application::IsQuitting());
    ASSERT_TRUE(asked());
    EXPECT_FALSE(Told()) << "the question stands in front of the message";
    EXPECT_TRUE(Localize("quit_unsaved_title").starts_with("¿Salir sin guardar"));

    game.TapText("quit_unsaved_back");
    game.Wait(1);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_FALSE(asked());
    EXPECT_TRUE(Told()) << "the message is back as it was";
    game.TapText("ok_key");
    game.Wait(1);
    EXPECT_FALSE(game.WaitUntil(Told, 2)) << "the player was told already";

    Application::AskToClose();
    game.Wait(0.5f);
    game.TapText("quit_unsaved_quit");
    EXPECT_TRUE(Application::IsQuitting());
    game.Quit();
    EXPECT_EQ(Files::Read(save), old);
    FailWrites(false);
}

// The question's own advice works: once there is room again, the next close writes the save and the preferences that
// had failed, and ends the game at once, with the question still open.
TEST(Saving, ClosingAgainOnceThereIsRoomWritesEverythingAndEnds) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::HomeScene);
    const auto asked = [] { return PlayDriver::FindText("quit_unsaved_title") != nullptr; };

    ExpectError("could not be saved");
    ExpectError("preferences were not saved");
    FailWrites(true);
    SettingsController::SetSettingsByType(SettingsController::SettingsType::Sensetivity, 7);
    GetModule<MoneyModule>().AddMoney(7);
    Application::AskToClose();
    game.Wait(0.5f);
    ASSERT_TRUE(asked());
    ASSERT_TRUE(Engine::Preferences::LastWriteError());

    FailWrites(false);
    game.Wait(1);
    EXPECT_TRUE(Engine::Preferences::LastWriteError()) << "held until a save point, not tried once a frame";
    Application::AskToClose();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(Engine::Preferences::LastWriteError());
    EXPECT_EQ(ConcreteSLCreater::CreateNewSharedLogic(Files::Read(game.DataFolder() / "save.bin"))
                  ->Get<MoneyModule>()
                  .GetMoneyAmount(),
              Coins());
    const std::string preferences = Files::ReadText(game.DataFolder() / "preferences.json").value();
    EXPECT_NE(preferences.find(R"("Sensetivity_preset": 7)"), std::string::npos);
}

TEST(Saving, ClosingTheWindowWithRoomSavesAndEndsAtOnce) {
    PlayDriver game;
    game.Start();
    GetModule<MoneyModule>().AddMoney(7);
    const int64_t coins = Coins();
    Application::AskToClose();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(ConcreteSLCreater::CreateNewSharedLogic(Files::Read(game.DataFolder() / "save.bin"))
                  ->Get<MoneyModule>()
                  .GetMoneyAmount(),
              coins);
}

struct Held {
    size_t objects = 0;
    size_t components = 0;
    size_t models = 0;
    double residentMb = 0;
};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / (1 << 20);
}

Held Measure() {
    const size_t objects = World::Current().ObjectCount();
    return {objects, Entity::LiveCount() - objects, Model::LoadedCount(), ResidentMb()};
}

// The same round of scenes again and again: once each has been seen, nothing more is kept.
TEST(Memory, FiftyChangesOfSceneDoNotGrowIt) {
    const std::vector<std::string> round = {SceneNames::WorldMap,  "PalmCove",           SceneNames::WorldMap,
                                            SceneNames::HomeScene, SceneNames::WorldMap, "IronFang",
                                            SceneNames::WorldMap,  SceneNames::HomeScene};
    PlayDriver game;
    game.Start();
    std::vector<Held> held;
    for (size_t change = 0; change < 50; ++change) {
        game.GoTo(round[change % round.size()]);
        game.Wait(1);
        held.push_back(Measure());
    }
    // Compared at the same scene of the round: the second time round, and the last.
    const Held& before = held[round.size() + (49 % round.size())];
    const Held& after = held[49];
    for (const size_t change : {size_t{0}, round.size() + (49 % round.size()), size_t{49}})
        std::cout << Format("After change {0}: {1} objects, {2} components, {3} models, {4} MB resident\n", change + 1,
                            held[change].objects, held[change].components, held[change].models,
                            held[change].residentMb);
    EXPECT_LE(after.objects, before.objects + before.objects / 50);
    EXPECT_LE(after.components, before.components + before.components / 50);
    EXPECT_EQ(after.models, before.models);
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back for a while
    EXPECT_LT(after.residentMb - before.residentMb, 24);
#endif
}

}  // namespace
}  // namespace Testing
