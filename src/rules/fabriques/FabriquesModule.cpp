/*
 * Runs the workshops, which turn the contents of an input slot into products, ovens also burning
 * fuel. Nothing ticks: `UpdateState` compares stored times with the clock and replays the cycles
 * that have passed since, on load, on a change of a watched storage and around a speed-up.
 * Factories go by `EndTimeStamp` alone, while ovens count down `MsToEnd` only as long as the fire
 * lasts. Storages, repair trades and statistics belong to other modules, and a fabrique is tied to
 * its storage by `InventoryId`.
 */
#include "rules/fabriques/FabriquesModule.h"

#include <cmath>
#include <limits>

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/trade/ItemsTradeModule.h"

namespace ConcreteSharedLogic {

namespace {

// Raises for furniture that is unknown or no workshop, so callers can rely on `FurnitureItem` not
// being null afterwards.
bool IsOven(const ConcreteFabriqueState& fabrique) {
    const FurnituresItems* furniture = fabrique.FurnitureItem();
    if (!FabriquesModule::IsWorkshop(furniture))
        throw std::invalid_argument("FurnitureType");
    return furniture->Type == FurnitureType::oven;
}

int64_t CycleMs(const FabriqueReciepes& recipe) {
    return int64_t{recipe.CraftTimeInSeconds} * 1000;
}

// Only the first requirement is taken from the input. The recipe must have one, which
// `GetReciepFromItemsAndFabrique` sees to by passing over recipes without any.
uint8_t InputCount(const FabriqueReciepes& recipe) {
    return static_cast<uint8_t>(recipe.Requirements.front().second);
}

/// Null when the stack holds nothing that burns.
const ResourceGameItem* FuelIn(const GameItemsStack& stack) {
    const auto* resource = stack.ItemAs<ResourceGameItem>();
    return resource && resource->BaseFuelTime > 0 ? resource : nullptr;
}

// The lowest number not in use, so ids come back after a removal: with 0, 1 and 3 taken it is 2.
int FreeId(const FabriquesState& fabriques) {
    int id = 0;
    while (fabriques.Fabriques.contains(id))
        ++id;
    return id;
}

/// Puts one unit of fuel on the fire at the moment `start`.
void Burn(ConcreteFabriqueState& oven, const ResourceGameItem& fuel, int64_t start) {
    // A speed of 0.5 and a fuel time of 20 burn for 10000 ms.
    const float ms = oven.FurnitureItem()->BurningSpeed * static_cast<float>(fuel.BaseFuelTime) * 1000;
    oven.StartFuelTime = start;
    // Casting a float beyond the range of int64 is undefined, and NaN fails the comparison too.
    // Both get a negative span instead, which puts the end before the start, so the fire counts as
    // out.
    oven.EndFuelTime =
        start + (std::abs(ms) < 0x1p62f ? static_cast<int64_t>(ms) : std::numeric_limits<int32_t>::min());
}

}  // namespace

const FurnituresItems* ConcreteFabriqueState::FurnitureItem() const {
    return Definitions::TryGet<FurnituresItems>(FactoryId);
}

bool FabriquesModule::IsWorkshop(const FurnituresItems* furniture) {
    return furniture && (furniture->Type == FurnitureType::oven || furniture->Type == FurnitureType::factory);
}

// Works on the stored states alone. A fabrique that is no known workshop goes together with its
// storage; a missing storage or repair is replaced in steps handed to `Later`.
void FabriquesModule::DropUnknownIds(StoredStates& states) {
    FabriquesState* fabriques = states.Find<FabriquesModule>();
    if (!fabriques)
        return;
    StoragesModuleState& storages = states.Get<StoragesModule>();
    EraseIf(fabriques->Fabriques, [&](const auto& entry) {
        const auto& [id, fabrique] = entry;
        if (IsWorkshop(fabrique->FurnitureItem()))
            return false;
        Log::Warning("The save holds fabrique {0} of a workshop that the game does not have ({1}); it is left out", id,
                     fabrique->FactoryId);
        if (StoragesModule::Contains(storages, fabrique->InventoryId))
            storages.Storages.erase(fabrique->InventoryId);
        return true;
    });

    BrokenFabriquesState& repairs = states.Get<BrokenFabriquesModule>();
    for (const auto& [id, fabrique] : fabriques->Fabriques) {
        if (!StoragesModule::Contains(storages, fabrique->InventoryId)) {
            Log::Warning("Fabrique {0} names storage {1}, which the save does not hold; it gets a new, empty one", id,
                         fabrique->InventoryId);
            states.NamesWhatTheSaveLacks<FabriquesModule, StoragesModule>(
                Format("storage {0}", fabrique->InventoryId),
                [id = fabrique->InventoryId](const auto& saved) { return !StoragesModule::Contains(saved, id); });
            // The record is captured as a shared pointer of its own, because the loop's binding
            // does not outlive this pass.
            states.Later([&storages, record = fabrique] {
                record->InventoryId = StoragesModule::RegisterStorage(storages, SlotCount);
            });
        }
        // A contract counts as a repair here without a look at its trade, so contracts with lost
        // trades have to be gone already.
        if (fabrique->StateOfFabrique != FabriqueState::Broken || repairs.Contracts.contains(id))
            continue;
        const PreBuilds* ruin = BrokenFabriquesModule::RuinOf(fabrique->FactoryId);
        Log::Warning("Broken fabrique {0} has no repair in the save; {1}", id,
                     ruin ? "it gets a new one" : "it works as if repaired");
        // Without a `PreBuilds` row no trade could be rolled, and the fabrique would stay broken
        // for good. The state is set directly, so no statistics are stored and no event is sent.
        if (!ruin) {
            fabrique->StateOfFabrique = FabriqueState::Normal;
            continue;
        }
        states.Later([&states, &repairs, fabriqueId = id, ruin] {
            const int trade = ItemsTradeModule::RegisterTrade(states.Get<ItemsTradeModule>(),
                                                              states.Core().Get<DropModule>(), ruin->DropID);
            BrokenFabriquesModule::AddContract(repairs, fabriqueId, trade);
        });
    }
}

void FabriquesModule::AfterSetState() {
    // Has to come before `UpdateState`, which searches this list.
    _reciepes = Definitions::GetAll<FabriqueReciepes>();
    for (const auto& [id, fabrique] : State.Fabriques)
        WatchStorage(fabrique->InventoryId);
    UpdateState();
    // It hears of a completed repair only once it exists.
    SharedLogic.Get<BrokenFabriquesModule>();
}

// A change in one storage updates all the fabriques, not just the one it belongs to.
void FabriquesModule::WatchStorage(int storageId) {
    SharedLogic.Get<StoragesModule>().SubscribeToChange(
        *this, [this] { UpdateState(); }, storageId);
}

int FabriquesModule::RegisterNew(const std::string& fabriqueId, FabriqueState state) {
    if (!IsWorkshop(Definitions::TryGet<FurnituresItems>(fabriqueId)))
        throw std::invalid_argument("fabriqueId " + fabriqueId);
    // The contract is made for the id that `Add` will choose below, so nothing may add or remove a
    // fabrique in between. If the registration raises, neither storage nor fabrique has been made
    // yet.
    if (state == FabriqueState::Broken)
        SharedLogic.Get<BrokenFabriquesModule>().RegisterBrokenFabrique(FreeId(State), fabriqueId);
    const int id = Add(State, fabriqueId, state, SharedLogic.Get<StoragesModule>().RegisterStorage(SlotCount));
    WatchStorage(State.Fabriques.at(id)->InventoryId);
    return id;
}

int FabriquesModule::Add(FabriquesState& fabriques, const std::string& fabriqueId, FabriqueState state, int storageId) {
    auto fabrique = std::make_shared<ConcreteFabriqueState>();
    fabrique->InventoryId = storageId;
    fabrique->FactoryId = fabriqueId;
    fabrique->StateOfFabrique = state;
    const int id = FreeId(fabriques);
    fabriques.Fabriques.emplace(id, std::move(fabrique));
    return id;
}

void FabriquesModule::UnRegisterFabrique(int id) {
    if (!Exist(id))
        throw std::out_of_range("id");
    // The storage goes first, since its id is read from the record that the next line erases.
    SharedLogic.Get<StoragesModule>().UnRegisterStorage(GetConcreteFabriqueinfo(id)->InventoryId);
    State.Fabriques.erase(id);
    SharedLogic.EventManager.PushEvent(FabriquesModuleChangeEvent{});
}

void FabriquesModule::SetFabriqueToNormal(int indxOfFabrique) {
    const std::shared_ptr<ConcreteFabriqueState> fabrique = GetConcreteFabriqueinfo(indxOfFabrique);
    // Keeps a repeated call from counting the same repair again. One repair is stored under two
    // actions, as a build and as a recovery.
    if (fabrique->StateOfFabrique == FabriqueState::Normal)
        return;
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Build, fabrique->FactoryId, 1);
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::PrebuildRecovery, fabrique->FactoryId, 1);
    fabrique->StateOfFabrique = FabriqueState::Normal;
    SharedLogic.EventManager.PushEvent(FabriqueStateChangeEvent{});
}

