#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "rules/economy/MoneyModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "support/Hex.h"
#include "support/ShippedDataHost.h"
#include "support/TestOwnerHost.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

/// Makes every write beyond a file's first bytes fail, for the length of its scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

struct LocalSave : testing::Test {
    static int64_t Coins(const SharedLogicOwner& owner) {
        return owner.SharedLogic->Get<MoneyModule>().GetMoneyAmount();
    }

    void SaveWithExtraCoins(uint32_t coins) {
        SharedLogicOwner owner(app);
        owner.SharedLogic->Get<MoneyModule>().AddMoney(coins);
        owner.Save();
    }

    ShippedDataHost host{ProjectFolder()};
    TestOwnerHost app;
    std::filesystem::path path = app.DataFolder() / "save.bin";
};

TEST_F(LocalSave, IsWrittenOnlyWhenAskedAndComesBackAtTheNextStart) {
    {
        SharedLogicOwner owner(app);
        owner.ReportSetAsideSave();
        EXPECT_TRUE(owner.IsInitialized);
        EXPECT_FALSE(app.dialog);
        EXPECT_FALSE(std::filesystem::exists(path));
        owner.CanSave = false;
        owner.Save();
        owner.SharedLogic->Get<MoneyModule>().AddMoney(100);
    }
    EXPECT_EQ(Files::Read(path), FromHex("81 D2 98 A8 64 DE C4 02 91 05"));
    SaveWithExtraCoins(5);
    EXPECT_EQ(Coins(SharedLogicOwner(app)), 35);
}

TEST_F(LocalSave, AnUnusableOneIsKeptUnderANewNameAndThePlayerIsToldOnce) {
    const std::string withMoney = "82 D2 98 A8 64 DE C4 02 91 05 CE 07 9B 4F 07 ";
    const std::pair<std::string, std::string> cases[] = {
        {"", "save_damaged_title"},
        {"81 D2 98 A8 64 DE C4 02 91", "save_damaged_title"},
        {withMoney + "C4 02 91 A0", "save_damaged_title"},
        {withMoney + "C4 01 C0", "save_damaged_title"},
        {withMoney + "C0", "save_damaged_title"},
        {withMoney + "C4 03 91 91 C0", "save_damaged_title"},
        {"81 D2 98 A8 64 DE C4 02 91 06", "save_newer_title"},
    };
    ExpectError("The save cannot be used");
    std::multiset<std::string> expectedFiles;
    for (const auto& [hex, title] : cases) {
        Files::WriteDurably(path, FromHex(hex));
        expectedFiles.insert(hex);
        SharedLogicOwner owner(app);
        EXPECT_EQ(Coins(owner), 30);
        owner.Save();
        owner.ReportSetAsideSave();
        EXPECT_EQ(app.DialogTitle(), title) << hex;
        app.PressYes();
        owner.ReportSetAsideSave();
        EXPECT_FALSE(app.dialog);
    }

    std::multiset<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(app.DataFolder()))
        if (file.path() != path)
            files.insert(ToHex(Files::Read(file.path()).value()));
    EXPECT_EQ(files, expectedFiles);
}

TEST_F(LocalSave, BrokenGameDataIsNotBlamedOnTheSave) {
    const Bytes save = FromHex("81 CE 1C B0 2C 05 C4 06 94 80 C0 C0 A1 61");
    Files::WriteDurably(path, save);
    host.resources["Def/Export"] = "{";
    EXPECT_ANY_THROW(SharedLogicOwner{app});
    EXPECT_EQ(Files::Read(path), save);
}

TEST_F(LocalSave, AWriteThatFailsHalfwayIsLoggedAndLeavesTheOldSave) {
    SaveWithExtraCoins(5);
    ExpectError("The game could not be saved");
    {
        const FileSizeLimit fullDisk(8);
        SaveWithExtraCoins(100);
    }
    EXPECT_EQ(Coins(SharedLogicOwner(app)), 35);
}

TEST_F(LocalSave, TellsOnceWhenSavingBeginsToFailAndAgainAfterItHadWorked) {
    SaveWithExtraCoins(5);
    std::optional<Bytes> old = Files::Read(path);
    ExpectError("The game could not be saved");
    SharedLogicOwner owner(app);
    const struct {
        const char* what;
        bool saveFails;
        bool preferencesFail;
        bool told;
    } steps[] = {
        {"both are written", false, false, false},
        {"the save fails", true, false, true},
        {"it fails again", true, false, false},
        {"the preferences fail too", true, true, false},
        {"the save is written, the preferences still fail", false, true, false},
        {"both are written again", false, false, false},
        {"the preferences alone fail", false, true, true},
        {"both are written once more", false, false, false},
        {"the save fails after it had worked", true, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Files::FailWritesWhen([&](Files::WriteStep) { return step.saveFails; });
        owner.SharedLogic->Get<MoneyModule>().AddMoney(1);
        owner.Save();
        app.preferencesUnsaved = step.preferencesFail;
        for (int frame = 0; frame < 3; ++frame) {
            owner.Update(0.1f);
            EXPECT_EQ(app.DialogTitle(), step.told && frame == 0 ? "save_failed_title" : "") << frame;
            if (app.dialog)
                app.PressYes();
        }
        EXPECT_EQ(Files::Read(path) == old, step.saveFails);
        if (!step.saveFails)
            old = Files::Read(path);
    }
    Files::FailWritesWhen({});
}

TEST_F(LocalSave, AFailureThatCannotBeToldAtOnceIsToldWhenTheOpenDialogCloses) {
    SharedLogicOwner owner(app);
    app.ShowDialog({.title = "another"});
    app.preferencesUnsaved = true;
    owner.Update(0.1f);
    EXPECT_EQ(app.DialogTitle(), "another");
    app.DestroyCurrentDialog();
    owner.Update(0.1f);
    EXPECT_EQ(app.DialogTitle(), "save_failed_title");
}

TEST_F(LocalSave, ResettingProgressDeletesItAndDoesNotSaveOnTheWayOut) {
    SaveWithExtraCoins(5);
    SharedLogicOwner owner(app);
    owner.DeleteSave();
    owner.Save();
    EXPECT_EQ(app.requested, "reload");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
