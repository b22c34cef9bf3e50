/*
 * Runs a table of commands against one prepared save and checks that a command's result does not
 * depend on which modules existed when it ran. `LateGame` builds the save and looks up the ids
 * once; `Outcome` then loads those bytes into a core of its own for each run, so runs share only
 * constant data. Each command runs twice, on a core straight from loading and on one where every
 * module was made first, and the two sets of states must match. A new command belongs in the
 * table, with the ids it needs found in `LateGame`'s constructor.
 */
#include <gtest/gtest.h>

#include "rules/building/FurnitureModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"
#include "support/TestSupport.h"
#include "support/Unmasked.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

// Scans the fabriques and answers the map key of the first whose `FactoryId` matches. It throws
// rather than answering a made-up id, so a missing workshop stops the set-up instead of letting
// commands run on nothing.
int FabriqueOf(SharedLogicCore& core, std::string_view furniture) {
    for (const auto& [id, fabrique] : core.Get<FabriquesModule>().State.Fabriques)
        if (fabrique->FactoryId == furniture)
            return id;
    throw std::logic_error("a new game's house has no such workshop");
}

/// A late game, and the ids that the commands take, found before it was saved: a command that looked them up would
/// itself ask for the modules that hold them.
struct LateGame {
    LateGame();

    Bytes save;
    int smelter = 0, sawmill = 0, garden = 0;
    int sawmillStorage = 0, starterChest = 0;
    int smelterRepair = 0, sawmillRepair = 0;
};

/// With a trader's deal, the smelter's repair lacking nothing and wood in the pockets; saved once more after every
/// module was made from it, so that a module made afresh saves what it was loaded with.
LateGame::LateGame() {
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    MakeLateGame(*core);
    core->Get<TradeIslandModule>().CreateNew();
    // The case that swaps wood into the sawmill looks this item up in the pockets, so it must be
    // there before the save is taken.
    core->Get<PlayerInventoryModule>().Add("res_wood", 20);

    smelter = FabriqueOf(*core, "furniture_smelter");
    sawmill = FabriqueOf(*core, "furniture_sawmill");
    garden = FabriqueOf(*core, "furniture_garden");
    // `StoragesModule` takes storage ids, not fabrique ids, so the swap needs the workshop's
    // `InventoryId`.
    sawmillStorage = core->Get<FabriquesModule>().GetConcreteFabriqueinfo(sawmill)->InventoryId;
    // The loop does not stop at a match, so the last copper box would win if there were several.
    // Its `IntID` serves both as the piece's id and as the id of its storage in the cases below.
    for (const auto& furniture : core->Get<FurnitureModule>().GetContainers())
        if (furniture->ID == static_cast<uint8_t>(FurnIDEnum::furniture_box_copper))
            starterChest = furniture->IntID;
    smelterRepair = core->Get<BrokenFabriquesModule>().GetTradeIdByFabrique(smelter);
    sawmillRepair = core->Get<BrokenFabriquesModule>().GetTradeIdByFabrique(sawmill);
    // Only the smelter's repair is filled, for `CompleteTrade`. The sawmill's lines are left as
    // they were, for the cases that add items to it or unregister it.
    for (const auto& [hash, line] : *core->Get<ItemsTradeModule>().State.Trades.at(smelterRepair))
        line->Added = line->Needed;
    // Must come after all the changes above: the second core is made from these bytes, not from
    // the live modules.
    core->UpdateSerializedState();

    const auto again = ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState());
    CreateEveryModule(*again);
    again->UpdateSerializedState();
    save = again->SerializedState();
}

/// What a save holds after `command` ran right after loading it, once every module was made if `everyModuleFirst`.
std::map<std::string, std::string> Outcome(const Bytes& save, const std::function<void(SharedLogicCore&)>& command,
                                           bool everyModuleFirst) {
    const auto core = ConcreteSLCreater::CreateNewSharedLogic(save);
    // The only difference between the two runs. It has to precede the command, as modules made
    // afterwards would no longer test the order of making.
    if (everyModuleFirst)
        CreateEveryModule(*core);
    command(*core);
    core->UpdateSerializedState();
    return UnmaskedStates(*core);
}