bool FabriquesModule::IsFabriqueEmpty(int id) {
    return SharedLogic.Get<StoragesModule>().IsEmpty(GetConcreteFabriqueinfo(id)->InventoryId);
}

bool FabriquesModule::IsFabriqueStorage(int storageId) const {
    return std::any_of(State.Fabriques.begin(), State.Fabriques.end(),
                       [&](const auto& entry) { return entry.second->InventoryId == storageId; });
}

void FabriquesModule::UpdateState() {
    // Emptying a slot on the way comes back here through the storage's listeners, and puts a new stack in the list. The
    // steps below therefore look their stacks up each time.
    for (const auto& [id, fabrique] : std::vector(State.Fabriques.values_container())) {
        const std::shared_ptr<IStorage> storage = SharedLogic.Get<StoragesModule>().GetById(fabrique->InventoryId);
        // One reading of the clock serves the whole fabrique, so its cycles are all replayed up to
        // the same moment.
        const int64_t now = SharedTime::GetTimestamp();
        if (IsOven(*fabrique))
            ProceedOven(storage->GetAllElements(), *fabrique, now);
        else
            ProceedFactory(storage->GetAllElements(), *fabrique, now);
        // `AdvanceOven` counts the next elapsed time from here. Having taken that time off
        // `MsToEnd`, it relies on this line not to take it off twice.
        fabrique->LastCheckedTime = now;
    }
    SharedLogic.EventManager.PushEvent(FabriquesModuleChangeEvent{});
}

