#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <set>

#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/player/ExperienceModule.h"
#include "rules/samples/ExampleModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "support/DamagedSaves.h"
#include "support/Hex.h"
#include "support/LateGame.h"
#include "support/OddFiles.h"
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

    /// What a player would miss: level, experience, coins, skill points, the tutorial, what the backpack holds.
    static std::string Progress(const SharedLogicOwner& owner) { return Progress(*owner.SharedLogic); }
    static std::string Progress(SharedLogicCore& core) {
        return Format("level {0}, {1} xp, {2} coins, {3} skill points, tutorial {4}, {5} free slots, {6} wood",
                      core.Get<ExperienceModule>().GetLvl(), core.Get<ExperienceModule>().GetXP(),
                      core.Get<MoneyModule>().GetMoneyAmount(), core.Get<SkillpointsModule>().GetPoints(),
                      core.Get<TutorialModule>().IsTutorialCompleted() ? "done" : "not done",
                      core.Get<PlayerInventoryModule>().GetFreeStacksCount(),
                      core.Get<PlayerInventoryModule>().Count("res_wood"));
    }

    /// Saves a game played for a while, and answers its progress.
    std::string SaveProgress() {
        SharedLogicOwner owner(app);
        SharedLogicCore& core = *owner.SharedLogic;
        CreateEveryModule(core);
        core.Get<ExperienceModule>().AddExp(1500);
        core.Get<MoneyModule>().AddMoney(4321 - static_cast<uint32_t>(Coins(owner)));
        core.Get<SkillpointsModule>().AddPoints(77 - core.Get<SkillpointsModule>().GetPoints());
        core.Get<TutorialModule>().SetStep(TutorialStep::Completed);
        core.Get<PlayerInventoryModule>().Add("res_wood", 1000);
        owner.Save();
        return Progress(owner);
    }

    /// Where the damages of a long-played game are made.
    struct LongPlayed {
        int chest = 0;     ///< the last storage, with 40 wood
        int workshop = 0;  ///< a sawmill
        int islandChestObject = 0;
        int islandChest = 0;  ///< its storage, with 8 stones
    };

    /// What a player would miss of a long-played game: the progress, and what its chests, workshop, mail, house and
    /// island hold.
    std::string Progress(const LongPlayed& game) { return Progress(*SharedLogicOwner(app).SharedLogic, game); }
    static std::string Progress(SharedLogicCore& core, const LongPlayed& game) {
        auto& storages = core.Get<StoragesModule>();
        const auto count = [&](int storage, const char* item) {
            return storages.Contains(storage) ? storages.Count(storage, item) : -1;
        };
        const auto& fabriques = core.Get<FabriquesModule>().State.Fabriques;
        const auto workshop = fabriques.find(game.workshop);
        // As the mailbox is swept when the player opens it.
        core.Get<MailStorageModule>().CheckAllItems();
        int mailWood = 0;
        for (const auto& entry : core.Get<MailStorageModule>().State.MailObjects)
            mailWood += entry->ItemId == "res_wood" ? entry->Count.Value() : 0;
        const auto home = core.Get<IslandObjectsModule>().GetIslandInfo(std::string(IslandObjectsModule::HomeScene));
        const auto chestObject = [&] {
            if (!home)
                return -1;
            const auto found = home->Objects.find(game.islandChestObject);
            return found != home->Objects.end() ? found->second->InventoryId : -1;
        };
        return Format(
            "{0}; chest: {1} wood; workshop: {2}; mail: {3}, {4} wood; {5} pieces, {6} furniture; island: "
            "{7} objects, its chest {8} stones in storage {9}",
            Progress(core), count(game.chest, "res_wood"),
            workshop == fabriques.end() ? std::string("none") : std::string(workshop->second->FactoryId),
            core.Get<MailStorageModule>().State.MailObjects.size(), mailWood,
            core.Get<BuildModule>().GetContainers().size(), core.Get<FurnitureModule>().GetContainers().size(),
            home ? home->Objects.size() : 0, count(game.islandChest, "res_stone"), chestObject());
    }

    /// Saves a long-played game: `SaveProgress`'s, with a workshop, the home island's objects, a chest of theirs with
    /// 8 stones, two mails of 10 wood each and a chest of 40 wood, registered in that order.
    LongPlayed SaveLongPlayed() {
        SaveProgress();
        SharedLogicOwner owner(app);
        SharedLogicCore& core = *owner.SharedLogic;
        LongPlayed game;
        auto& storages = core.Get<StoragesModule>();
        game.workshop = core.Get<FabriquesModule>().RegisterNew("furniture_sawmill", FabriqueState::Normal);
        auto& islands = core.Get<IslandObjectsModule>();
        for (int id = 1; id <= 12; ++id)
            islands.RegisterObjectInfo(std::string(IslandObjectsModule::HomeScene), id,
                                       IslandObject::CreateById(id, id), 0);
        game.islandChestObject = 5;
        game.islandChest = storages.RegisterStorage(5);
        storages.Add(game.islandChest, "res_stone", 8);
        auto chestObject = IslandObject::CreateById(game.islandChestObject, game.islandChestObject);
        chestObject->InventoryId = game.islandChest;
        islands.UpdateObjectInfo(std::string(IslandObjectsModule::HomeScene), game.islandChestObject, chestObject,
                                 false);
        for (int i = 0; i < 2; ++i)
            core.Get<MailStorageModule>().AddItem("res_wood", 10, "test", false, MailStorageModule::NeverExpires);
        game.chest = storages.RegisterStorage(30);
        storages.Add(game.chest, "res_wood", 40);
        owner.Save();
        return game;
    }

    /// Starts the game, lets the player read what they are told, and saves. Answers the progress and the title told.
    std::pair<std::string, std::string> StartAndSave() {
        SharedLogicOwner owner(app);
        owner.ReportSetAsideSave();
        std::string told = app.DialogTitle();
        if (app.dialog)
            app.PressYes();
        owner.Save();
        return {Progress(owner), told};
    }

    /// The progress of a save that the game goes on from although it has lost a module's state, which starts anew.
    static std::string ProgressWithout(const Bytes& save, int32_t key) {
        return Progress(*ConcreteSLCreater::CreateNewSharedLogic(Without(save, key)));
    }

    std::set<std::string> Files() {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder()))
            found.insert(entry.path().filename().string());
        return found;
    }

    /// Leaves nothing in the data folder.
    void Clear() {
        for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder()))
            std::filesystem::remove_all(entry.path());
    }

    std::filesystem::path Beside(std::string_view name) { return app.DataFolder() / name; }

    ShippedDataHost host{ProjectFolder()};
    TestOwnerHost app;
    std::filesystem::path path = app.DataFolder() / "save.bin";
    std::filesystem::path previous = app.DataFolder() / "save.bin.previous";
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

