/*
 * Gives the JSON code the field lists of further kinds of row and forms the picture paths of build
 * items and islands. A list either extends that of Localizable, which brings Id, or names Id
 * itself.
 */
#include "rules/definitions/NamedDefinitions.h"

#include "rules/definitions/FieldList.h"

namespace ConcreteSharedLogic {

Picture BuildItem::LoadIcon() const {
    // Level 2 of a type named "wall" asks for "wall_2_icon" in the item folder. Without the
    // qualifier the call would find this method, which takes no name.
    return GameItem::LoadIcon(Toolkit::NameOf(BuildType) + "_" + std::to_string(Level) + "_icon");
}

Picture Island::LoadIslandSprite(std::string_view spriteName) {
    // Only joins the path. Unlike an item's icon it is not looked up, so an absent picture still
    // gives a path.
    return std::string("ILLUSTRATIONS/").append(spriteName);
}

std::vector<Field> BuildItem::Fields() {
    // Starts from Localizable's fields, not GameItem's, so a Rarity or StackSize in the document
    // is passed over.
    return Extend(Localizable::Fields(),
                  {{"BuildType", FieldOfEnum(BuildType)}, {"Level", &Level}, {"Resources", &Resources}});
}

std::vector<Field> Island::Fields() {
    return Extend(Localizable::Fields(), {{"Resources", &Resources},
                                          {"Requirements", &Requirements},
                                          {"Difficult", &Difficult},
                                          {"SceneName", &SceneName},
                                          {"Region", &Region},
                                          {"Enabled", &Enabled},
                                          {"IslandImage", &IslandImage},
                                          {"IslandType", FieldOfEnum(IslandType)}});
}

std::vector<Field> PreBuilds::Fields() {
    return Extend(Localizable::Fields(), {{"DropID", &DropID}, {"ProductID", &ProductID}, {"Icon", &Icon}});
}

std::vector<Field> QuestConfig::Fields() {
    // The JSON code does not look at newIfEmpty: an absent or null QuestRewardItem keeps its
    // initial value.
    return Extend(Localizable::Fields(), {{"FromStart", &FromStart},
                                          {"QuestIconName", &QuestIconName},
                                          {.name = "QuestRewardItem", .value = &QuestRewardItem, .newIfEmpty = true},
                                          {"QuestRewardExp", &QuestRewardExp},
                                          {"QuestRewardMoney", &QuestRewardMoney},
                                          {"AutoReward", &AutoReward},
                                          {"QuestDialogueStart", &QuestDialogueStart},
                                          {"QuestDialogueEnd", &QuestDialogueEnd}});
}

std::vector<Field> MobsDef::Fields() {
    // Spelling counts: it is DropId here but DropID in PreBuilds. A name that the document lacks
    // raises nothing, so a slip shows only as a value that stays at its initial one.
    return Extend(Localizable::Fields(), {{"HP", &HP},
                                          {"DMG", &DMG},
                                          {"AttackSpd", &AttackSpd},
                                          {"MoveSpeedKoeff", &MoveSpeedKoeff},
                                          {"WalkSpeedKoeff", &WalkSpeedKoeff},
                                          {"exp", &exp},
                                          {"DropId", &DropId},
                                          {"TemplateName", &TemplateName},
                                          {"Slots", &Slots}});
}

std::vector<Field> IslandChests::Fields() {
    // defaultIfEmpty plays no part in reading JSON, where an absent DropToMailStorage keeps the
    // member's initial value.
    return {{"Id", &Id},
            {"DropTableID", &DropTableID},
            {"TemplateName", &TemplateName},
            {"InteractionTime", &InteractionTime},
            {"VFX", FieldOfEnum(VFX)},
            {"Slots", &Slots},
            {.name = "DropToMailStorage", .value = &DropToMailStorage, .defaultIfEmpty = 0.0f},
            {.name = "IsSingleUse", .value = &IsSingleUse, .defaultIfEmpty = 0.0f}};
}

std::vector<Field> IslandTemplates::Fields() {
    // WriteDefinition writes the members in this order, as an ordered_json object keeps the order
    // of insertion.
    return {{"Id", &Id},
            {"DropId", &DropId},
            {"TemplateName", &TemplateName},
            {"ChopCount", &ChopCount},
            {"ExpForChop", &ExpForChop},
            {"DurabilityCost", &DurabilityCost}};
}

}  // namespace ConcreteSharedLogic
