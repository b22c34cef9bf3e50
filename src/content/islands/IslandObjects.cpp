/*
 * Registers the templates of what can be harvested, picked up or opened on an island. Two tables
 * describe the harvestables and pick-ups, and a build function for each family turns a row into
 * colliders, sounds, a minimap marker and an interaction on the root object. Models hang below the
 * root, and a harvestable's is chosen only when its LookByPlace component is created. Chests
 * differ only in their model, whose lid a routine swings open once the box has been used.
 */
#include "content/islands/Islands.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "player/effects/Effects.h"
#include "player/interactions/BoxInteraction.h"
#include "player/interactions/ChopInteraction.h"
#include "player/objects/InteractableIslandObject.h"
#include "player/objects/IslandBox.h"
#include "player/objects/TreeBreaker.h"
#include "player/sound/ObjectSounds.h"
#include "shell/Layers.h"
#include "shell/minimap/MiniMap.h"
#include "worldmap/environment/LodMerging.h"

namespace Content {

namespace {

/// A harvestable's or pick-up's model, whose parts of each level are merged into one mesh when it is made.
SceneObject& AddObjectModel(SceneObject& root, const std::string& path) {
    SceneObject& model = AddModel(root, path);
    model.Add<LodOptimizer>();
    return model;
}

/// Gives its object one of several models, in a size of its own. The place decides, so it is the same at every visit.
class LookByPlace : public Component {
public:
    LookByPlace(std::string id, int looks, float sizeSpread) : _id(std::move(id)), _looks(looks), _spread(sizeSpread) {}

protected:
    void OnCreate() override {
        // The place is read once, here, so the object must already stand where it belongs when
        // this component is created.
        const Vec3 place = Object().Position();
        // Whole centimetres of x, wrapped at 1000, pick the look, and models are numbered from 1.
        // With three looks, x = 12.34 gives 1234, wraps to 234, leaves 0 and so takes model 1.
        const int look = RoundToInt(Repeat(place.x * 100, 1000)) % _looks + 1;
        // The wrapped value runs from 0 to 2, so the size stays within the spread on either side
        // of 1. With a spread of 0.16, z = 0.5 gives 3.5, wraps to 1.5 and makes the size 1.08.
        const float size = 1 + _spread * (Repeat(place.z * 7, 2) - 1);
        AddObjectModel(Object(), Format("Models/Nature/{0}_{1}", _id, look)).SetLocalScale(Vec3(size));
    }

private:
    std::string _id;
    int _looks;
    float _spread;
};

/// Swings a chest's lid open when it is first opened, and leaves it so.
class ChestLid : public Component {
public:
    // BuildChest fills in both references after adding the component; nothing reads them before
    // Swing runs.
    Ref<BoxInteraction> _box;
    Ref<SceneObject> _lid;

protected:
    void OnStart() override { StartRoutine(Swing()); }

private:
    static constexpr float OpenAngle = -100;
    static constexpr float SwingTime = 0.35f;

