// Loads any bytes as a save the way the game does when there is no save before it. They may be refused while they are
// decoded, migrated and checked; states under keys of no module are damage that the game leaves out. Either the load
// says what was lost, or each state that it loaded, written again and read again, is what the bytes hold, masked
// numbers read as their values. Once they have passed nothing may fail to decode, every id that the save holds must
// name what the game has, the modules made in the opposite order must hold the same game, the screens may ask what
// they ask every frame, and what is saved again must pass again, with nothing left out. As the save before the last,
// the same bytes must hold the keys that loading them does, and read as loading them reads.

#include <cstdio>

#include "base/Log.h"
#include "formats/MessagePack.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/crafting/CraftModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/owner/PreviousSave.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "support/ShippedDataHost.h"
#include "support/StoredIds.h"
#include "support/Unmasked.h"

using namespace ConcreteSharedLogic;

namespace {

/// States that each decode can still contradict one another or the game data, which the rules answer with an error.
void AllowingRuleErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const FormatError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

/// What the HUD, the world map and the shop ask of a loaded game, and what they do on their own.
void Play(SharedLogicCore& core) {
    const std::function<void()> steps[] = {
        [&] { core.Get<EnergyModule>().GetTimeTillNextEnergy(); },
        [&] { core.Get<EnergyModule>().CanGetBuyEnergyReward(); },
        [&] { core.Get<RaftTravelModule>().GetRemainedTravelTimeInMS(); },
        [&] { core.Get<RaftTravelModule>().EndTravel(); },
        [&] { core.Get<IslandObjectsModule>().GetSecondsForCorpAlive(); },
        [&] { core.Get<IslandObjectsModule>().EnterIsland("HomeLocation"); },
        [&] { core.Get<ExperienceModule>().ExpToNextLvl(); },
        [&] { core.Get<QuestModule>().GetActiveQuests(); },
        [&] { core.Get<CraftModule>().CompleteCraft(); },
        [&] { core.Get<FabriquesModule>().UpdateState(); },
        [&] {
            for (const auto& [id, fabrique] : core.Get<FabriquesModule>().State.Fabriques)
                FabriquesModule::GetSpeedUpPrice(*fabrique);
        },
        [&] { core.Get<RandomIslandsGeneratorModule>().CheckAllIslands(); },
        [&] { core.Get<TradeIslandModule>().GetInfo(); },
        [&] { core.Get<SpecialOfferModule>().StopExpiredOffers(); },
        [&] { core.Get<MailStorageModule>().CheckAllItems(); },
        [&] {
            for (uint8_t day = 1; day <= 31; ++day)
                core.Get<DailyRewardsModule>().TimeToGetReward(day);
        },
    };
    for (const auto& step : steps)
        AllowingRuleErrors(step);
}

/// The core that the bytes load as, checked, with no module made but those that the checks make; none when they are
/// refused. Measured as the game measures a save without one before it, before the entries under unknown keys are
/// left out; `lost` tells whether the load says that anything was lost.
std::unique_ptr<SharedLogicCore> Checked(ByteView bytes, bool* lost = nullptr) {
    std::unique_ptr<SharedLogicCore> core;
    try {
        core = ConcreteSLCreater::CreateNewSharedLogic(bytes);
        core->CheckSavedStates();
    } catch (const std::exception&) {
        return nullptr;
    }
    if (lost)
        *lost = !SharedLogicOwner::Measure("save.bin", *core, nullptr, SharedLogicOwner::Against::ThePrevious)
                     .lost.empty() ||
                core->Get<SavesMigrationModule>().Migrated();
    core->ForgetUnknownSavedStates();
    return core;
}

/// The game that the bytes load as, with every module made, forwards or backwards; none when they are refused. Sets
/// `contradicted` when the rules raised while a module was made.
std::unique_ptr<SharedLogicCore> Load(ByteView bytes, bool backwards, bool& contradicted) {
    std::unique_ptr<SharedLogicCore> core = Checked(bytes);
    if (!core)
        return nullptr;
    ModuleTypes types = core->AvailableTypes();
    if (backwards)
        std::ranges::reverse(types);
    for (const ModuleType* type : types)
        try {
            core->GetByHash(type->Hash());
        } catch (const FormatError&) {
            throw;
        } catch (const std::exception& error) {
            Log::Warning(error.what());
            contradicted = true;
        }
    return core;
}

/// The bytes as the save before the last, which the last is measured against by its keys and, where reading the last
/// filled a member in, by the state of that part.
void Compare(ByteView bytes, const SharedLogicCore& core) {
    PreviousSave before(bytes);
    for (const ModuleType* type : core.AvailableTypes()) {
        if (before.Holds(type->Hash()) != core.HasSavedState(type->Hash())) {
            std::fprintf(stderr, "Measured against, a save holds other keys than loaded: %s\n",
                         std::string(type->Name()).c_str());
            std::abort();
        }
        const StateReading* reading = core.Reading(type->Hash());
        const std::optional<StateReading> earlier = reading ? before.Read(*type) : std::nullopt;
        if (reading && (!earlier || earlier->readsBack != reading->readsBack ||
                        earlier->layout.Shorters().size() != reading->layout.Shorters().size())) {
            std::fprintf(stderr, "Measured against itself, a save reads otherwise: %s\n",
                         std::string(type->Name()).c_str());
            std::abort();
        }
    }
}

/// Where the load says that nothing was lost, each state that it loaded, written again and read again, is what the
/// bytes hold: nothing that the reader did to it went unsaid.
void ExpectWholeWhereNothingWasLost(ByteView bytes) {
    bool lost = false;
    const std::unique_ptr<SharedLogicCore> core = Checked(bytes, &lost);
    if (!core || lost)
        return;
    for (const auto& [key, saved] : DecodeSaveDocument(bytes)) {
        const auto type = std::ranges::find(core->AvailableTypes(), key, &ModuleType::Hash);
        if (type == core->AvailableTypes().end())
            continue;
        StateReading reading;
        const Bytes again = (*type)->EncodeState((*type)->CheckState(saved, reading).get());
        const Bytes twice = (*type)->EncodeState((*type)->CheckState(again, reading).get());
        if (twice.size() != saved.size() || Testing::Unmasked(twice) != Testing::Unmasked(saved)) {
            std::fprintf(stderr, "A save that lost nothing was read otherwise than it holds: %s\n",
                         std::string((*type)->Name()).c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every roll of a game starts from the same seed, whichever module takes one first.
    static Testing::OneSeedHost host(".");
    host.analytics.clear();
    Log::Redirect([](LogLevel /*level*/, std::string_view /*message*/) {});
    bool contradicted = false;

    ExpectWholeWhereNothingWasLost(ByteView(data, size));
    const std::unique_ptr<SharedLogicCore> core = Load(ByteView(data, size), false, contradicted);
    if (!core)
        return 0;
    Compare(ByteView(data, size), *core);
    AllowingRuleErrors([&] {
        // What the scenes look up as they start, which would stop them.
        for (const std::string& field : Testing::UnresolvedIds(*core)) {
            std::fprintf(stderr, "A loaded save names what the game does not have: %s\n", field.c_str());
            std::abort();
        }
    });

    // Whichever module is made first, the save is the same game.
    const std::unique_ptr<SharedLogicCore> backwards = Load(ByteView(data, size), true, contradicted);
    AllowingRuleErrors([&] {
        core->UpdateSerializedState();
        backwards->UpdateSerializedState();
        if (contradicted)
            return;
        const auto forwardStates = Testing::UnmaskedStates(*core);
        for (const auto& [module, state] : Testing::UnmaskedStates(*backwards))
            if (!forwardStates.contains(module) || forwardStates.at(module) != state) {
                std::fprintf(stderr, "Made in another order, a loaded save holds another %s\n", module.c_str());
                std::abort();
            }
    });

    Play(*core);
    bool saved = false;
    AllowingRuleErrors([&] {
        core->UpdateSerializedState();
        saved = true;
    });
    const auto again = ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState());
    again->CheckSavedStates();
    if (saved && !again->UnknownSavedStates().empty()) {
        std::fprintf(stderr, "A save that the game wrote holds a state under a key of no module\n");
        std::abort();
    }
    return 0;
}
