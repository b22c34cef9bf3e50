#include <gtest/gtest.h>

#include "base/Files.h"
#include "play/driver/PlayDriver.h"
#include "rules/economy/MoneyModule.h"
#include "shell/boot/SceneNames.h"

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

TEST(Saving, EachFailedStepLeavesTheOldSaveOrTheNewOneWhole) {
    using enum Files::WriteStep;
    for (const Files::WriteStep step : {Open, Write, Sync, Rename, FolderSync}) {
        SCOPED_TRACE(static_cast<int>(step));
        PlayDriver game;
        game.Start();
        game.GoTo(SceneNames::HomeScene);
        const int64_t old = Coins();
        GetModule<MoneyModule>().AddMoney(7);
        Files::FailWritesWhen([step](Files::WriteStep now) { return now == step; });
        ExpectError("could not be saved");
        ExpectError("cannot ");
        game.GoTo(SceneNames::HomeScene);
        game.Quit();
        Files::FailWritesWhen({});

        PlayDriver next;
        CopyFolder(game.DataFolder(), next.DataFolder());
        next.Start();
        // Only the folder's sync comes after the new save has taken the old one's place.
        EXPECT_EQ(Coins(), step == FolderSync ? old + 7 : old);
        EXPECT_EQ(CountLogged("cannot be used"), 0);
        EXPECT_FALSE(std::filesystem::exists(next.DataFolder() / "save.bin.tmp"));

        GetModule<MoneyModule>().AddMoney(1);
        next.Restart();
        EXPECT_EQ(Coins(), (step == FolderSync ? old + 7 : old) + 1);
    }
}

}  // namespace
}  // namespace Testing