TEST_F(LocalSave, DamageThatStillDecodesIsDamageAndTheGameGoesOnFromThePreviousSave) {
    const std::string newGame = Progress(SharedLogicOwner(app));
    const std::string progress = SaveProgress();
    ASSERT_NE(progress, newGame);
    EXPECT_EQ(Progress(SharedLogicOwner(app)), progress);
    const Bytes save = Files::Read(path).value();
    ASSERT_EQ(save[0], 0xDE) << "the entry count is byte 2";

    const auto with = [&](auto change) {
        Bytes damaged = save;
        change(damaged);
        return damaged;
    };
    // More of a collection than the rules allow: each piece would cut the island's walkable graph.
    const auto withState = [&](int32_t key, const Bytes& state) {
        SaveDocument document = DecodeSaveDocument(save);
        document[key] = state;
        return Serializer::Serialize(document);
    };
    BuildContainers pieces;
    pieces.Containers.assign(BuildContainers::MostPieces + 1, std::make_shared<BuildContainer>(BuildContainer{
                                                                  .Stability = 99.9f,
                                                                  .BuildPath = 1,
                                                                  .Level = 1,
                                                              }));
    FurnitureContainers furniture;
    furniture.Containers.assign(
        FurnitureContainers::MostPieces + 1,
        std::make_shared<FurnitureContainer>(FurnitureContainer{.ID = static_cast<uint8_t>(FurnIDEnum::decor_barrel)}));
    struct Case {
        std::string what;
        Bytes bytes;
        // Alone, with no save before it:
        std::string progressAlone = "";  ///< a new game's when empty
        std::string told = "save_damaged_title";
        bool keptAside = true;
    };
    std::vector<Case> cases = {
        {"more building pieces than a house can have",
         withState(ModuleKey<BuildModule>, Serializer::Serialize(pieces))},
        {"more furniture than a house can have",
         withState(ModuleKey<FurnitureModule>, Serializer::Serialize(furniture))},
        {"bit 4 of byte 2 flipped", with([](Bytes& b) { b[2] ^= 0x10; })},
        {"the lowest bit of the entry count cleared", with([](Bytes& b) { b[2] &= b[2] - 1; })},
        {"one entry fewer", with([](Bytes& b) { --b[2]; })},
        {"one entry more", with([](Bytes& b) { ++b[2]; })},
        {"an empty map first", with([](Bytes& b) { b[0] = 0x80; })},
        {"nil first", with([](Bytes& b) { b[0] = 0xC0; })},
        {"a byte after the document", with([](Bytes& b) { b.push_back(0); })},
        {"the document twice", with([](Bytes& b) { b.insert(b.end(), b.begin(), b.end()); })},
        {"the last byte cut", with([](Bytes& b) { b.pop_back(); })},
    };
    // Alone, a damaged key leaves the rest to play on, with that part new; a lost entry cannot be told from one that
    // the game never made.
    const std::pair<const char*, int32_t> parts[] = {
        {"MoneyModule", ModuleKey<MoneyModule>},
        {"ExperienceModule", ModuleKey<ExperienceModule>},
        {"SkillpointsModule", ModuleKey<SkillpointsModule>},
        {"TutorialModule", ModuleKey<TutorialModule>},
        {"PlayerInventoryModule", ModuleKey<PlayerInventoryModule>},
    };
    for (const auto& [name, key] : parts) {
        cases.push_back({Format("a bit flipped in the key of {0}", name), WithKeyFlipped(save, key),
                         ProgressWithout(save, key), "save_partial_title"});
        cases.push_back(
            {Format("the entry of {0} gone", name), Without(save, key), ProgressWithout(save, key), "", false});
    }

    ExpectError("The save cannot be used");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Alone, it leaves a new game, or the rest of it.
        Clear();
        Files::WriteDurably(path, c.bytes);
        const std::string alone = c.progressAlone.empty() ? newGame : c.progressAlone;
        ASSERT_NE(alone, progress);
        EXPECT_EQ(StartAndSave(), std::pair(alone, c.told));
        EXPECT_EQ(Files::Read(Beside("save.bin.damaged-1")), c.keptAside ? std::optional(c.bytes) : std::nullopt);
        // Once saved again, it is whole.
        EXPECT_EQ(StartAndSave(), std::pair(alone, std::string()));
        EXPECT_FALSE(std::filesystem::exists(Beside("save.bin.damaged-2")));

        // Beside the save before it, the game goes on from that one.
        Clear();
        SaveProgress();
        {
            SharedLogicOwner owner(app);
            owner.SharedLogic->Get<MoneyModule>().AddMoney(5);
            owner.Save();
        }
        Files::WriteDurably(path, c.bytes);
        EXPECT_EQ(StartAndSave(), std::pair(progress, std::string("save_restored_title")));
        EXPECT_EQ(Files::Read(Beside("save.bin.damaged-1")), c.bytes);
        EXPECT_EQ(Progress(SharedLogicOwner(app)), progress);
    }
    // Each part that starts anew is named.
    for (const auto& [name, key] : parts)
        EXPECT_EQ(CountLogged(Format("{0} starts anew: the damaged save holds no state of it", name)), 1) << name;
}

// The check of stored ids makes anew the storages that the workshops need when the save has none: that must not hide
// that the save lost them.
TEST_F(LocalSave, APartThatTheCheckMakesAnewIsStillLost) {
    const std::string progress = SaveProgress();
    {
        SharedLogicOwner owner(app);
        ASSERT_FALSE(owner.SharedLogic->Get<StoragesModule>().State.Storages.empty());
        owner.SharedLogic->Get<MoneyModule>().AddMoney(5);
        owner.Save();
    }
    const Bytes lost = Without(Files::Read(path).value(), ModuleKey<StoragesModule>);
    ASSERT_FALSE(ConcreteSLCreater::CreateNewSharedLogic(lost)->Get<StoragesModule>().State.Storages.empty());
    Files::WriteDurably(path, lost);
    ExpectError("The save cannot be used");
    EXPECT_EQ(StartAndSave(), std::pair(progress, std::string("save_restored_title")));
    EXPECT_EQ(Files::Read(Beside("save.bin.damaged-1")), lost);
}