const FabriqueReciepes* FabriquesModule::GetReciepFromItemsAndFabrique(const StackList& items,
                                                                       const ConcreteFabriqueState& fabrique) const {
    const GameItemsStack& input = *items.at(InputSlot);
    const GameItemsStack& output = *items.at(OutputSlot);
    // All requirements look at the one input stack, so a recipe matches only if that stack meets
    // each of them.
    const auto isMet = [&](const auto& requirement) {
        return input.Holds(requirement.first) && input.Count() >= requirement.second;
    };
    // The first match in the order of the list wins. It also needs room for a whole batch: with a
    // stack size of 20 and 18 in the output, a recipe that makes 3 does not match.
    for (const FabriqueReciepes* recipe : _reciepes) {
        const ItemCountMap& needs = recipe->Requirements;
        if (recipe->FactoryID == fabrique.FactoryId && !needs.empty() &&
            std::all_of(needs.begin(), needs.end(), isMet) &&
            (output.IsEmpty() || output.Item()->StackSize - output.Count() >= recipe->Count))
            return recipe;
    }
    return nullptr;
}

// Looks only at the first match. If the output holds another product nothing runs, and later
// recipes are not tried.
const FabriqueReciepes* FabriquesModule::RunnableRecipe(const StackList& items,
                                                        const ConcreteFabriqueState& fabrique) const {
    const FabriqueReciepes* recipe = GetReciepFromItemsAndFabrique(items, fabrique);
    const GameItemsStack& output = *items.at(OutputSlot);
    return recipe && (output.IsEmpty() || output.Holds(recipe->ProductId)) ? recipe : nullptr;
}

// Room is not checked here: the recipe must come from `RunnableRecipe` for these stacks. The
// product id is set again because the output may have been emptied since the cycle began.
void FabriquesModule::Deliver(const StackList& items, const FabriqueReciepes& recipe) {
    IGameItemStackInternal& output = items.at(OutputSlot)->Internal();
    output.SetItemId(recipe.ProductId);
    output.Add(static_cast<uint8_t>(recipe.Count), 0);
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Smelt, recipe.ProductId, recipe.Count);
}