    Routine Swing() {
        // A chest that is open already when this starts skips the wait, the sound and the swing,
        // and goes straight to the open pose.
        if (!_box->AlreadyInteracted()) {
            while (!_box->AlreadyInteracted())
                co_await NextFrame{};
            Audio::PlayAt("Chest_Open", Object().Position());
            for (float time = 0; time < SwingTime; time += Time::DeltaTime()) {
                // The sine makes the lid start fast and slow down towards the end: halfway
                // through, after 0.175 seconds, it has turned about 71 of the 100 degrees.
                _lid->SetLocalEulerAngles({OpenAngle * std::sin(time / SwingTime * Pi / 2), 0, 0});
                co_await NextFrame{};
            }
        }
        // The loop ends on the first frame at or past SwingTime, with the last pose still short of
        // the full angle, so the final pose is set outright.
        _lid->SetLocalEulerAngles({OpenAngle, 0, 0});
    }
};

/// What the harvestables of one material have in common.
struct Substance {
    ToolTypes tool;
    IconInteractionType icon;
    // Empty for a material that throws no chips, in which case BuildHarvestable adds no
    // ImpactEffect.
    std::optional<EffectType> chips;
    const char* hitSound;
    const char* endSound;
};

constexpr Substance Wood{ToolTypes::tool_axe, IconInteractionType::TreeChop, EffectType::TreeHit, "Chop", "Tree_Fall"};
constexpr Substance Stone{ToolTypes::tool_pickaxe, IconInteractionType::StoneChop, EffectType::StoneHit, "Mine",
                          "Rock_Break"};
constexpr Substance Water{ToolTypes::tool_fishing, IconInteractionType::Default, std::nullopt, "Splash", ""};

// The id names both the template, "Harvest/<id>", and the models, "Models/Nature/<id>_<look>".
struct Harvestable {
    const char* id;
    const char* marker;  ///< on the minimap
    Substance substance;
    int tier;
    // Models must exist for every number from 1 up to this. It is also a divisor in LookByPlace,
    // so it must not be 0.
    int looks;
    float radius;  ///< of its collider, metres
    float height;
};

// A pick-up has one model, named by its id with no number after it, and always in the same size.
struct Pickup {
    const char* id;
    const char* marker;
    float height;  ///< of what the crosshair finds: ample, for they are small and aimed at with a thumb
};

// clang-format off
constexpr Harvestable Harvestables[] = {
    {"tree_palm",      "tree",     Wood,  1, 3, 0.38f, 4.0f},
    {"tree_broadleaf", "tree",     Wood,  1, 2, 0.42f, 4.0f},
    {"tree_ironwood",  "ironwood", Wood,  2, 1, 0.52f, 4.5f},
    {"wreck_timbers",  "tree",     Wood,  1, 1, 1.00f, 1.4f},
    {"rock_stone",     "stone",    Stone, 1, 2, 1.00f, 1.5f},
    {"vein_copper",    "copper",   Stone, 1, 1, 1.00f, 1.5f},
    {"vein_coal",      "coal",     Stone, 2, 1, 1.00f, 1.5f},
    {"vein_iron",      "iron",     Stone, 2, 1, 1.00f, 1.5f},
    {"vein_sulfur",    "sulfur",   Stone, 3, 1, 1.00f, 1.5f},
    {"tide_pool",      "fish",     Water, 1, 1, 1.05f, 0.8f},
};

constexpr Pickup Pickups[] = {
    {"pickup_wood",    "pickup", 0.7f},
    {"pickup_stone",   "pickup", 0.7f},
    {"pickup_grass",   "plant",  1.3f},
    {"pickup_berries", "food",   1.1f},
    {"pickup_coconut", "food",   0.7f},
    {"pickup_herb",    "plant",  0.9f},
    {"pickup_corn",    "food",   1.8f},
    {"pickup_scrap",   "scrap",  0.7f},
    {"pickup_clam",    "pearl",  0.8f},
};
// clang-format on

/// These play on after their object has gone.
SoundData Sound(SoundType type, const char* group) {
    return {.Type = type, .Name = group, .PlayOnTransform = false};
}

void BuildHarvestable(SceneObject& root, const Harvestable& kind) {
    // Height tells trees from the rest, not the substance: wreck_timbers is Wood but only 1.4
    // high, so it gets the smaller size spread and is aimed at in its middle.
    const bool isTree = kind.height > 3;
    root.SetLayer(Layers::Harvest);
    root.Add<LookByPlace>(kind.id, kind.looks, isTree ? 0.16f : 0.07f);
    // The lower cap is sunk, so that it stands as wide as it is on the ground.
    const float sunk = kind.radius + 0.3f;
    // The capsule reaches from "sunk" below the ground up to the height. For tree_palm, sunk is
    // 0.68, the length 4.68 and the centre 1.66, which spans -0.68 to 4.
    root.Add<CapsuleCollider>(kind.radius, kind.height + sunk, Vec3(0, (kind.height - sunk) / 2, 0));
    root.Add<InteractableIslandObject>();
    root.Add<TreeBreaker>();
    MiniMapReceiver::AddTo(root, kind.marker, 18);
    root.Add<IslandObjectSoundController>()._soundDatas = {Sound(SoundType::Extract, kind.substance.hitSound),
                                                           Sound(SoundType::Death, kind.substance.endSound)};
    if (kind.substance.chips)
        root.Add<ImpactEffect>(*kind.substance.chips);

    auto& chop = root.Add<ChopInteraction>();
    chop._currentIconInteraction = kind.substance.icon;
    chop.ToolType = kind.substance.tool;
    chop.MinToolTier = kind.tier;
    // On trees the aim point is fixed at 1.3, well below the middle of a trunk 4 or more high; a
    // rock 1.5 high is aimed at 0.75 up.
    chop.LookAtTarget = root.AddChild("Aim", {0, isTree ? 1.3f : kind.height / 2, 0});
    chop.ChopDistance = 2.0f;
    // Fishing asks for one particular tool by its id, besides the type and tier set above.
    if (kind.substance.tool == ToolTypes::tool_fishing) {
        chop.IsConreteTool = true;
        chop.RequiredTool = "tool_fishing_spear";
    }
}

void BuildPickup(SceneObject& root, const Pickup& kind) {
    root.SetLayer(Layers::Pickup);
    AddObjectModel(root, Format("Models/Nature/{0}", kind.id));
    MiniMapReceiver::AddTo(root, kind.marker, 14);
    // Raising the centre by half the height rests the box on the object's origin.
    root.Add<BoxCollider>(Vec3(1.2f, kind.height, 1.2f), Vec3(0, kind.height / 2, 0));
    root.Add<InteractableIslandObject>();
    root.Add<PickupInteraction>();
    root.Add<IslandObjectSoundController>()._soundDatas = {Sound(SoundType::Extract, "PickUp")};
}

void BuildChest(SceneObject& root, const std::string& look) {
    root.SetLayer(Layers::Container);
    SceneObject& model = AddModel(root, "Models/Chests/" + look);
    root.Add<BoxCollider>(Vec3(1.1f, 0.95f, 0.9f), Vec3(0, 0.47f, 0));
    root.Add<IslandBox>();
    AddChestGlow(root);
    MiniMapReceiver::AddTo(root, "chest");

    auto& lid = root.Add<ChestLid>();
    lid._box = root.Add<BoxInteraction>();
    // Each chest model needs a child of this name, for that is what ChestLid turns.
    lid._lid = model.FindChild("Lid");
}

}  // namespace

void RegisterIslandObjects() {
    // The tables have static storage, so the builders may hold their rows by reference. The
    // chest's look below is a loop variable and has to be captured by value.
    for (const Harvestable& kind : Harvestables)
        Templates::Register(std::string("Harvest/") + kind.id,
                            [&kind](SceneObject& root) { BuildHarvestable(root, kind); });
    for (const Pickup& kind : Pickups)
        Templates::Register(std::string("Pickups/") + kind.id, [&kind](SceneObject& root) { BuildPickup(root, kind); });
    for (const std::string look : {"Common", "Uncommon", "Rare", "Mythical", "Supply"})
        Templates::Register("Chests/" + look, [look](SceneObject& root) { BuildChest(root, look); });
}

}  // namespace Content