// A part of a save of this version that does not read back whole is damaged, whatever the reader did to it. Beside a
// save before it that holds that part whole the game goes back to that one; else it goes on from what is left, keeps
// a copy and names the part. Either way the player is told.
TEST_F(LocalSave, APartThatDoesNotReadBackWholeIsALossThatThePlayerIsToldOf) {
    const LongPlayed game = SaveLongPlayed();
    const Bytes save = Files::Read(path).value();
    const std::string whole = Progress(game);

    // The records as the save holds them.
    const SaveDocument document = DecodeSaveDocument(save);
    const auto stored = [&]<typename Module>(std::type_identity<Module> /*module*/) {
        return Serializer::Deserialize<typename Module::StateType>(document.at(ModuleKey<Module>));
    };
    const auto woodIn = [](const GameItemStorage& storage) {
        return **std::ranges::find_if(storage.Stacks, [](const auto& stack) { return stack && stack->Count() > 0; });
    };
    const auto storages = stored(std::type_identity<StoragesModule>()).Storages;
    const auto mail = stored(std::type_identity<MailStorageModule>()).MailObjects;
    const auto pieces = stored(std::type_identity<BuildModule>()).Containers;
    const auto furniture = stored(std::type_identity<FurnitureModule>()).Containers;
    const auto home =
        stored(std::type_identity<IslandObjectsModule>()).Info.at(std::string(IslandObjectsModule::HomeScene));
    const IslandObject islandChest = *home->Objects.at(game.islandChestObject);
    const ConcreteFabriqueState sawmill = *stored(std::type_identity<FabriquesModule>()).Fabriques.at(game.workshop);
    ASSERT_EQ(storages.back().first, game.chest) << "the chest is the storages' last entry";

    // Saves before it that cannot tell what the damage took.
    const Bytes beforeTheMail = Without(save, ModuleKey<MailStorageModule>);
    const Bytes unreadableCoins =
        WithState(save, ModuleKey<MoneyModule>, [](Bytes& b) { b = FromHex("91 91 93 C4 01 00 C4 01 05 00"); });

    const struct {
        const char* what;
        int32_t key;
        std::function<void(Bytes&)> damage;
        std::optional<Bytes> unanswering = {};  ///< a save before it that cannot tell what was lost
    } cases[] = {
        {"a nil in place of a stack of the backpack", ModuleKey<PlayerInventoryModule>,
         [&](Bytes& b) { Nil(b, woodIn(*stored(std::type_identity<PlayerInventoryModule>()).Items)); }},
        {"a nil in place of a mail", ModuleKey<MailStorageModule>, [&](Bytes& b) { Nil(b, *mail.front()); }},
        {"a nil in place of a building piece", ModuleKey<BuildModule>, [&](Bytes& b) { Nil(b, *pieces.back()); }},
        {"a nil in place of a piece of furniture", ModuleKey<FurnitureModule>,
         [&](Bytes& b) { Nil(b, *furniture.back()); }},
        {"a nil where the home island's objects stand", ModuleKey<IslandObjectsModule>,
         [&](Bytes& b) { NilMember(b, *home, 1); }},
        {"a nil in place of a chest in the storages", ModuleKey<StoragesModule>,
         [&](Bytes& b) { Nil(b, *storages.at(game.chest)); }},
        {"the storages claiming one fewer than they hold", ModuleKey<StoragesModule>,
         [&](Bytes& b) { OneFewer(b, storages); }},
        {"the mail claiming one fewer than it holds", ModuleKey<MailStorageModule>,
         [&](Bytes& b) { OneFewer(b, mail); }},
        {"a nil where the coins' holder stands", ModuleKey<MoneyModule>, [](Bytes& b) { b.at(1) = 0xC0; },
         unreadableCoins},
        {"a nil where the skill points' holder stands", ModuleKey<SkillpointsModule>, [](Bytes& b) { b.at(1) = 0xC0; }},
        {"a nil where the experience's points stand", ModuleKey<ExperienceModule>,
         [&](Bytes& b) { NilMember(b, stored(std::type_identity<ExperienceModule>()), 0); }},
        {"a nil where a mail's count stands", ModuleKey<MailStorageModule>,
         [&](Bytes& b) { NilMember(b, *mail.front(), 1); }, beforeTheMail},
        {"the mails cut short", ModuleKey<MailStorageModule>,
         [&](Bytes& b) {
             for (const auto& entry : mail)
                 Shorten(b, *entry, 3);
         },
         beforeTheMail},
        {"the chest's stack cut to its item", ModuleKey<StoragesModule>,
         [&](Bytes& b) { Shorten(b, woodIn(*storages.at(game.chest)), 1); }},
        {"the workshop cut to five members", ModuleKey<FabriquesModule>, [&](Bytes& b) { Shorten(b, sawmill, 5); }},
        {"an island's chest naming a storage that the save lacks", ModuleKey<IslandObjectsModule>,
         [&](Bytes& b) {
             IslandObject elsewhere = islandChest;
             elsewhere.InventoryId = 999;
             Replace(b, islandChest, Serializer::Serialize(elsewhere));
         }},
    };
    app.texts["save_partial_description"] = "lost: {0}";
    ExpectError("The save cannot be used");
    for (const auto& [what, key, damage, unanswering] : cases) {
        SCOPED_TRACE(what);
        const Bytes damaged = WithState(save, key, damage);
        const std::string named =
            Format("lost: save_part_{0}",
                   (*std::ranges::find(ConcreteSLCreater::ConcreteLogicTypes(), key, &ModuleType::Hash))->Name());
        const auto start = [&](std::optional<Bytes> before) {
            Clear();
            if (before)
                Files::WriteDurably(previous, *before);
            Files::WriteDurably(path, damaged);
            SharedLogicOwner owner(app);
            owner.ReportSetAsideSave();
            const auto told = std::pair(app.DialogTitle(), app.dialog ? app.dialog->description : "");
            if (app.dialog)
                app.PressYes();
            return std::pair(Progress(*owner.SharedLogic, game), told);
        };

        // Beside the whole save before it, that one comes back, and the damaged one is kept as it was.
        EXPECT_EQ(start(save), std::pair(whole, std::pair(std::string("save_restored_title"),
                                                          std::string("save_restored_description"))));
        EXPECT_EQ(Files::Read(Beside("save.bin.damaged-1")), damaged);

        // Alone, or beside one that cannot tell, the game goes on from what is left, keeps a copy and names the part.
        std::vector<std::optional<Bytes>> unanswered = {std::nullopt};
        if (unanswering)
            unanswered.push_back(unanswering);
        for (const auto& before : unanswered) {
            SCOPED_TRACE(before ? "beside a save before it that cannot tell" : "alone");
            const auto [progress, told] = start(before);
            EXPECT_NE(progress, whole);
            EXPECT_EQ(told, std::pair(std::string("save_partial_title"), named));
            EXPECT_EQ(Files::Read(Beside("save.bin.damaged-1")), damaged);
            EXPECT_EQ(Files::Read(path), damaged);
        }

        // What the game went on from is saved as it was read, whether a module of the part was made or not, and so
        // the next start finds it whole; it still names the part that the start before it found lost and stopped
        // before it could tell, and the start after it tells nothing.
        Clear();
        Files::WriteDurably(path, damaged);
        SharedLogicOwner(app).Save();
        for (const std::string& toldNext : {named, std::string()}) {
            SharedLogicOwner owner(app);
            owner.ReportSetAsideSave();
            EXPECT_EQ(app.dialog ? app.dialog->description : "", toldNext);
            if (app.dialog)
                app.PressYes();
        }
    }
}

