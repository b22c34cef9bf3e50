/*
 * Feeds hand-written MessagePack records of old save versions through a new core and compares what
 * comes out. Migrated builds a save document from hex entries, stamps it with a version, lets the
 * core bring it up to date and returns the entries as hex again; MigratedState does this for one
 * module and decodes its state. The tests take the migrations one by one, then check records that
 * have to be rejected.
 */
#include <gtest/gtest.h>

#include "rules/ConcreteSLCreater.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "support/Hex.h"
#include "support/ShippedDataHost.h"
#include "support/TestSupport.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

using HexDocument = std::map<int32_t, std::string>;

// The spaces on both sides let the encoded text be joined to other hex with plus; "a" gives " A1
// 61 ".
std::string Text(const std::string& text) {
    return " " + Encode(text) + " ";
}

struct Migration : testing::Test {
    /// Version 0 has no entry of its own.
    static HexDocument Migrated(uint16_t version, const HexDocument& entries) {
        SaveDocument document;
        for (const auto& [key, hex] : entries)
            document[key] = FromHex(hex);
        if (version > 0)
            document[ModuleKey<SavesMigrationModule>] = Serializer::Serialize(SavesMigrationModuleState{version});
        const auto core = ConcreteSLCreater::CreateNewSharedLogic(Serializer::Serialize(document));
        core->CheckSavedStates();

        HexDocument result;
        for (const auto& [key, bytes] : DecodeSaveDocument(core->SerializedState()))
            result[key] = ToHex(bytes);
        // Every migrated save must end at version 5. Taking the entry out here leaves the result
        // with just the entries a test passed in, so results can be compared with the input
        // directly.
        EXPECT_EQ(result.extract(ModuleKey<SavesMigrationModule>).mapped(), "91 05");
        return result;
    }

    template <typename Module>
    static auto MigratedState(uint16_t version, const std::string& hex) {
        // The state type is taken from the module's own State member, so the hex is the old form
        // and the result the current one.
        return Decode<decltype(Module::State)>(Migrated(version, {{ModuleKey<Module>, hex}}).at(ModuleKey<Module>));
    }

    ShippedDataHost host{ProjectFolder()};
};

TEST_F(Migration, EachVersionGetsOnlyTheMigrationsAfterIt) {
    for (uint16_t version = 0; version <= 5; ++version) {
        // The first two records depend on the version because their layout does: a save that is
        // already past a migration must hold the newer form. The tutorial value CC FF is 255,
        // which counts as finished; with an unfinished one the fifth migration would empty the
        // document and after.at would throw.
        const HexDocument before = {
            {ModuleKey<EquipmentModule>, version < 1 ? "91 80" : "91 C0"},
            {ModuleKey<SkillpointsModule>, version < 2 ? "91 07" : "91 C0"},
            {ModuleKey<IslandObjectsModule>, "91 81 A1 61 C0"},
            {ModuleKey<TutorialModule>, "91 CC FF"},
        };
        const HexDocument after = Migrated(version, before);
        const auto changed = [&](int32_t key) { return after.at(key) != before.at(key); };
        // For version 3, equipment and skill points must come back byte for byte, while island
        // objects and the tutorial change.
        EXPECT_EQ(changed(ModuleKey<EquipmentModule>), version < 1) << version;
        EXPECT_EQ(changed(ModuleKey<SkillpointsModule>), version < 2) << version;
        EXPECT_EQ(changed(ModuleKey<IslandObjectsModule>), version < 4) << version;
        EXPECT_EQ(changed(ModuleKey<TutorialModule>), version < 5) << version;
    }
    // Version 6 is one more than this code writes, so the save comes from a newer client and is
    // refused.
    EXPECT_THROW(Migrated(6, {}), DeprecatedClientExcepton);
}

TEST_F(Migration, OneMovesWornItemsIntoSlotsAndPassesOverWhatCannotBeWorn) {
    // A map of four worn slots: 0 holds a hat with 0x50 = 80 durability, 1 is nil, 2 has an empty
    // id and 3 an id that does not exist. Only the hat survives, and the other three become empty
    // stacks instead of errors.
    const std::string worn =
        "84 00 93" + Text("armor_hat_copper") + "50 C0 01 C0 02 91 A0 03 91" + Text("no_such_item");
    const std::string fastSlot = "93" + Text("food_meat_fried") + "00 " + Encode(SafeByte(4));
    const auto state = MigratedState<EquipmentModule>(
        0, "94 " + worn + "92" + Text("firearm_handmade_pistol_iron") + "09 " + fastSlot + Text("bag_grass"));

    std::vector<std::string> slots;
    for (const auto& stack : state.Equips->Stacks)
        slots.push_back(stack->IsEmpty() ? ""
                                         : Format("{0} {1} {2} {3}", stack->ItemId(), stack->Count(),
                                                  stack->CollectedCount, stack->Durability()));
    // The slots run on in a fixed order: worn items at 0 to 3, the weapon at 4 with its durability
    // of 9, the fast slot at 5 with its count of 4, and the bag at 6.
    EXPECT_EQ(slots,
              (std::vector<std::string>{"armor_hat_copper 1 1 80", "", "", "", "firearm_handmade_pistol_iron 1 1 9",
                                        "food_meat_fried 4 4 0", "bag_grass 1 1 0"}));
    // The bare hand was stored as a weapon id but is no item to equip, so the weapon slot stays
    // empty.
    EXPECT_TRUE(
        MigratedState<EquipmentModule>(0, "92 80 91" + Text("weapon_hand")).GetEquip(EquipType::weapon)->IsEmpty());
}

