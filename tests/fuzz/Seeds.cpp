// Writes the fuzzers' first inputs into the folders save/, patch/ and graph/ of the folder that is its argument.

#include <bzlib.h>

#include <fstream>
#include <iterator>

#include "core/delta/BinaryPatchUtility.h"
#include "rules/building/FurnitureModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/travel/EnergyModule.h"
#include "support/DamagedGraphs.h"
#include "support/DamagedSaves.h"
#include "support/Hex.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"
#include "support/StoredIds.h"

namespace {

using namespace ConcreteSharedLogic;
using Testing::FromHex;

/// A game in which the modules have something to catch up on when they load: loaded workshops and a pending death.
Bytes BusyGame() {
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    core->Get<FurnitureModule>();
    auto& fabriques = core->Get<FabriquesModule>();
    for (const FabriqueReciepes* recipe : Definitions::GetAll<FabriqueReciepes>()) {
        if (fabriques.State.Fabriques.size() == 6)
            break;
        const int id = fabriques.RegisterNew(recipe->FactoryID, FabriqueState::Normal);
        const auto slots = core->Get<StoragesModule>().GetById(fabriques.State.Fabriques.at(id)->InventoryId);
        slots->SetAt(0, recipe->Requirements.front().first, 9, 0, 0);
        slots->SetAt(1, "res_wood", 9, 0, 0);
    }
    core->Get<PlayerInventoryModule>().Add("bag_grass", 1);
    core->Get<PlayerInventoryModule>().Add("res_wood", 5);
    auto& islands = core->Get<IslandObjectsModule>();
    islands.RegisterObjectInfo("a", 1, IslandObject::CreateById(1, 0), 0);
    islands.State.CurrentIsland = "a";
    islands.RegisterDeath({});
    core->UpdateSerializedState();
    return core->SerializedState();
}

void WriteSaves(const std::filesystem::path& folder) {
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    Testing::CreateEveryModule(*core);
    core->UpdateSerializedState();
    // Each entry alone too: small inputs are mutated to more effect.
    for (const auto& [key, state] : DecodeSaveDocument(core->SerializedState())) {
        SaveDocument single = DecodeSaveDocument(ConcreteSLCreater::CreateNewSharedLogic()->SerializedState());
        single[key] = state;
        Files::WriteDurably(folder / Format("entry{0}", key), Serializer::Serialize(single));
    }
    Files::WriteDurably(folder / "new", core->SerializedState());
    Files::WriteDurably(folder / "busy", BusyGame());

    // As large as a long-played game's, and each with one id that the game does not have.
    const auto late = ConcreteSLCreater::CreateNewSharedLogic();
    Testing::MakeLateGame(*late);
    late->UpdateSerializedState();
    Files::WriteDurably(folder / "late", late->SerializedState());
    // And with a part's key damaged, which leaves that part out.
    Files::WriteDurably(folder / "late_key_damaged",
                        Testing::WithKeyFlipped(late->SerializedState(), ModuleKey<PlayerInventoryModule>));
    int spoilt = 0;
    for (const Testing::SpoiltId& id : Testing::SpoiltIds())
        Files::WriteDurably(folder / Format("spoilt{0}", spoilt++),
                            Testing::SpoiltSave(*ConcreteSLCreater::CreateNewSharedLogic(), id.spoil));

    const SaveDocument versionZero = {
        {ModuleKey<EquipmentModule>, FromHex("94 81 00 93 A1 61 50 C0 91 A1 61 C0 A9 62 61 67 5F 67 72 61 73 73")},
        {ModuleKey<EnergyModule>, FromHex("96 64 64 CE 00 04 93 E0 00 00 00")},
        {ModuleKey<MailStorageModule>, FromHex("91 91 96 A1 61 0A 01 FF C3 C2")},
        {ModuleKey<IslandObjectsModule>, FromHex("95 81 A1 61 81 01 92 00 91 95 07 C3 02 C0 C2 80 C0 C0 C2")},
        {ModuleKey<StoragesModule>, FromHex("91 81 02 92 90 00")},
    };
    Files::WriteDurably(folder / "old", Serializer::Serialize(versionZero));
}

void WritePatches(const std::filesystem::path& folder) {
    Bytes plain = BinaryPatchUtility::Create(FromHex("01 02 03 04 05"), FromHex("01 02 09 04 05 06"));
    Files::WriteDurably(folder / "plain", plain);

    // The same patch with each block compressed. All its sizes fit one byte.
    std::string packed = "DRABWELK" + std::string(plain.begin() + 8, plain.begin() + 32);
    const size_t bounds[] = {32, size_t{32} + plain[8], size_t{32} + plain[8] + plain[16], plain.size()};
    for (size_t block = 0; block < 3; ++block) {
        std::string source(plain.data() + bounds[block], plain.data() + bounds[block + 1]);
        std::array<char, 255> target{};
        auto size = static_cast<unsigned>(target.size());
        BZ2_bzBuffToBuffCompress(target.data(), &size, source.data(), static_cast<unsigned>(source.size()), 1, 0, 0);
        packed.append(target.data(), size);
        if (block < 2)
            packed[8 + 8 * block] = static_cast<char>(size);
    }
    Files::WriteDurably(folder / "compressed", packed);
}

/// Beside the committed graphs, which the fuzzer starts from too: the smallest damaged in the ways that only its
/// checksum tells.
void WriteGraphs(const std::filesystem::path& folder) {
    std::ifstream file("resources/Map/sea.graph", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(file)), {});
    for (const auto& [name, bytes] : Testing::DamagedGraphs(whole))
        Files::WriteDurably(folder / Format("sea_{0}", name), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    Testing::ShippedDataHost host(".");
    // An hour before the fuzzer's own clock.
    host.Advance(-3'600'000);
    WriteSaves(std::filesystem::path(argv[1]) / "save");
    WritePatches(std::filesystem::path(argv[1]) / "patch");
    WriteGraphs(std::filesystem::path(argv[1]) / "graph");
}