// What the reader fills in that an older build did not store is no loss: nor is a record of this build's that a save
// migrated from an older version held nil. The log names it, and the player is told nothing.
TEST_F(LocalSave, ASoundSaveAndAnOlderLayoutBesideItsPreviousLoadUntold) {
    const LongPlayed game = SaveLongPlayed();
    const Bytes save = Files::Read(path).value();
    const std::string whole = Progress(game);
    const auto untold = [&](const Bytes& last, const std::optional<Bytes>& before) {
        Clear();
        if (before)
            Files::WriteDurably(previous, *before);
        Files::WriteDurably(path, last);
        SharedLogicOwner owner(app);
        owner.ReportSetAsideSave();
        EXPECT_EQ(app.DialogTitle(), "");
        const std::set<std::string> files =
            before ? std::set<std::string>{"save.bin", "save.bin.previous"} : std::set<std::string>{"save.bin"};
        EXPECT_EQ(Files(), files);
        return Progress(*owner.SharedLogic, game);
    };
    EXPECT_EQ(untold(save, std::nullopt), whole);
    EXPECT_EQ(untold(save, save), whole);

    // A layout older by its last members writes them in neither save.
    const SaveDocument document = DecodeSaveDocument(save);
    const auto fabriques = Serializer::Deserialize<FabriquesState>(document.at(ModuleKey<FabriquesModule>)).Fabriques;
    const Bytes older = WithState(save, ModuleKey<FabriquesModule>, [&](Bytes& b) {
        for (const auto& [id, fabrique] : fabriques)
            Shorten(b, *fabrique, 11);
    });
    const Bytes olderAndRicher = WithState(
        older, ModuleKey<MoneyModule>, [&](Bytes& b) { b = Serializer::Serialize(MoneyModuleState{SafeLong(4000)}); });
    const char* named = "FabriquesModule reads member 12 of 12 of ConcreteFabriqueState";
    const int namedBefore = CountLogged(named);
    EXPECT_NE(untold(olderAndRicher, older).find(", 4000 coins,"), std::string::npos);
    EXPECT_EQ(CountLogged(named), namedBefore + 1);

    // A save of version 4 whose coins' holder is nil.
    const Bytes migrated =
        WithState(WithState(save, ModuleKey<SavesMigrationModule>,
                            [](Bytes& b) { b = Serializer::Serialize(SavesMigrationModuleState{4}); }),
                  ModuleKey<MoneyModule>, [](Bytes& b) { b.at(1) = 0xC0; });
    const int migratedBefore = CountLogged("MoneyModule is read as repaired: the save was migrated");
    EXPECT_NE(untold(migrated, std::nullopt).find(", 30 coins,"), std::string::npos);
    EXPECT_EQ(CountLogged("MoneyModule is read as repaired: the save was migrated"), migratedBefore + 1);
}

// The save before the last is measured against as it stands once migrated: an older one whose tutorial was unfinished
// then holds nothing, and one whose tutorial was done holds what it held, in today's layouts.
TEST_F(LocalSave, ThePreviousSaveIsMeasuredAgainstOnceMigrated) {
    const std::string progress = SaveProgress();
    const Bytes save = Files::Read(path).value();
    const auto older = [&](TutorialStep step) {
        SaveDocument document = DecodeSaveDocument(save);
        document[ModuleKey<SavesMigrationModule>] = Serializer::Serialize(SavesMigrationModuleState{4});
        auto tutorial = Serializer::Deserialize<TutorialState>(document.at(ModuleKey<TutorialModule>));
        tutorial.CurrentStep = step;
        document[ModuleKey<TutorialModule>] = Serializer::Serialize(tutorial);
        return Serializer::Serialize(document);
    };
    const Bytes lost = Without(save, ModuleKey<MoneyModule>);
    const Bytes nilCoins = WithState(save, ModuleKey<MoneyModule>, [](Bytes& b) { b.at(1) = 0xC0; });
    const struct {
        const char* what;
        Bytes last, before;
        std::string progress, told;
    } cases[] = {
        {"the coins gone, beside an older save of an unfinished tutorial", lost, older(TutorialStep::MoveControl),
         ProgressWithout(save, ModuleKey<MoneyModule>), ""},
        {"nil coins, beside an older save of an unfinished tutorial", nilCoins, older(TutorialStep::MoveControl),
         Progress(*ConcreteSLCreater::CreateNewSharedLogic(nilCoins)), "save_partial_title"},
        {"the coins gone, beside an older save of a finished tutorial", lost, older(TutorialStep::Completed), progress,
         "save_restored_title"},
        {"nil coins, beside an older save of a finished tutorial", nilCoins, older(TutorialStep::Completed), progress,
         "save_restored_title"},
    };
    ExpectError("The save cannot be used");
    for (const auto& [what, last, before, expected, told] : cases) {
        SCOPED_TRACE(what);
        Clear();
        Files::WriteDurably(previous, before);
        Files::WriteDurably(path, last);
        EXPECT_EQ(StartAndSave(), std::pair(expected, told));
    }
}

// An entry under a key of no part that stands beside every part that the save may hold has lost nothing: it is left out
// with a warning, and the player is not told of a loss.
TEST_F(LocalSave, AStrayEntryBesideEveryPartIsLeftOut) {
    const std::string progress = SaveProgress();
    const Bytes save = Files::Read(path).value();
    SaveDocument document = DecodeSaveDocument(save);
    document[12345] = document.at(ModuleKey<MoneyModule>);
    const Bytes stray = Serializer::Serialize(document);
    for (const bool withPrevious : {false, true}) {
        SCOPED_TRACE(withPrevious ? "beside the previous save" : "alone");
        Clear();
        if (withPrevious)
            Files::WriteDurably(previous, save);
        Files::WriteDurably(path, stray);
        const int warned = CountLogged("save.bin holds a state under 12345, which is no part's key");
        EXPECT_EQ(StartAndSave(), std::pair(progress, std::string()));
        EXPECT_EQ(CountLogged("save.bin holds a state under 12345, which is no part's key"), warned + 1);
        EXPECT_FALSE(DecodeSaveDocument(Files::Read(path).value()).contains(12345));
        EXPECT_FALSE(std::filesystem::exists(Beside("save.bin.damaged-1")));
    }
}