// Replays finished cycles one by one. A 10 s recipe begun at 0 and looked at after 35 s delivers
// at 10, 20 and 30, input and room permitting, and then waits for 40.
void FabriquesModule::ProceedFactory(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp) {
    while (const FabriqueReciepes* recipe = RunnableRecipe(items, fabrique)) {
        // A recipe that was not running starts now, not at the time of the last check, so a
        // workshop gets no credit for time it stood idle.
        if (fabrique.CurrentReciepeInProgress != recipe->RecipeId) {
            fabrique.StartTimeStamp = currTimeStamp;
            fabrique.EndTimeStamp = currTimeStamp + CycleMs(*recipe);
            fabrique.CurrentReciepeInProgress = recipe->RecipeId;
            items.at(OutputSlot)->Internal().SetItemId(recipe->ProductId);
            SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::StartRecipeCraft, recipe->RecipeId, 1);
            return;
        }
        if (currTimeStamp < fabrique.EndTimeStamp)
            return;

        // The next cycle starts where the last one ended rather than now, or the time between
        // would be lost. The times move on before the stacks change, so an update set off by an
        // emptied slot does not find this cycle still due.
        fabrique.StartTimeStamp = fabrique.EndTimeStamp;
        fabrique.EndTimeStamp += CycleMs(*recipe);
        items.at(InputSlot)->Internal().RemoveCount(InputCount(*recipe));
        if (items.at(InputSlot)->IsEmpty())
            SharedLogic.Get<StoragesModule>().RemoveAt(fabrique.InventoryId, InputSlot);
        Deliver(items, *recipe);
    }
    // Reached when the input is missing or the output has no room. The cycle under way is
    // forgotten; otherwise one resumed later could find its end long past and deliver at once.
    fabrique.CurrentReciepeInProgress.reset();
}

// Repeats until `AdvanceOven` has used up the elapsed time. Running out of fuel during a cycle
// keeps the recipe and the work left, whereas losing the recipe itself drops both.
void FabriquesModule::ProceedOven(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp) {
    while (const FabriqueReciepes* recipe = RunnableRecipe(items, fabrique)) {
        if (fabrique.CurrentReciepeInProgress != recipe->RecipeId) {
            // A fire left over from earlier work is enough to start without new fuel.
            if (fabrique.EndFuelTime <= currTimeStamp && !FuelIn(*items.at(FuelSlot)))
                break;
            StartOven(items, fabrique, *recipe, currTimeStamp);
            return;
        }
        if (!AdvanceOven(items, fabrique, *recipe, currTimeStamp))
            return;
    }
    fabrique.CurrentReciepeInProgress.reset();
    fabrique.IsProgressStoped = false;
}

// Needs a fire that still burns or fuel in its slot, which the caller has checked; the fuel is
// dereferenced without another test.
void FabriquesModule::StartOven(const StackList& items, ConcreteFabriqueState& fabrique, const FabriqueReciepes& recipe,
                                int64_t now) {
    if (fabrique.EndFuelTime <= now) {
        const ResourceGameItem& fuel = *FuelIn(*items.at(FuelSlot));
        fabrique.CurrentFuel = fuel.Id;
        items.at(FuelSlot)->Internal().RemoveOne();
        Burn(fabrique, fuel, now);
    }
    fabrique.StartTimeStamp = now;
    // Both values are set before the fuel slot may be emptied below, because that leads back into
    // `UpdateState`, which must find a complete cycle.
    fabrique.LastCheckedTime = now;
    fabrique.MsToEnd = CycleMs(recipe);
    fabrique.CurrentReciepeInProgress = recipe.RecipeId;
    fabrique.IsProgressStoped = false;
    items.at(OutputSlot)->Internal().SetItemId(recipe.ProductId);
    if (items.at(FuelSlot)->IsEmpty())
        SharedLogic.Get<StoragesModule>().RemoveAt(fabrique.InventoryId, FuelSlot);
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::StartRecipeCraft, recipe.RecipeId, 1);
}

