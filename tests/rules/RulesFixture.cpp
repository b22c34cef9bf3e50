/*
 * Builds a small game for the rule tests and the helpers that fill and describe it. The
 * constructor loads the definitions, gives the host an icon for each item and then creates the
 * core, and that order matters because the item names come from the definitions. Reload passes the
 * state through its saved bytes into a second core while the same host and clock carry on.
 */
#include "RulesFixture.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/items/ItemsUsingModule.h"
#include "support/TestSupport.h"

namespace ConcreteSharedLogic {

std::string MakeGameData(std::string_view rowsByKind) {
    const auto kinds = nlohmann::ordered_json::parse(rowsByKind);
    auto document = nlohmann::ordered_json::array();
    // The leading dot makes the whole short name match, so "Config" does not pick up "ItemConfig".
    // A kind that matches no type adds nothing to the document.
    for (const auto& [kind, rows] : kinds.items())
        for (const DefinitionType& type : DefinitionTypes())
            if (type.typeName.ends_with("." + kind))
                document.push_back({{"TypeName", type.typeName}, {"Data", rows}});
    return document.dump();
}

std::string Describe(const StackList& stacks) {
    Texts slots;
    for (const StackPtr& stack : stacks)
        slots.push_back(stack->IsEmpty() ? "-" : Format("{0}:{1}", stack->ItemId(), stack->Count()));
    // Only empty slots at the end are dropped. A gap between stacks stays as "-", so the text
    // still shows which slot each stack is in.
    while (!slots.empty() && slots.back() == "-")
        slots.pop_back();
    return Join(slots, " ");
}

RulesTest::RulesTest() {
    Definitions::CalcMaps(
        MakeGameData(Files::ReadText(Testing::ProjectFolder() / "tests/rules/GameData.json").value()));
    for (const std::string& id : Definitions::GetAllGameitemsNames())
        host.resources["Atlasses/GameItems/" + id + "_icon"] = "";
    core = ConcreteSLCreater::CreateNewSharedLogic();
}

void RulesTest::Reload(int64_t closedForMs) {
    // The bytes are refreshed before they are copied, and the clock moves before the new core is
    // created, so loading already sees the later time.
    core->UpdateSerializedState();
    const Bytes save = core->SerializedState();
    host.Advance(closedForMs);
    core = ConcreteSLCreater::CreateNewSharedLogic(save);
}

int RulesTest::Chest(const std::vector<std::pair<std::string, int>>& stacks, int capacity) {
    const int id = Storages().RegisterStorage(capacity);
    int slot = 0;
    for (const auto& [item, count] : stacks) {
        if (count > 0) {
            const auto* wearing = Definitions::Get<IDurabityble>(item);
            Storages().GetById(id)->SetAt(slot, item, count, 0, wearing ? wearing->GetDurability() : 0);
        }
        // Counts up for skipped entries too, so a count of 0 leaves a gap: with ore 1, ore 0 and
        // axe 1, the axe lands in slot 2.
        ++slot;
    }
    return id;
}

void RulesTest::Wear(std::string_view item) {
    Inventory().Add(item, 1);
    Get<ItemsUsingModule>().UseItem(0, Inventory().GetIndexOf(item));
}

}  // namespace ConcreteSharedLogic