// Where a damaged key leaves a part lost and there is no save before it, the log names only what the entry could have
// been, not every part that the save never held.
TEST_F(LocalSave, ThePartsThatStartAnewAreThoseThatThePlayerMayHaveHad) {
    SaveWithExtraCoins(100);
    const Bytes save = Files::Read(path).value();
    const auto owned = DecodeSaveDocument(save);
    ASSERT_FALSE(owned.contains(ModuleKey<ExampleModule>));
    Files::WriteDurably(path, WithKeyFlipped(save, ModuleKey<MoneyModule>));
    const int named = CountLogged("starts anew: the damaged save holds no state of it");
    ExpectError("The save cannot be used");
    EXPECT_EQ(StartAndSave().second, "save_partial_title");
    // The three parts that keep one masked number each: the entry could be any of them.
    for (const char* part : {"MoneyModule", "SkillpointsModule", "BlackMarkModule"})
        EXPECT_EQ(CountLogged(Format("{0} starts anew", part)), 1) << part;
    EXPECT_EQ(CountLogged("starts anew: the damaged save holds no state of it"), named + 3);
}

TEST_F(LocalSave, WhatIsNoPlainFileIsADamagedSaveAndIsSetAsideAsItIs) {
    using enum OddFile;
    const std::string newGame = Progress(SharedLogicOwner(app));
    ExpectError("The save cannot be used");
    for (const OddFile odd : {Pipe, Device, Folder, OverLarge}) {
        SCOPED_TRACE(NameOf(odd));
        for (const bool withPrevious : {false, true}) {
            Clear();
            const std::string progress = withPrevious ? SaveProgress() : "";
            if (withPrevious)
                std::filesystem::rename(path, previous);
            MakeOddFile(path, odd, SharedLogicOwner::LargestSave);
            const auto kind = KindAt(path);
            EXPECT_EQ(StartAndSave(),
                      std::pair(withPrevious ? progress : newGame,
                                std::string(withPrevious ? "save_restored_title" : "save_damaged_title")));
            EXPECT_EQ(KindAt(Beside("save.bin.damaged-1")), kind);
            EXPECT_EQ(KindAt(path), std::filesystem::file_type::regular);
        }
    }
}

TEST_F(LocalSave, OnlyWhenNeitherGenerationReadsDoesANewGameStart) {
    const std::string newGame = Progress(SharedLogicOwner(app));
    const std::string progress = SaveProgress();
    const Bytes damaged = FromHex("81 D2 98 A8 64 DE C4 02 91");
    const Bytes newer = FromHex("81 D2 98 A8 64 DE C4 02 91 06");
    const std::optional<Bytes> none;
    const Bytes whole = Files::Read(path).value();
    const Bytes keyDamaged = WithKeyFlipped(whole, ModuleKey<MoneyModule>);
    const std::string withoutCoins = ProgressWithout(whole, ModuleKey<MoneyModule>);
    // Coins whose state does not decode.
    const Bytes badCoins = FromHex("82 D2 98 A8 64 DE C4 02 91 05 CE 07 9B 4F 07 C4 02 91 A0");
    // A state that the check of stored ids reads, and that does not decode.
    const Bytes badStorages = WithState(whole, ModuleKey<StoragesModule>, [](Bytes& b) { b = FromHex("91 A0"); });
    const struct {
        const char* what;
        std::optional<Bytes> last, before;
        std::string told;  ///< the description of the dialog
        const std::string& progress;
        std::set<std::string> files;  ///< after the start
    } cases[] = {
        {"the last reads", whole, damaged, "", progress, {"save.bin", "save.bin.previous"}},
        {"the last is gone", none, whole, "save_missing_description", progress, {"save.bin.previous"}},
        {"the last is damaged",
         damaged,
         whole,
         "save_restored_description",
         progress,
         {"save.bin.damaged-1", "save.bin.previous"}},
        {"both are damaged",
         damaged,
         damaged,
         "save_damaged_description",
         newGame,
         {"save.bin.damaged-1", "save.bin.previous.damaged-1"}},
        {"the last is gone, the previous damaged",
         none,
         damaged,
         "save_damaged_description",
         newGame,
         {"save.bin.previous.damaged-1"}},
        // A newer save is whole, and the previous does not take its place.
        {"the last is newer",
         newer,
         whole,
         "save_newer_description",
         newGame,
         {"save.bin.newer-1", "save.bin.previous.older-1"}},
        // What is left of a save with a damaged key is more than a new game: it stays, and a copy is kept.
        {"the last's key is damaged, the previous damaged",
         keyDamaged,
         damaged,
         "save_partial_description",
         withoutCoins,
         {"save.bin", "save.bin.damaged-1", "save.bin.previous.damaged-1"}},
        {"both keys are damaged",
         keyDamaged,
         keyDamaged,
         "save_partial_description",
         withoutCoins,
         {"save.bin", "save.bin.damaged-1", "save.bin.previous.damaged-1"}},
        {"the last has lost a part, the previous is damaged within",
         Without(whole, ModuleKey<MoneyModule>),
         badCoins,
         "save_partial_description",
         withoutCoins,
         {"save.bin", "save.bin.damaged-1", "save.bin.previous.damaged-1"}},
        {"the last has lost a part, the previous is damaged where the check reads",
         Without(whole, ModuleKey<MoneyModule>),
         badStorages,
         "save_partial_description",
         withoutCoins,
         {"save.bin", "save.bin.damaged-1", "save.bin.previous.damaged-1"}},
        {"the last is damaged, the previous's key",
         damaged,
         keyDamaged,
         "save_partial_description",
         withoutCoins,
         {"save.bin.damaged-1", "save.bin.previous", "save.bin.previous.damaged-1"}},
        {"the last is gone, the previous's key is damaged",
         none,
         keyDamaged,
         "save_partial_description",
         withoutCoins,
         {"save.bin.previous", "save.bin.previous.damaged-1"}},
    };
    ExpectError("The save cannot be used");
    for (const auto& [what, last, before, told, expected, files] : cases) {
        SCOPED_TRACE(what);
        Clear();
        if (last)
            Files::WriteDurably(path, *last);
        if (before)
            Files::WriteDurably(previous, *before);
        {
            const int missingLogged = CountLogged("There is no save.bin beside the previous save");
            SharedLogicOwner owner(app);
            EXPECT_EQ(Progress(owner), expected);
            EXPECT_EQ(CountLogged("There is no save.bin beside the previous save") - missingLogged,
                      !last && told != "save_damaged_description");
            owner.ReportSetAsideSave();
            EXPECT_EQ(app.dialog ? app.dialog->description : "", told);
            if (app.dialog)
                app.PressYes();
            EXPECT_EQ(Files(), files);
            owner.Save();
        }
        // Whatever the start found, what it saved is whole, and the next start goes on from it without a word.
        EXPECT_EQ(StartAndSave(), std::pair(expected, std::string()));
    }
}