TEST_F(Migration, TwoMasksNumbersAndZeroesSuspectSkillPoints) {
    // 0x03E6 is 998 and is kept; 0x03E7 is 999 and drops to 0, as does the largest 32-bit number.
    // The pair 998 and 999 fixes the limit from both sides.
    const std::pair<std::string, int> points[] = {{"91 CD 03 E6", 998}, {"91 CD 03 E7", 0}, {"91 CE FF FF FF FF", 0}};
    for (const auto& [hex, expected] : points)
        EXPECT_EQ(MigratedState<SkillpointsModule>(1, hex).Value.Value(), expected);

    const Energy energy = MigratedState<EnergyModule>(1, "96 2A 64 CE 00 04 93 E0 01 02 03");
    EXPECT_EQ(energy.CurrentEnergy.Value(), 42);
    // Only the first field, 0x2A = 42, changes its form. The five after it must keep their exact
    // bytes.
    EXPECT_TRUE(Encode(energy).ends_with("64 CE 00 04 93 E0 01 02 03"));

    const auto mail =
        MigratedState<MailStorageModule>(1, "91 91 96" + Text("res_wood") + "0A 01 FF C3 C2").MailObjects.at(0);
    EXPECT_EQ(mail->Count.Value(), 10);
    // The count is encoded from the migrated object, since its new form differs from the plain 0A
    // of the input; all other fields are expected literally.
    EXPECT_EQ(Encode(*mail), "96" + Text("res_wood") + Encode(mail->Count) + " 01 FF C3 C2");
}

TEST_F(Migration, FourForgetsIslandObjectsAndTheirStorages) {
    // Four objects, one of them nil. The first has five fields with a 2 in third place; the last
    // two have three fields, with 1 and 9 there.
    const std::string objects = "94 95 07 C3 02 C0 C2 C0 93 08 C3 01 93 09 C3 09";
    const HexDocument after =
        Migrated(3, {{ModuleKey<IslandObjectsModule>,
                      "95 82 A1 61 82 01 92 00 " + objects + " 02 C0 A1 62 C0 81 A1 61 05 A1 61 C0 C3"},
                     {ModuleKey<StoragesModule>, "91 83 01 92 90 00 02 92 90 00 03 92 90 00"}});
    EXPECT_EQ(after.at(ModuleKey<IslandObjectsModule>), "95 80 81 A1 61 05 A1 61 C0 C3");
    // Of storages 1, 2 and 3 only 2 goes, the number in the five-field object. The 1 in a
    // three-field object does not cost storage 1, and the 9, which matches no storage, does no
    // harm.
    EXPECT_EQ(after.at(ModuleKey<StoragesModule>), "91 82 01 92 90 00 03 92 90 00");
}

TEST_F(Migration, FiveEmptiesOnlyASaveWhoseTutorialIsUnfinished) {
    // Step 0x16 = 22 is unfinished, so even the unrelated entry 5 is dropped. With 255 everything
    // stays as it was, and a save with no tutorial entry is not emptied either.
    EXPECT_TRUE(Migrated(4, {{ModuleKey<TutorialModule>, "92 16 80"}, {5, "90"}}).empty());
    const HexDocument finished = {{ModuleKey<TutorialModule>, "92 CC FF 81 09 03"}, {5, "90"}};
    EXPECT_EQ(Migrated(4, finished), finished);
    EXPECT_EQ(Migrated(0, {{5, "90"}}).size(), 1u);
}

TEST_F(Migration, AnOldRecordThatItsVersionNeverWroteIsDamage) {
    const std::pair<int32_t, std::string> entries[] = {
        {ModuleKey<EquipmentModule>, "C0"},
        {ModuleKey<EquipmentModule>, "90"},
        {ModuleKey<EquipmentModule>, "91 81 07 91" + Text("bag_grass")},
        {ModuleKey<EquipmentModule>, "93 80 C0 91" + Text("res_wood")},
        {ModuleKey<MailStorageModule>, "91 91 C0"},
        {ModuleKey<IslandObjectsModule>, "C0"},
    };
    // Each record is tried alone, so one failure cannot hide another. Nil in place of a whole
    // state is an error here, although nil inside a state is accepted elsewhere.
    for (const auto& entry : entries)
        EXPECT_THROW(Migrated(0, {entry}), FormatError) << entry.second;
}

}  // namespace