// The modules that read one another's states when a save loads, and those whose states they read: whatever the game
// asks for first, a command gives the same game.
TEST(FirstAfterLoad, ACommandDoesWhatItDoesAfterEveryModuleWasMade) {
    // Declared before `game`, so it is in place while `LateGame` makes its cores and is destroyed
    // after it.
    const OneSeedHost host(ProjectFolder());
    const LateGame game;
    const struct {
        const char* command;
        // The lambdas hold `game` by reference and only read its ids, so one case cannot change
        // what the next starts from. Their parameter is `auto&`, which is why the calls need
        // `template` before `Get`.
        std::function<void(SharedLogicCore&)> run;
    } cases[] = {
        {"ItemsTradeModule.CompleteTrade of a repair",
         [&](auto& core) { core.template Get<ItemsTradeModule>().CompleteTrade(game.smelterRepair); }},
        {"ItemsTradeModule.AddItemsFromPlayerInvetory",
         [&](auto& core) { core.template Get<ItemsTradeModule>().AddItemsFromPlayerInvetory(game.sawmillRepair, 0); }},
        {"ItemsTradeModule.AutoAddItemsFromMailStorage",
         [&](auto& core) { core.template Get<ItemsTradeModule>().AutoAddItemsFromMailStorage(game.sawmillRepair); }},
        {"ItemsTradeModule.RegisterTrade",
         [&](auto& core) {
             // `RuinOf` is called on the class, not on a module taken from `core`, so
             // `ItemsTradeModule` is still the first one this case asks for.
             core.template Get<ItemsTradeModule>().RegisterTrade(
                 BrokenFabriquesModule::RuinOf("furniture_smelter")->DropID);
         }},
        {"ItemsTradeModule.UnRegisterTrade of a repair",
         [&](auto& core) { core.template Get<ItemsTradeModule>().UnRegisterTrade(game.sawmillRepair); }},
        {"BrokenFabriquesModule.RegisterBrokenFabrique",
         [&](auto& core) {
             core.template Get<BrokenFabriquesModule>().RegisterBrokenFabrique(50, "furniture_smelter");
         }},
        {"FabriquesModule.RegisterNew of a broken one",
         [&](auto& core) {
             core.template Get<FabriquesModule>().RegisterNew("furniture_smelter", FabriqueState::Broken);
         }},
        {"FabriquesModule.UnRegisterFabrique",
         [&](auto& core) { core.template Get<FabriquesModule>().UnRegisterFabrique(game.garden); }},
        {"FabriquesModule.UpdateState", [&](auto& core) { core.template Get<FabriquesModule>().UpdateState(); }},
        {"FabriquesModule.SpeedUpCurReciepe",
         [&](auto& core) { core.template Get<FabriquesModule>().SpeedUpCurReciepe(game.sawmill); }},
        {"FabriquesModule.SetFabriqueToNormal",
         [&](auto& core) { core.template Get<FabriquesModule>().SetFabriqueToNormal(game.sawmill); }},
        {"StoragesModule.Swap of wood into the sawmill",
         [&](auto& core) {
             // Unlike the ids in `game`, the slot is looked up here, so `PlayerInventoryModule` is
             // asked for before `StoragesModule`.
             const int wood = core.template Get<PlayerInventoryModule>().GetIndexOf("res_wood");
             core.template Get<StoragesModule>().Swap(PlayerInventoryModule::PlayerInventoryId, game.sawmillStorage,
                                                      wood, FabriquesModule::InputSlot);
         }},
        {"StoragesModule.TakeAllFromToPlayerInventory of the starter chest",
         [&](auto& core) { core.template Get<StoragesModule>().TakeAllFromToPlayerInventory(game.starterChest); }},
        {"StoragesModule.RegisterStorage", [&](auto& core) { core.template Get<StoragesModule>().RegisterStorage(3); }},
        {"StoragesModule.UnRegisterStorage of the starter chest",
         [&](auto& core) { core.template Get<StoragesModule>().UnRegisterStorage(game.starterChest); }},
        {"FurnitureModule.SetContainers without the chest",
         [&](auto& core) {
             auto& furniture = core.template Get<FurnitureModule>();
             // A copy, so that erasing from it leaves the module's own list alone until
             // `SetContainers` hands over the whole new list. The chest is then removed by its
             // absence.
             FurnitureContainerList kept = furniture.GetContainers();
             std::erase_if(kept, [&](const auto& piece) { return piece->IntID == game.starterChest; });
             furniture.SetContainers(std::move(kept));
         }},
        {"FurnitureModule.Reset", [&](auto& core) { core.template Get<FurnitureModule>().Reset(); }},
        {"IslandObjectsModule.EnterIsland",
         [&](auto& core) {
             core.template Get<IslandObjectsModule>().EnterIsland(IslandObjectsModule::HomeScene.data());
         }},
        {"IslandObjectsModule.RegisterDeath and a revival",
         [&](auto& core) {
             auto& islands = core.template Get<IslandObjectsModule>();
             // The death and the revival follow on the same core after entering the home scene;
             // only the state after all three calls is compared.
             islands.EnterIsland(IslandObjectsModule::HomeScene.data());
             islands.RegisterDeath({1, 2, 3});
             islands.RessurectForFree();
         }},
        {"IslandObjectsModule.RegisterObjectInfo of a chest",
         [&](auto& core) {
             auto object = IslandObject::CreateById(4, 0);
             // The storage is registered first, so the object already names it when it is
             // registered in turn. This also asks for `StoragesModule` before
             // `IslandObjectsModule`.
             object->InventoryId = core.template Get<StoragesModule>().RegisterStorage(5);
             core.template Get<IslandObjectsModule>().RegisterObjectInfo(IslandObjectsModule::HomeScene.data(), 4,
                                                                         object, 0);
         }},
        {"TradeIslandModule.CreateNew", [&](auto& core) { core.template Get<TradeIslandModule>().CreateNew(); }},
        {"TradeIslandModule.ForceDisable", [&](auto& core) { core.template Get<TradeIslandModule>().ForceDisable(); }},
        {"TradeIslandModule.AddItemsFromPlayerStorage",
         [&](auto& core) { core.template Get<TradeIslandModule>().AddItemsFromPlayerStorage(0); }},
    };
    for (const auto& [command, run] : cases) {
        // Names the command in a failure's output, since every case fails at the same line.
        SCOPED_TRACE(command);
        // C++ leaves open which argument is evaluated first; either order will do, because each
        // call loads its own core from the same bytes.
        ExpectSameStates(Outcome(game.save, run, false), Outcome(game.save, run, true));
    }
}

}  // namespace