// The new game that a newer save leaves never goes back to the save before it, however soon the start is stopped.
TEST_F(LocalSave, ANewerSavesPreviousNeverComesBack) {
    const std::string newGame = Progress(SharedLogicOwner(app));
    const Bytes newer = FromHex("81 D2 98 A8 64 DE C4 02 91 06");
    // A failed sync of the folder stops the start right after a change of name, as a kill might.
    const struct {
        const char* what;
        int syncs;  ///< that are done before the start stops
        std::string toldNext;
    } cases[] = {
        // It tells the player, as the start that it follows would have.
        {"stopped after it set both aside", 2, "save_newer_title"},
        {"stopped right after its first change of name", 0, "save_newer_title"},
    };
    ExpectError("The save cannot be used");
    ExpectError("An unusable save cannot be set aside");
    for (const auto& [what, syncs, toldNext] : cases) {
        SCOPED_TRACE(what);
        Clear();
        const std::string progress = SaveProgress();
        SaveWithExtraCoins(5);
        Files::WriteDurably(path, newer);
        {
            int done = 0;
            Files::FailWritesWhen([&, stop = syncs](Files::WriteStep step) {
                return step == Files::WriteStep::FolderSync && done++ == stop;
            });
            const SharedLogicOwner owner(app);
            Files::FailWritesWhen({});
        }
        EXPECT_EQ(StartAndSave(), std::pair(newGame, toldNext));
        EXPECT_EQ(StartAndSave(), std::pair(newGame, std::string()));
        EXPECT_EQ(Files::Read(Beside("save.bin.newer-1")), newer);
        EXPECT_EQ(Progress(*ConcreteSLCreater::CreateNewSharedLogic(
                      Files::Read(Beside("save.bin.previous.older-1")).value())),
                  progress);
    }
}

TEST_F(LocalSave, WhatCannotBeASaveInThePlaceOfThePreviousIsSetAsideAsItIs) {
    using enum OddFile;
    for (const OddFile odd : {Pipe, Device, Folder, OverLarge}) {
        SCOPED_TRACE(NameOf(odd));
        Clear();
        const std::string progress = SaveProgress();
        MakeOddFile(previous, odd, SharedLogicOwner::LargestSave);
        const auto kind = KindAt(previous);
        EXPECT_EQ(StartAndSave(), std::pair(progress, std::string()));
        EXPECT_EQ(KindAt(Beside("save.bin.previous.damaged-1")), kind);
        // The next save keeps the one before it again.
        SaveWithExtraCoins(5);
        EXPECT_EQ(KindAt(previous), std::filesystem::file_type::regular);
        std::filesystem::remove(path);
        EXPECT_EQ(StartAndSave(), std::pair(progress, std::string("save_restored_title")));
    }
}

// Each start stopped before it saves finds the damaged save again: it is copied once.
TEST_F(LocalSave, StartingAgainAndAgainFromADamagedSaveKeepsOneCopyOfIt) {
    const Bytes whole = (SaveProgress(), Files::Read(path).value());
    const Bytes coinsDamaged = WithKeyFlipped(whole, ModuleKey<MoneyModule>);
    const Bytes levelDamaged = WithKeyFlipped(whole, ModuleKey<ExperienceModule>);
    const struct {
        const char* what;
        std::string at;  ///< where the damaged save stands
        std::string copy;
    } cases[] = {
        {"the last", "save.bin", "save.bin.damaged-"},
        {"the previous, the last gone", "save.bin.previous", "save.bin.previous.damaged-"},
    };
    ExpectError("The save cannot be used");
    for (const auto& [what, at, copy] : cases) {
        SCOPED_TRACE(what);
        Clear();
        Files::WriteDurably(Beside(at), coinsDamaged);
        for (int start = 0; start < 3; ++start)
            SharedLogicOwner{app};
        EXPECT_EQ(Files(), (std::set<std::string>{at, copy + "1"}));
        // Other damage is another copy.
        Files::WriteDurably(Beside(at), levelDamaged);
        for (int start = 0; start < 2; ++start)
            SharedLogicOwner{app};
        EXPECT_EQ(Files(), (std::set<std::string>{at, copy + "1", copy + "2"}));
        EXPECT_EQ(Files::Read(Beside(copy + "1")), coinsDamaged);
        EXPECT_EQ(Files::Read(Beside(copy + "2")), levelDamaged);
    }
}

// A save stopped halfway leaves the old save under its second name, which the next start takes up before anything else.
TEST_F(LocalSave, TheOldSaveThatAStoppedSaveLeftIsNeverDeletedUnread) {
    const std::string older = SaveProgress();
    SaveWithExtraCoins(5);
    const std::string old = Progress(SharedLogicOwner(app));
    const Bytes olderBytes = Files::Read(previous).value(), oldBytes = Files::Read(path).value();
    SaveWithExtraCoins(5);
    const std::string last = Progress(SharedLogicOwner(app));
    const Bytes lastBytes = Files::Read(path).value();
    const Bytes damaged = FromHex("81 D2 98 A8 64 DE C4 02 91");
    const std::filesystem::path kept = Beside("save.bin.previous.tmp");
    const std::optional<Bytes> none;
    const struct {
        const char* what;
        std::optional<Bytes> last, before, second;  ///< save.bin, save.bin.previous, save.bin.previous.tmp
        bool linked;                                ///< the second name is a link to save.bin
        std::string progress, told;
        std::optional<Bytes> previousAfter;  ///< save.bin.previous after the start
    } cases[] = {
        {"the old save's second name, the last then damaged", damaged, none, oldBytes, false, old,
         "save_restored_title", oldBytes},
        {"the old save's second name, the last then lost", none, none, oldBytes, false, old, "save_restored_title",
         oldBytes},
        {"the new save in place", lastBytes, olderBytes, oldBytes, false, last, "", oldBytes},
        {"the new save not yet in place, the old linked", oldBytes, olderBytes, none, true, old, "", olderBytes},
        {"the new save not yet in place, the old copied", oldBytes, olderBytes, oldBytes, false, old, "", olderBytes},
        {"the copy cut short", oldBytes, olderBytes, Bytes(oldBytes.begin(), oldBytes.begin() + 40), false, old, "",
         olderBytes},
    };
    ExpectError("The save cannot be used");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        if (c.last)
            Files::WriteDurably(path, *c.last);
        if (c.before)
            Files::WriteDurably(previous, *c.before);
        if (c.second)
            Files::WriteDurably(kept, *c.second);
        if (c.linked)
            std::filesystem::create_hard_link(path, kept);
        {
            SharedLogicOwner owner(app);
            EXPECT_EQ(Progress(owner), c.progress);
            EXPECT_FALSE(std::filesystem::exists(kept));
            EXPECT_EQ(Files::Read(previous), c.previousAfter);
            owner.ReportSetAsideSave();
            EXPECT_EQ(app.DialogTitle(), c.told);
            if (app.dialog)
                app.PressYes();
            owner.Save();
        }
        EXPECT_EQ(StartAndSave(), std::pair(c.progress, std::string()));
    }
    EXPECT_NE(older, old);
}

