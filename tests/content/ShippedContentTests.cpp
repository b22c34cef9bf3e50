// What the shipped data and language tables name must be made by the game's content.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"
#include "play/driver/PlayDriver.h"
#include "player/objects/InteractableIslandObject.h"
#include "rules/definitions/Definitions.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "support/TestSupport.h"
#include "worldmap/environment/LodMerging.h"
#include "worldmap/regions/AreaIsland.h"

namespace Testing {
namespace {

// Instantiates nothing itself: it only asks whether each path or scene named by a definition is
// registered, and reports the definition that names a missing one.
TEST(ShippedContent, EveryTemplateAndSceneThatTheDataNamesIsMade) {
    PlayDriver game;
    game.Start();  // held tools are made once the rules are ready
    const auto expectTemplate = [](const std::string& path, const std::string& owner) {
        EXPECT_TRUE(Templates::Find(path)) << owner << " names " << path;
    };
    // A tool without a template name is allowed and passed over; the other tables below get no
    // such exception.
    for (const auto* tool : Definitions::GetAll<ToolsGameItem>())
        if (!tool->TemplateName.empty())
            expectTemplate(tool->LoadTemplate(), tool->Id);
    for (const auto* mob : Definitions::GetAll<MobsDef>())
        expectTemplate(mob->GetTemplateName(), mob->Id);
    for (const auto* chest : Definitions::GetAll<IslandChests>())
        expectTemplate(chest->GetTemplateName(), chest->Id);
    for (const auto* spawnable : Definitions::GetAll<IslandTemplates>())
        expectTemplate(spawnable->GetTemplateName(), spawnable->Id);
    for (const auto* island : Definitions::GetAll<Island>()) {
        if (island->SceneName != Core::AreaIsland::NoScene) {  // the lighthouse is never landed on
            EXPECT_TRUE(Scenes::Has(island->SceneName)) << island->Id << " names " << island->SceneName;
        }
    }
    // A row here links two others: its island name must be a known scene and its enemy name the id
    // of a row in the mob table.
    for (const auto* hunter : Definitions::GetAll<AggroMobs>()) {
        EXPECT_TRUE(Scenes::Has(hunter->IslandName)) << hunter->EnemyName;
        EXPECT_TRUE(Definitions::Get<MobsDef>([&](const MobsDef& mob) { return mob.Id == hunter->EnemyName; }))
            << hunter->EnemyName;
    }
}

// Follows each listed name from the list to its template and on to a live screen, so that a name
// nobody implements fails here and not when a player opens it.
TEST(ShippedContent, EveryScreenNameIsAScreenThatTheContentMakes) {
    PlayDriver game;
    game.Start();
    Core::SimpleUI& screens = *Core::SimpleUI::Instance();
    std::set<std::string_view> seen;
    for (const std::string_view name : Core::ScreenNames.All()) {
        // insert reports false for a name already in the set, which is how a duplicate is caught.
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        EXPECT_TRUE(Templates::Find("UI/" + std::string(name))) << "no template makes the screen " << name;
        EXPECT_NO_THROW(screens.Preload(name)) << name;
        // Looked up after Preload, which must leave the screen where Find can reach it by the same
        // name.
        EXPECT_TRUE(screens.Find(name)) << name;
    }
}

TEST(ShippedContent, EveryIslandObjectDrawsEachOfItsLevelsWithOneMesh) {
    PlayDriver game;
    game.Start();
    int objects = 0;
    // Goes through every level-of-detail group there is and keeps those on or beneath an island
    // object, so newly added objects are covered without being listed here.
    for (const LodGroup* group : LodGroup::All()) {
        if (!group->Object().GetInParents<Core::InteractableIslandObject>())
            continue;
        ++objects;
        EXPECT_TRUE(group->Object().Get<Core::LodOptimizer>()) << group->Object().Name() << " has no LodOptimizer";
        // The bound is one renderer for each level; an empty level passes as well.
        for (const LodLevel& level : group->Levels())
            EXPECT_LE(level.renderers.size(), 1u) << group->Object().Name();
    }
    // Keeps the test from passing because the loop found nothing to check: 20 objects fail and 21
    // pass.
    EXPECT_GT(objects, 20);
}

TEST(ShippedContent, EveryLetterOfEveryLanguageHasAGlyphInEveryFace) {
    // The loop variable is a std::string and not a character pointer, because the file name is
    // formed by adding to it.
    for (const std::string language : {"en", "es", "pt", "ru"}) {
        const auto table = nlohmann::json::parse(
            *Toolkit::Files::ReadText(ProjectFolder() / "resources/Localization" / (language + ".json")));
        // A set, so a letter that occurs in many texts is looked up once for each face.
        std::set<char32_t> letters;
        // Only the texts are decoded, not their keys. They are split into whole code points, so a
        // Cyrillic letter counts as one, and the space and the control characters before it are
        // left out.
        for (const auto& [key, text] : table.items())
            for (const char32_t letter : Toolkit::Utf8::Decode(text.get<std::string>()))
                if (letter > ' ')
                    letters.insert(letter);
        // Every face must cover the full set by itself, because a text may be shown in any of the
        // three; the message gives the code point in hexadecimal.
        for (const FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Title})
            for (const char32_t letter : letters)
                EXPECT_TRUE(Font::HasCharacter(face, letter))
                    << language << ": U+" << std::hex << static_cast<uint32_t>(letter) << " in face "
                    << static_cast<int>(face);
    }
}

}  // namespace
}  // namespace Testing