// Moves the oven on to the next thing that happens, the end of the cycle or of the fire. True
// means that the caller should look again, false that nothing more can happen before the next
// update.
bool FabriquesModule::AdvanceOven(const StackList& items, ConcreteFabriqueState& fabrique,
                                  const FabriqueReciepes& recipe, int64_t now) {
    const int64_t toEnd = fabrique.MsToEnd;
    const int64_t fireLeft = fabrique.EndFuelTime - fabrique.LastCheckedTime;
    if (fabrique.IsProgressStoped) {
        if (!RecalcOvenFuel(items, fabrique, now, fireLeft))
            return false;
        // The time without fire is skipped, so the work left in `MsToEnd` stays as it was when the
        // oven stopped.
        fabrique.LastCheckedTime = now;
        return true;
    }

    const int64_t elapsed = now - fabrique.LastCheckedTime;
    // Neither the cycle nor the fire has ended before `now`. If exactly the rest of the cycle has
    // passed, `MsToEnd` becomes 0 here and the next update delivers, since 0 fails the first test.
    if (toEnd > 0 && elapsed <= toEnd && elapsed <= fireLeft) {
        fabrique.MsToEnd -= elapsed;
        return false;
    }

    // Whichever ends first is handled first. With 4000 ms of work, 3000 ms of fire and 10000 ms
    // elapsed, the fire ends first: 1000 ms of work remain, and with new fuel the next round
    // finishes them.
    const bool fireOutlastsCycle = toEnd < fireLeft;
    if (fireOutlastsCycle) {
        fabrique.LastCheckedTime += toEnd;
        fabrique.MsToEnd = 0;
    } else {
        fabrique.LastCheckedTime = fabrique.EndFuelTime;
        // A fire that ended before the last check must not add work: with `fireLeft` at -1, as
        // after a speed-up, plain subtraction would leave 1 ms and hold back the delivery.
        fabrique.MsToEnd -= std::max<int64_t>(0, fireLeft);
        const bool isLit = RecalcOvenFuel(items, fabrique, now, fireLeft);
        // When work and fire end together nothing is left, and the batch is delivered even if
        // there is no fuel to go on with.
        if (fabrique.MsToEnd > 0)
            return isLit;
    }

    // `LastCheckedTime` now stands at the moment the cycle ended, so the time after it counts
    // towards the next one.
    fabrique.StartTimeStamp = fabrique.LastCheckedTime;
    fabrique.EndTimeStamp = fabrique.StartTimeStamp + CycleMs(recipe);
    fabrique.MsToEnd += CycleMs(recipe);
    items.at(InputSlot)->Internal().RemoveCount(InputCount(recipe));
    if (items.at(InputSlot)->IsEmpty())
        SharedLogic.Get<StoragesModule>().RemoveAt(fabrique.InventoryId, InputSlot, true);
    Deliver(items, recipe);
    return true;
}

bool FabriquesModule::RecalcOvenFuel(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp,
                                     int64_t timeToFirelast) {
    const StackPtr stack = items.at(FuelSlot);
    const ResourceGameItem* fuel = FuelIn(*stack);
    fabrique.IsProgressStoped = !fuel;
    if (!fuel)
        return false;

    stack->Internal().RemoveOne();
    // If the old fire lasted up to the last check or beyond, the new one follows on from its end,
    // which leaves no gap when past time is replayed. Otherwise the oven had been cold, and the
    // fuel burns from now.
    Burn(fabrique, *fuel, timeToFirelast >= 0 ? fabrique.EndFuelTime : currTimeStamp);
    fabrique.CurrentFuel = fuel->Id;
    if (stack->IsEmpty()) {
        fabrique.CurrentFuel.reset();
        SharedLogic.Get<StoragesModule>().RemoveAt(fabrique.InventoryId, FuelSlot, true);
    }
    return true;
}

int64_t FabriquesModule::GetMsToEnd(const ConcreteFabriqueState& fabrique) {
    const int64_t now = SharedTime::GetTimestamp();
    return IsOven(fabrique) ? GetMsToEndOven(fabrique, now) : std::max<int64_t>(0, fabrique.EndTimeStamp - now);
}

// One coin for each minute begun, and at least one: 150 s gives (150 + 59) / 60 = 3, and 60 s
// gives 1. Milliseconds short of a full second are dropped first.
uint32_t FabriquesModule::GetSpeedUpPrice(const ConcreteFabriqueState& fabrique) {
    const int64_t seconds = GetMsToEnd(fabrique) / 1000;
    return static_cast<uint32_t>(std::max<int64_t>(1, (seconds + 59) / 60));
}

int FabriquesModule::SpeedUpCurReciepe(int fabriqueId) {
    // Brings the times up to date first, so that the price is for the cycle running now and not
    // for one that has already ended.
    UpdateState();
    const std::shared_ptr<ConcreteFabriqueState> fabrique = GetConcreteFabriqueinfo(fabriqueId);
    const uint32_t price = GetSpeedUpPrice(*fabrique);
    if (!SharedLogic.Get<MoneyModule>().SpendMoney(price))
        return -1;

    // One millisecond in the past, so the update below finds the end already behind it.
    const int64_t justNow = SharedTime::GetTimestamp() - 1;
    if (IsOven(*fabrique)) {
        // The time skipped uses up the fuel that is burning, but no more than that.
        fabrique->EndFuelTime = std::max(fabrique->EndFuelTime - fabrique->MsToEnd, justNow);
        fabrique->MsToEnd = 0;
        // A stopped oven would look for fuel before anything else and, finding none, never reach
        // the delivery that was paid for.
        fabrique->IsProgressStoped = false;
    } else {
        fabrique->EndTimeStamp = justNow;
    }
    // Delivers the finished batch and starts on the next if the input allows.
    UpdateState();
    return static_cast<int>(price);
}

}  // namespace ConcreteSharedLogic