// A whole save that a stopped save left under a temporary name is taken up before anything is read: it becomes the save
// where no whole one stands, and is kept aside beside one that does. A newer version's is kept as its save is.
TEST_F(LocalSave, AWholeSaveUnderATemporaryNameIsNeverDeletedUnread) {
    const std::string newGame = Progress(SharedLogicOwner(app));
    const std::string progress = SaveProgress();
    const Bytes whole = Files::Read(path).value();
    SaveWithExtraCoins(5);
    const Bytes later = Files::Read(path).value();
    const std::string laterProgress = Progress(*ConcreteSLCreater::CreateNewSharedLogic(later));
    const Bytes damaged = FromHex("81 D2 98 A8 64 DE C4 02 91");
    const Bytes newer = FromHex("81 D2 98 A8 64 DE C4 02 91 06"),
                newerBefore = FromHex("81 D2 98 A8 64 DE C4 02 91 07");
    const std::optional<Bytes> none;
    const struct {
        const char* what;
        std::optional<Bytes> last, before, written, second;  ///< save.bin, .previous, .tmp, .previous.tmp
        std::string progress, told;
        std::map<std::string, Bytes> files;  ///< after the start
    } cases[] = {
        {"a player's first save, alone", none, none, whole, none, progress, "", {{"save.bin", whole}}},
        {"beside a damaged save",
         damaged,
         none,
         whole,
         none,
         progress,
         "",
         {{"save.bin", whole}, {"save.bin.damaged-1", damaged}}},
        {"beside the previous alone",
         none,
         whole,
         later,
         none,
         laterProgress,
         "",
         {{"save.bin", later}, {"save.bin.previous", whole}}},
        {"beside a whole save",
         whole,
         none,
         later,
         none,
         progress,
         "",
         {{"save.bin", whole}, {"save.bin.tmp.stray-1", later}}},
        {"cut short", none, none, Bytes(later.begin(), later.begin() + 40), none, newGame, "", {}},
        {"a newer save", none, none, newer, none, newGame, "save_newer_title", {{"save.bin.newer-1", newer}}},
        {"a newer save's old one under its second name",
         newer,
         none,
         none,
         newerBefore,
         newGame,
         "save_newer_title",
         {{"save.bin.newer-1", newer}, {"save.bin.previous.older-1", newerBefore}}},
    };
    ExpectError("The save cannot be used");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        app.preferences.clear();
        for (const auto& [name, bytes] :
             {std::pair("save.bin", c.last), std::pair("save.bin.previous", c.before),
              std::pair("save.bin.tmp", c.written), std::pair("save.bin.previous.tmp", c.second)})
            if (bytes)
                Files::WriteDurably(Beside(name), *bytes);
        {
            SharedLogicOwner owner(app);
            EXPECT_EQ(Progress(owner), c.progress);
            std::map<std::string, Bytes> files;
            for (const std::string& name : Files())
                files[name] = Files::Read(Beside(name)).value();
            EXPECT_EQ(files, c.files);
            owner.ReportSetAsideSave();
            EXPECT_EQ(app.DialogTitle(), c.told);
            if (app.dialog)
                app.PressYes();
            owner.Save();
        }
        EXPECT_EQ(StartAndSave(), std::pair(c.progress, std::string()));
    }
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

TEST_F(LocalSave, TellsOnceWhenSavingBeginsToFailWhyAndAgainAfterItHadWorked) {
    SaveWithExtraCoins(5);
    std::optional<Bytes> old = Files::Read(path);
    ExpectError("The game could not be saved");
    SharedLogicOwner owner(app);
    constexpr const char* space = "save_failed_description";
    constexpr const char* notAllowed = "save_failed_not_allowed_description";
    constexpr const char* other = "save_failed_other_description";
    const struct {
        const char* what;
        int saveError;         ///< 0 for none
        int preferencesError;  ///< 0 for none
        const char* told;      ///< the description, or none
        bool folderRemoved = false;
    } steps[] = {
        {"both are written", 0, 0, nullptr},
        {"the save fails on a full device", ENOSPC, 0, space},
        {"it fails again", ENOSPC, 0, nullptr},
        {"the preferences fail too", ENOSPC, ENOSPC, nullptr},
        {"the save is written, the preferences still fail", 0, ENOSPC, nullptr},
        {"both are written again", 0, 0, nullptr},
        {"the preferences alone fail", 0, ENOSPC, space},
        {"both are written once more", 0, 0, nullptr},
        {"the save fails after it had worked", ENOSPC, 0, space},
        {"the folder is removed, and made again", 0, 0, nullptr, true},
        {"the user's share is used up", EDQUOT, 0, space},
        {"both are written after that", 0, 0, nullptr},
        {"the folder is read-only", EROFS, 0, notAllowed},
        {"both are written after that", 0, 0, nullptr},
        {"no right to write", EACCES, 0, notAllowed},
        {"both are written after that", 0, 0, nullptr},
        {"the device fails", EIO, 0, other},
        {"both are written after that", 0, 0, nullptr},
        {"the preferences alone may not be written", 0, EACCES, notAllowed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.folderRemoved)
            std::filesystem::remove_all(app.DataFolder());
        Files::FailWritesWhen([&](Files::WriteStep) { return step.saveError != 0; }, step.saveError);
        owner.SharedLogic->Get<MoneyModule>().AddMoney(1);
        owner.Save();
        app.preferencesError = std::error_code(step.preferencesError, std::generic_category());
        for (int frame = 0; frame < 3; ++frame) {
            owner.Update(0.1f);
            EXPECT_EQ(app.DialogTitle(), step.told && frame == 0 ? "save_failed_title" : "") << frame;
            if (app.dialog) {
                EXPECT_EQ(app.dialog->description, step.told);
                app.PressYes();
            }
        }
        EXPECT_EQ(Files::Read(path) == old, step.saveError != 0);
        if (step.saveError == 0)
            old = Files::Read(path);
    }
    Files::FailWritesWhen({});
}

