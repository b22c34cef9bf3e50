/*
 * Finds the pictures of items, compares rarities and lists the members of item kinds that are
 * fields. A list starts with its base's fields and adds its own, and the JSON code reads and
 * writes a row through it. A member that is not listed is neither read nor written.
 */
#include "rules/definitions/GameItem.h"

#include <set>

#include "base/Global.h"
#include "base/Log.h"
#include "core/Host.h"
#include "rules/definitions/FieldList.h"

namespace ConcreteSharedLogic {

namespace {

/// The paths of the pictures that were asked for and are not there, each logged the first time.
Toolkit::Global<std::set<std::string, std::less<>>> absent;

// Folder and name are joined as they are, so the folder must end in a slash.
Picture FindPicture(std::string_view folder, std::string_view name) {
    std::string path = std::string(folder).append(name);
    if (SharedLogic::Host().HasPicture(path))
        return path;
    // The insert succeeds only for a path not yet in the set, which limits the log to one line for
    // each picture.
    if (absent->insert(std::move(path)).second)
        Toolkit::Log::Error("sprite with name {0} is null", name);
    return {};
}

}  // namespace

// The id "wood" asks for "Atlasses/GameItems/wood_icon".
Picture GameItem::LoadIcon() const {
    return LoadIcon(Id + "_icon");
}

Picture GameItem::LoadIcon(std::string_view name) {
    return FindPicture("Atlasses/GameItems/", name);
}

Picture GameItem::LoadShopSprite(std::string_view name) {
    return FindPicture("Atlasses/ShopIcons/", name);
}

Picture GameItem::LoadRarityIcon() const {
    switch (Rarity) {
    case RarityType::uncommon: return LoadIcon("slot-frame-green");
    case RarityType::rare: return LoadIcon("slot-frame-blue");
    case RarityType::mythical: return LoadIcon("slot-frame-purple");
    // Takes norarity and also a number without a name, which an enumeration field accepts.
    default: return {};
    }
}

int GameItem::RarityComparer(const GameItem& itemX, const GameItem& itemY, int sortOrder) {
    if (itemX.Rarity == itemY.Rarity)
        return 0;
    // With a sortOrder of -1 the higher rarity gives -1 and so comes first. Swapping the two items
    // flips the sign, as a sort needs.
    return itemX.Rarity > itemY.Rarity ? sortOrder : -sortOrder;
}

std::vector<Field> Localizable::Fields() {
    // Points into this very object, so the list must not outlive the row.
    return {{"Id", &Id}};
}

std::vector<Field> GameItem::Fields() {
    return Extend(Localizable::Fields(), {{"Rarity", FieldOfEnum(Rarity)}, {"StackSize", &StackSize}});
}

std::vector<Field> ResourceGameItem::Fields() {
    return Extend(GameItem::Fields(), {{"BaseFuelTime", &BaseFuelTime}});
}

std::vector<Field> ToolsGameItem::Fields() {
    // The names must match the document's members letter for letter. One that is absent there
    // leaves the initial value from the struct, such as ToolTypes::hand.
    return Extend(GameItem::Fields(), {{"TemplateName", &TemplateName},
                                       {"Damage", &Damage},
                                       {"CritMultiplier", &CritMultiplier},
                                       {"Ats", &Ats},
                                       {"Durability", &Durability},
                                       {"Tier", &Tier},
                                       {"ToolType", FieldOfEnum(ToolType)},
                                       {"Range", &Range},
                                       {"CrosshairType", FieldOfEnum(CrosshairType)}});
}

std::vector<Field> ArmorDef::Fields() {
    return Extend(
        GameItem::Fields(),
        {{"Type", FieldOfEnum(Type)}, {"Armor", &Armor}, {"Durability", &Durability}, {"MoveSpeed", &MoveSpeed}});
}

std::vector<Field> BagDef::Fields() {
    return Extend(GameItem::Fields(), {{"Capacity", &Capacity}});
}

std::vector<Field> Consumables::Fields() {
    return Extend(GameItem::Fields(), {{"Hunger", &Hunger}, {"Thirst", &Thirst}, {"Health", &Health}});
}

std::vector<Field> FurnituresItems::Fields() {
    return Extend(GameItem::Fields(),
                  {{"Type", FieldOfEnum(Type)}, {"Floor", &Floor}, {"Slots", &Slots}, {"BurningSpeed", &BurningSpeed}});
}

}  // namespace ConcreteSharedLogic
