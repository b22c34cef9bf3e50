// Whatever the game data names must be among the shipped resources.

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "exporter/ShippedData.h"
#include "rules/islands/IslandObjectsInteractionResolver.h"
#include "support/TestSupport.h"
#include "tools/exporter/Validators.h"

namespace Testing {
namespace {

// Collects the names that the data uses into sets, so that each is looked up once however many
// rows share it. The definitions are ready by then, because the base class loads them in its
// constructor.
class NamedResources : public ShippedData {
protected:
    static Ids TextKeys() {
        Ids keys;
        const auto add = [&](const std::vector<std::string>& more) { keys.insert(more.begin(), more.end()); };
        add(Definitions::GetAllLocalizeKeys());
        // These keys are constants in the rules and appear in no data row, so they have to be
        // listed by hand.
        for (const std::string_view note :
             {IslandObjectsInteractionResolver::AddedFormatKey, IslandObjectsInteractionResolver::NotAddedFormatKey,
              IslandObjectsInteractionResolver::MailedFormatKey})
            add({std::string(note)});
        // A chest's id is itself the key of its text.
        for (const auto* chest : All<IslandChests>())
            add({chest->Id});
        for (const auto* trade : All<TradeConfig>())
            add({trade->Description});
        for (const auto* task : All<QuestConditionsConfig>())
            add({task->ConditionInfo, task->ConditionHelpInfo});
        for (const auto* quest : All<QuestConfig>()) {
            add(quest->QuestDialogueStart);
            add(quest->QuestDialogueEnd);
        }
        for (const auto* entry : All<ShopResource>()) {
            add({entry->id + "_nameKey", entry->id + "_descriptionKey"});
            // The order of the branches matters: a pack sold for Gold or BlackMark needs the
            // counter text and not the masterpack one. Packs of the Experience type need neither.
            if (entry->ShopType == "Gold" || entry->ShopType == "BlackMark")
                add({entry->id + "_counterKey"});
            else if (entry->IsPack && entry->ShopType != "Experience")
                add({entry->id + "_masterpackDescriptionKey"});
        }
        return keys;
    }

    const std::filesystem::path _resources = ProjectFolder() / "resources";
};

TEST_F(NamedResources, EveryTextExistsInEveryLanguage) {
    for (const std::string language : {"en", "es", "pt", "ru"}) {
        const auto table =
            nlohmann::json::parse(*Toolkit::Files::ReadText(_resources / "Localization" / (language + ".json")));
        // A key that is missing is reported once for each language that lacks it.
        for (const std::string& key : TextKeys())
            EXPECT_TRUE(table.contains(key)) << language << " " << key;
        // This runs over the whole table, so texts that no data row names are validated too. An
        // entry that is not a string throws and ends the test.
        for (const auto& [key, text] : table.items())
            EXPECT_TRUE(ExportLib::LocalizationValidator().IsValid(text.get<std::string>())) << language << " " << key;
    }
}

TEST_F(NamedResources, EveryPictureExists) {
    Ids pictures;
    // Names are kept without their extension, which is added once when the files are looked up.
    const auto addIcon = [&](const std::string& name) { pictures.insert("Atlasses/GameItems/" + name); };
    for (const std::string& id : Definitions::GetAllGameitemsNames())
        addIcon(id + "_icon");
    // Pieces have no icon field. The name is put together from type and level, so a piece of level
    // 2 needs a picture ending in "_2_icon", and pieces that share type and level share it.
    for (const auto* piece : All<BuildItem>())
        addIcon(Toolkit::Format("{0}_{1}_icon", Toolkit::NameOf(piece->BuildType), piece->Level));
    for (const auto* broken : All<PreBuilds>())
        addIcon(broken->Icon);
    for (const auto* quest : All<QuestConfig>())
        addIcon(quest->QuestIconName);
    for (const auto* task : All<QuestConditionsConfig>())
        addIcon(task->IconId);
    for (const auto* entry : All<ShopResource>()) {
        if (entry->IsPack)
            pictures.insert("Atlasses/ShopIcons/" + entry->ImageName);
        // "None" is the data's word for no offer, so it asks for no ribbon.
        if (entry->SpecialOffer != "None")
            pictures.insert("Atlasses/ShopIcons/" + entry->SpecialOffer + "_ribbon");
    }
    for (const auto* offer : All<SpecialOfferConfig>())
        pictures.insert({"Atlasses/ShopIcons/" + offer->IconName, "ILLUSTRATIONS/" + offer->IllustrationName});
    for (const auto* island : All<Island>()) {
        pictures.insert("ILLUSTRATIONS/" + island->IslandImage);
        for (const std::string& resource : island->Resources)
            pictures.insert("Atlasses/minimapAtlas/" + resource);
    }

    // Expectations, unlike assertions, let the loop go on, so one run lists all the missing
    // pictures.
    for (const std::string& picture : pictures)
        EXPECT_TRUE(exists(_resources / (picture + ".png"))) << picture;
}

}  // namespace
}  // namespace Testing