TEST_F(LocalSave, ClosingAsksWhetherToQuitUnsavedAndSaysWhyItCannotSave) {
    ExpectError("The game could not be saved");
    SharedLogicOwner owner(app);
    const std::pair<int, std::string> cases[] = {
        {ENOSPC, "quit_unsaved_description"},
        {EROFS, "quit_unsaved_not_allowed_description"},
        {EWOULDBLOCK, "quit_unsaved_held_description"},
        {EIO, "quit_unsaved_other_description"},
    };
    for (const auto& [error, description] : cases) {
        Files::FailWritesWhen([](Files::WriteStep) { return true; }, error);
        EXPECT_FALSE(owner.SaveToQuit()) << description;
        EXPECT_EQ(app.DialogTitle(), "quit_unsaved_title");
        EXPECT_EQ(app.dialog->description, description);
        app.PressNo();
    }
    Files::FailWritesWhen({});
    EXPECT_TRUE(owner.SaveToQuit());
}

// Each close tries the save and the preferences again, so that the question's own advice works: once there is room,
// the next close ends the game, with the question still open or not.
TEST_F(LocalSave, ClosingAsksOnlyWhileTheSaveOrThePreferencesStillCannotBeWritten) {
    ExpectError("The game could not be saved");
    const auto full = std::make_error_code(std::errc::no_space_on_device);
    const struct {
        const char* what;
        bool saveFails;
        bool preferencesFail;
        bool asked;
    } steps[] = {
        {"the preferences fail", false, true, true},
        {"still", false, true, true},
        {"room again", false, false, false},
        {"both fail", true, true, true},
        {"the save is written, the preferences still fail", false, true, true},
        {"room again after that", false, false, false},
        {"the save alone fails", true, false, true},
        {"room once more", false, false, false},
    };
    SharedLogicOwner owner(app);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Files::FailWritesWhen([&](Files::WriteStep) { return step.saveFails; }, ENOSPC);
        if (step.preferencesFail)
            app.preferencesError = full;
        app.preferencesRetryError = step.preferencesFail ? full : std::error_code();
        const int retries = app.preferenceRetries;
        owner.SharedLogic->Get<MoneyModule>().AddMoney(1);
        EXPECT_EQ(owner.SaveToQuit(), !step.asked);
        EXPECT_EQ(app.preferenceRetries, retries + 1);
        EXPECT_TRUE(app.behind.empty()) << "one question, however often the player closes";
        if (step.asked) {
            EXPECT_EQ(app.DialogTitle(), "quit_unsaved_title");
        } else {
            EXPECT_EQ(Coins(SharedLogicOwner(app)), Coins(owner));
            app.DestroyCurrentDialog();  // as the game's end does
        }
    }
    Files::FailWritesWhen({});
}

// The question stands in front of what is open, which the player finds as it was on going back: a notice such as
// the one that the game goes on from the previous save is never told again.
TEST_F(LocalSave, TheQuestionWhetherToQuitHidesTheOpenDialogUntilThePlayerGoesBack) {
    SharedLogicOwner owner(app);
    app.language = "pt:";
    app.preferencesError = app.preferencesRetryError = std::make_error_code(std::errc::no_space_on_device);
    bool noticeRead = false;
    app.ShowDialog({.title = "save_restored_title", .yesAction = [&] { noticeRead = true; }});
    EXPECT_FALSE(owner.SaveToQuit());
    EXPECT_EQ(app.DialogTitle(), "pt:quit_unsaved_title") << "in the host's own words";
    EXPECT_EQ(app.dialog->noButtonName, "pt:quit_unsaved_back");
    app.PressNo();
    EXPECT_EQ(app.DialogTitle(), "save_restored_title");
    app.PressYes();
    EXPECT_TRUE(noticeRead);

    EXPECT_FALSE(owner.SaveToQuit());
    app.PressYes();
    EXPECT_EQ(app.requested, "quit");
}

TEST_F(LocalSave, AFailureThatCannotBeToldAtOnceIsToldWhenTheOpenDialogCloses) {
    SharedLogicOwner owner(app);
    app.ShowDialog({.title = "another"});
    app.preferencesError = std::make_error_code(std::errc::no_space_on_device);
    owner.Update(0.1f);
    EXPECT_EQ(app.DialogTitle(), "another");
    app.DestroyCurrentDialog();
    owner.Update(0.1f);
    EXPECT_EQ(app.DialogTitle(), "save_failed_title");
}

TEST_F(LocalSave, ResettingProgressDeletesItAndDoesNotSaveOnTheWayOut) {
    const std::string newGame = Progress(SharedLogicOwner(app));
    const struct {
        const char* what;
        int deletions;  ///< before the reset stops, as a kill would stop it
    } cases[] = {
        {"stopped before it deletes anything", 0},
        {"stopped after it deleted one save", 1},
        {"done", 2},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        const int deletions = step.deletions;
        Clear();
        SaveProgress();
        SaveWithExtraCoins(5);
        const std::string progress = Progress(SharedLogicOwner(app));
        {
            int done = 0;
            Files::FailWritesWhen(
                [&](Files::WriteStep step) { return step == Files::WriteStep::Remove && done++ == deletions; });
            SharedLogicOwner owner(app);
            if (deletions < 2) {
                EXPECT_THROW(owner.DeleteSave(), std::system_error);
            } else {
                owner.DeleteSave();
                owner.Save();
                EXPECT_EQ(app.requested, "reload");
                EXPECT_EQ(Files(), std::set<std::string>());
            }
            Files::FailWritesWhen({});
        }
        // A reset that stopped halfway leaves the progress as it was, and one that was done a new game, whose saves
        // are its own: the game never goes back to the progress before it.
        const std::string after = deletions < 2 ? progress : newGame;
        EXPECT_EQ(StartAndSave(), std::pair(after, std::string()));
        SaveWithExtraCoins(1);
        EXPECT_EQ(StartAndSave().second, "");
        EXPECT_EQ(Coins(SharedLogicOwner(app)), deletions < 2 ? 4327 : 31);
    }
}

}  // namespace
