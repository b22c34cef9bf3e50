/*
 * Lists the game's modules with the commands that each takes by name, and runs the modules' checks
 * of stored ids over a save's states. MakeTable builds the table once, and GetConcreteLogicTypes
 * hands out pointers into it, in table order. Most commands are bound straight to a member
 * function of their module; three go through the small free functions above the table, which turn
 * plain arguments into what the method wants. CheckStoredIds works on the stored states through
 * static functions, so it needs neither the table nor a live module, but the later of its calls
 * depend on what the earlier ones have left.
 */
#include "core/commands/Command.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsInteractionResolver.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/rewards/ProVersionModule.h"
#include "rules/samples/DebugModule.h"
#include "rules/samples/ExampleModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/time/TimeModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "rules/tutorial/TutorialModule.h"

namespace ConcreteSharedLogic {

namespace {

// Definitions travel as their ids.

void SetShopElementById(ShopModule& shop, const std::string& id) {
    // The command carries an id alone, while SetShopElement takes a whole ShopResource. The other
    // members of the resource keep their initial values, so a caller of this command cannot set
    // them.
    ShopResource resource;
    resource.id = id;
    shop.SetShopElement(resource);
}

// Stands in for QuestModule::AddQuest in the table, because the method takes a record and the
// command's argument is a string. Its first parameter is the module, which is how a free function
// can be listed beside member functions.
void AddQuestById(QuestModule& quests, const std::string& id) {
    // Members not named here take their default initialisers, so a quest added by command starts
    // from those defaults.
    quests.AddQuest({.QuestId = id});
}

// Gives the AddItem command one fixed signature, a shared pointer to a mail object. The pointer is
// passed on as it came, without a check for null here.
void AddMailObject(MailStorageModule& mail, const std::shared_ptr<MailObject>& mailObject) {
    mail.AddItem(mailObject);
}

/// Command codes count through the modules in this order, so a new module goes at the end. Within a module they follow
/// the hashes of the names, not the order given here.
std::vector<ModuleType> MakeTable() {
    // A module without commands is entered with ModuleType::Of, one with commands as a CommandList
    // that converts to a ModuleType. Both kinds hold a place in the order, so giving a module its
    // first command means changing its entry where it stands, not adding a second one. The same
    // command name may occur under several modules, as Reset and Add do, so a name identifies a
    // command only together with its module. The string is the command's name and is independent
    // of the C++ name: renaming a method leaves the command as it was, while editing the string
    // changes it.
    return {
        ModuleType::Of<BlackMarkModule>(),
        ModuleType::Of<BrokenFabriquesModule>(),
        CommandList<CraftModule>()
            .Add("CompleteCraft", &CraftModule::CompleteCraft)
            .Add("Craft", &CraftModule::Craft)
            .Add("MarkAsWatched", &CraftModule::MarkAsWatched)
            .Add("OpenRecipe", &CraftModule::OpenRecipe)
            .Add("Reset", &CraftModule::Reset),
        ModuleType::Of<DailyRewardsModule>(),
        ModuleType::Of<DebugModule>(),
        ModuleType::Of<DropModule>(),
        CommandList<EquipmentModule>()
            .Add("DeleteSlotitem", &EquipmentModule::DeleteSlotitem)
            .Add("EquipArmor", &EquipmentModule::EquipArmor)
            .Add("EquipBug", &EquipmentModule::EquipBug)
            .Add("EquipFastUsageSlot", &EquipmentModule::EquipFastUsageSlot)
            .Add("EquipWeapon", &EquipmentModule::EquipWeapon)
            .Add("ProccedAttack", &EquipmentModule::ProccedAttack)
            .Add("ProceedInteract", &EquipmentModule::ProceedInteract)
            .Add("SwapFastUsageSlot", &EquipmentModule::SwapFastUsageSlot)
            .Add("UseFastUsageSlot", &EquipmentModule::UseFastUsageSlot),
        CommandList<FabriquesModule>()
            .Add("RegisterNew", &FabriquesModule::RegisterNew)
            .Add("SpeedUpCurReciepe", &FabriquesModule::SpeedUpCurReciepe)
            .Add("UpdateState", &FabriquesModule::UpdateState),
        CommandList<IslandObjectsInteractionResolver>().Add("OnFinishInteractWith",
                                                            &IslandObjectsInteractionResolver::OnFinishInteractWith),
        CommandList<IslandObjectsModule>()
            .Add("EnterIsland", &IslandObjectsModule::EnterIsland)
            .Add("ExitIsland", &IslandObjectsModule::ExitIsland)
            .Add("RegisterIslandState", &IslandObjectsModule::RegisterIslandState)
            .Add("RegisterObjectInfo", &IslandObjectsModule::RegisterObjectInfo)
            .Add("UpdateObjectInfo", &IslandObjectsModule::UpdateObjectInfo),
        CommandList<ItemsUsingModule>().Add("UseItem", &ItemsUsingModule::UseItem),
        ModuleType::Of<MoneyModule>(),
        ModuleType::Of<ProVersionModule>(),
        ModuleType::Of<SavesMigrationModule>(),
        CommandList<ShopModule>()
            .Add("PurchaseItem", &ShopModule::PurchaseItem)
            .Add("SetShopElement", &SetShopElementById),
        CommandList<SkillpointsModule>().Add("Consume", &SkillpointsModule::Consume),
        CommandList<StatisticModule>()
            .Add("StoreStatitic", &StatisticModule::StoreStatitic)
            .Add("StoreTempStats", &StatisticModule::StoreTempStats),
        CommandList<StoragesModule>()
            .Add("Add", &StoragesModule::Add)
            .Add("AddFrom", &StoragesModule::AddFrom)
            .Add("Remove", &StoragesModule::Remove)
            .Add("RemoveAt", &StoragesModule::RemoveAt)
            .Add("RemoveOneAt", &StoragesModule::RemoveOneAt)
            .Add("Separate", &StoragesModule::Separate)
            .Add("Swap", &StoragesModule::Swap)
            .Add("TakeAllFromConcreteStackToPlayerInventory",
                 &StoragesModule::TakeAllFromConcreteStackToPlayerInventory)
            .Add("TakeAllFromToPlayerInventory", &StoragesModule::TakeAllFromToPlayerInventory),
        ModuleType::Of<TradeIslandModule>(),
        ModuleType::Of<TutorialModule>(),
        CommandList<BuildModule>().Add("Reset", &BuildModule::Reset).Add("SetContainers", &BuildModule::SetContainers),
        CommandList<EnergyModule>()
            .Add("BuyEnergy", &EnergyModule::BuyEnergy)
            .Add("SpendEnergy", &EnergyModule::SpendEnergy),
        CommandList<ExampleModule>().Add("Sum", &ExampleModule::Sum),
        CommandList<ExampleModule2>().Add("Sum", &ExampleModule2::Sum),
        CommandList<ExperienceModule>().Add("AddExp", &ExperienceModule::AddExp),
        CommandList<FurnitureModule>()
            .Add("Reset", &FurnitureModule::Reset)
            .Add("SetContainers", &FurnitureModule::SetContainers),
        CommandList<GlobalMapRegionModule>()
            .Add("AddRegion", &GlobalMapRegionModule::AddRegion)
            .Add("ChangeRegionState", &GlobalMapRegionModule::ChangeRegionState),
        CommandList<MailStorageModule>()
            .Add("AddItem", &AddMailObject)
            .Add("RemoveObject", &MailStorageModule::RemoveObject),
        CommandList<PlayerStatsModule>()
            .Add("AddHunger", &PlayerStatsModule::AddHunger)
            .Add("AddThirst", &PlayerStatsModule::AddThirst)
            .Add("ChangeName", &PlayerStatsModule::ChangeName)
            .Add("ProceedCrystalDamage", &PlayerStatsModule::ProceedCrystalDamage)
            .Add("ProceedDamage", &PlayerStatsModule::ProceedDamage)
            .Add("Reset", &PlayerStatsModule::Reset),
        CommandList<QuestModule>().Add("AddQuest", &AddQuestById).Add("SetQuestState", &QuestModule::SetQuestState),
        CommandList<RaftTravelModule>()
            .Add("EndTravel", &RaftTravelModule::EndTravel)
            .Add("SetFastTravel", &RaftTravelModule::SetFastTravel)
            .Add("StartTravelTo", &RaftTravelModule::StartTravelTo),
        CommandList<RandomIslandsGeneratorModule>()
            .Add("Reset", &RandomIslandsGeneratorModule::Reset)
            .Add("SetNewIsland", &RandomIslandsGeneratorModule::SetNewIsland),
        CommandList<SpecialOfferModule>().Add("AddItem", &SpecialOfferModule::AddItem),
        CommandList<TimeModule>().Add("Reset", &TimeModule::Reset),
        ModuleType::Of<ItemsTradeModule>(),
        CommandList<PlayerInventoryModule>()
            .Add("Add", &PlayerInventoryModule::Add)
            .Add("Remove", &PlayerInventoryModule::Remove)
            .Add("RemoveAt", &PlayerInventoryModule::RemoveAt)
            .Add("RemoveOneAt", &PlayerInventoryModule::RemoveOneAt)
            .Add("Separate", &PlayerInventoryModule::Separate),
    };
}

}  // namespace

// Returns a new list at each call, but the pointers in it lead to the same shared entries, so two
// callers see equal addresses for the same module.
ModuleTypes ConcreteSLCreater::GetConcreteLogicTypes() {
    // Built at the first call and kept until the program ends. The pointers handed out below stay
    // valid because this vector is const and so cannot reallocate; a table local to the call would
    // leave them dangling.
    static const std::vector<ModuleType> table = MakeTable();
    ModuleTypes types;
    // The loop variable has to be a reference. With a copy, each pointer would hold the address of
    // a variable that is gone after its turn of the loop.
    for (const ModuleType& type : table)
        types.push_back(&type);
    // The caller owns the list but not the entries it points to, and must not delete them.
    return types;
}

// Changes the states in place. A module that gains stored ids needs a call here: in the first
// group if it looks at nothing but its own state, otherwise below the modules whose states it
// reads.
void ConcreteSLCreater::CheckStoredIds(StoredStates& states) {
    // Each of these looks at its own state alone.
    PlayerInventoryModule::DropUnknownIds(states);
    EquipmentModule::DropUnknownIds(states);
    // Has to come before the furniture, which looks up the storage of each chest among those that
    // are left.
    StoragesModule::DropUnknownIds(states);
    MailStorageModule::DropUnknownIds(states);
    // Deals with the running craft alone. The recipe records are matched to the definitions later,
    // when CraftModule receives its state.
    CraftModule::DropUnknownIds(states);
    RaftTravelModule::DropUnknownIds(states);
    RandomIslandsGeneratorModule::DropUnknownIds(states);
    DailyRewardsModule::DropUnknownIds(states);
    // Goes by the kind of each piece and does not look at furniture or storages.
    BuildModule::DropUnknownIds(states);
    QuestModule::DropUnknownIds(states);
    ShopModule::DropUnknownIds(states);
    SpecialOfferModule::DropUnknownIds(states);
    ItemsTradeModule::DropUnknownIds(states);
    // Each of these reads the states of those before it, as they have left them: the trades, which may close one that
    // is left with no line; the fabriques, which leave out those of unknown workshops with their storages.
    BrokenFabriquesModule::DropUnknownIds(states);
    TradeIslandModule::DropUnknownIds(states);
    // Must precede the furniture. A workshop whose fabrique is left out here is then found without
    // one and gets a new one; in the opposite order it would keep an id that leads nowhere.
    FabriquesModule::DropUnknownIds(states);
    // Reads both the storages and the fabriques. What it has to register anew it hands to the
    // states as work for later, so those two are not changed while it goes through the furniture.
    FurnitureModule::DropUnknownIds(states);
    IslandObjectsModule::DropUnknownIds(states);
}

}  // namespace ConcreteSharedLogic
