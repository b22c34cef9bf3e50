#pragma once

#include "rules/definitions/GameItem.h"

namespace ConcreteSharedLogic {

/// One level of one kind of building piece.
struct BuildItem final : Localizable {
    ConcreteSharedLogic::BuildType BuildType = ConcreteSharedLogic::BuildType::None;
    int Level = 0;
    ItemCountMap Resources;  ///< what building or upgrading to this level costs

    Picture LoadIcon() const;
    std::vector<Field> Fields() override;
};

/// An island of the world map. Its `Id` names it on the map, its `SceneName` once the player is ashore.
struct Island final : Localizable {
    std::vector<std::string> Resources;  ///< shown on the trip panel
    ItemCountMap Requirements;           ///< taken by a trip to it
    int Difficult = 0;
    std::string SceneName;
    std::string Region;
    bool Enabled = false;
    std::string IslandImage;
    ConcreteSharedLogic::IslandType IslandType = ConcreteSharedLogic::IslandType::RegularIsland;

    Island Copy() const { return *this; }
    Picture LoadIslandSprite() const { return LoadIslandSprite(IslandImage); }
    static Picture LoadIslandSprite(std::string_view spriteName);
    std::vector<Field> Fields() override;
};

/// A broken structure that a trade repairs.
struct PreBuilds final : Localizable {
    std::string DropID;     ///< rolled once for the items that the repair asks for
    std::string ProductID;  ///< the furniture it is
    std::string Icon;

    Picture GetSprite() const { return GameItem::LoadIcon(Icon); }
    std::vector<Field> Fields() override;
};

struct QuestConfig final : Localizable {
    bool FromStart = false;  ///< only what happens after the quest was taken counts
    std::string QuestIconName;
    ItemCountMap QuestRewardItem;
    int QuestRewardExp = 0;
    int QuestRewardMoney = 0;
    bool AutoReward = false;
    std::vector<std::string> QuestDialogueStart;
    std::vector<std::string> QuestDialogueEnd;

    std::vector<Field> Fields() override;
};

/// What an island map can place.
struct IIslandSpawnable {
    virtual ~IIslandSpawnable() = default;
    virtual const std::string& GetId() const = 0;
    /// The full resource path of its object template.
    virtual const std::string& GetTemplateName() const = 0;

    /// The row behind this interface, null when it is of another kind.
    template <typename T>
    const T* AsKind() const {
        return dynamic_cast<const T*>(this);
    }
};

/// A creature.
struct MobsDef final : Localizable, IIslandSpawnable {
    float HP = 0;
    float DMG = 0;
    float AttackSpd = 0;
    float MoveSpeedKoeff = 0;
    float WalkSpeedKoeff = 0;
    int exp = 0;
    std::vector<std::string> DropId;  ///< not rolled: the island map names a creature's loot
    std::string TemplateName;
    int Slots = 0;  ///< of its body

    const std::string& GetId() const override { return Id; }
    const std::string& GetTemplateName() const override { return TemplateName; }
    std::vector<Field> Fields() override;
};

struct IslandChests final : Definition, IIslandSpawnable {
    std::string Id;
    std::string DropTableID;
    std::string TemplateName;
    float InteractionTime = 0;  ///< seconds that opening takes
    VisualEffects VFX = VisualEffects::Norarity;
    int Slots = 0;
    bool DropToMailStorage = false;
    bool IsSingleUse = false;

    const std::string& GetId() const override { return Id; }
    const std::string& GetTemplateName() const override { return TemplateName; }
    std::vector<Field> Fields() override;
};

/// Something to harvest: a tree, a rock, a bush.
struct IslandTemplates final : Definition, IIslandSpawnable {
    std::string Id;
    std::string DropId;
    std::string TemplateName;
    int ChopCount = 0;
    int ExpForChop = 0;
    int DurabilityCost = 0;  ///< what each hit takes off the tool

    const std::string& GetId() const override { return Id; }
    const std::string& GetTemplateName() const override { return TemplateName; }
    std::vector<Field> Fields() override;
};

}  // namespace ConcreteSharedLogic
