#pragma once

#include "rules/definitions/Definition.h"
#include "rules/definitions/DefinitionEnums.h"

namespace ConcreteSharedLogic {

/// The resource path of the template of a tool in someone's hands.
inline std::string ToolTemplate(std::string_view name) {
    return "Tools/" + std::string(name);
}

/// A picture as the rules know it: its resource path, which the screens turn into a sprite. Empty means none.
using Picture = std::string;

/// A row with an id, from which the keys of its name and description are formed.
struct Localizable : Definition {
    std::string Id;

    std::string GetNameKey() const { return Id + "_key"; }
    std::string GetDescriptionKey() const { return Id + "_description"; }
    std::vector<Field> Fields() override;
};

/// An item that wears out. Its stacks hold one unit and keep a durability.
struct IDurabityble {
    virtual ~IDurabityble() = default;
    /// The durability of a new one.
    virtual int GetDurability() const = 0;
};

/// Marks the kinds that the player uses from the inventory.
struct IUsable {
    virtual ~IUsable() = default;
};

/// Anything that can lie in a slot. The kinds below are final, so `As<Kind>()` is an exact test.
struct GameItem : Localizable {
    RarityType Rarity = RarityType::norarity;
    int StackSize = 0;

    virtual Picture LoadIcon() const;
    /// The slot frame of this item's rarity; none for a common item.
    Picture LoadRarityIcon() const;

    /// A name that the folder lacks gives none, and is logged as an error the first time it is asked for.
    static Picture LoadIcon(std::string_view name);
    static Picture LoadShopSprite(std::string_view name);

    /// -1, 0 or 1. `sortOrder` is 1 for an ascending list and -1 for a descending one.
    static int RarityComparer(const GameItem& itemX, const GameItem& itemY, int sortOrder);

    std::vector<Field> Fields() override;
};

struct ResourceGameItem final : GameItem {
    int BaseFuelTime = 0;  ///< seconds it burns for; 0 is no fuel

    std::vector<Field> Fields() override;
};

/// A tool or a weapon.
struct ToolsGameItem final : GameItem, IDurabityble, IUsable {
    std::string TemplateName;
    float Damage = 0;
    float CritMultiplier = 0;
    float Ats = 0;  ///< seconds an attack takes
    int Durability = 0;
    int Tier = 0;
    ToolTypes ToolType = ToolTypes::hand;
    float Range = 0;  ///< metres
    ConcreteSharedLogic::CrosshairType CrosshairType = ConcreteSharedLogic::CrosshairType::Melee;

    int GetDurability() const override { return Durability; }
    /// The resource path of the object that the player holds.
    std::string LoadTemplate() const { return ToolTemplate(TemplateName); }
    std::vector<Field> Fields() override;
};

struct ArmorDef final : GameItem, IDurabityble {
    EquipType Type = EquipType::helm;
    int Armor = 0;
    int Durability = 0;
    int MoveSpeed = 0;

    int GetDurability() const override { return Durability; }
    std::vector<Field> Fields() override;
};

struct BagDef final : GameItem {
    int Capacity = 0;  ///< slots added to the pockets

    std::vector<Field> Fields() override;
};

/// Food and drink.
struct Consumables final : GameItem, IUsable {
    int Hunger = 0;
    int Thirst = 0;
    int Health = 0;

    std::vector<Field> Fields() override;
};

struct CoinsDef final : GameItem {};
struct BlackMarkDef final : GameItem {};
struct LootBoxItem final : GameItem {};
struct QuestItemDef final : GameItem {};

struct FurnituresItems final : GameItem {
    FurnitureType Type = FurnitureType::box;
    int Floor = 0;           ///< the least level of the floor it may stand on
    int Slots = 0;           ///< of a box
    float BurningSpeed = 0;  ///< multiplies the burning time of an oven's fuel

    std::vector<Field> Fields() override;
};

}  // namespace ConcreteSharedLogic
