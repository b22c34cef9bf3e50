/*
 * Registers the templates of the animals, the pirates with their tools, and the trader, and has
 * the aggro manager set up once the core is ready. The builders are stacked: AddLook gives model,
 * animator and sounds, AddCreature adds what moves and hits need, and AddPirateBody adds a
 * character's body and fighting parts. On top of that each kind gets its own input and health.
 * Later steps look up components that earlier ones added, so the order within a builder matters.
 */
#include "content/creatures/CreatureContent.h"

#include "content/creatures/CreatureAnimators.h"
#include "engine/render/ModelInstance.h"
#include "player/creatures/AggroMobManager.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/HumanoidInput.h"
#include "player/creatures/Mobs.h"
#include "player/creatures/Outfitting.h"
#include "player/effects/Effects.h"
#include "player/interactions/Interactions.h"
#include "player/stats/DieControllers.h"
#include "player/weapons/WeaponChangers.h"
#include "player/weapons/Weapons.h"
#include "rules/definitions/GameItem.h"
#include "shell/Layers.h"
#include "shell/ShellHooks.h"
#include "shell/minimap/MiniMap.h"

namespace Content {

namespace {

constexpr Color LootOutline = Color::Hex(0xFFD75A);
constexpr float LowestGround = 12.25f;
/// Beyond the place where a creature stops, it already strikes on the run.
constexpr float Lunge = 0.5f;

// A weapon in a pirate's fist points forward, edge down, while the arm hangs.
const Vec3 GripPlace{0, -0.06f, 0};
const Vec3 GripAngles{90, 0, 0};

struct Look {
    std::string model;  ///< under Models/Creatures
    std::string voice;  ///< the prefix of its sound groups
    float scale = 1;
};

// A reach above 0 is what makes an animal hostile: BuildAnimal picks its input, its death
// controller and its map mark by it.
struct Animal {
    Look look;
    Vec3 size;        ///< of its collider, which is generous for the small ones
    float reach = 0;  ///< from its middle to the player's, where it stops to bite; 0 for one that flees
};

struct Pirate {
    Look look;
    std::vector<std::string> weapons;  ///< item ids
};

// The scale goes on the model and not on the root, so colliders, reaches and aim points on the
// root must allow for it themselves.
SceneObject& AddLook(SceneObject& root, const Look& look, AnimatorController controller) {
    SceneObject& model = AddModel(root, "Models/Creatures/" + look.model);
    model.SetLocalScale(Vec3(look.scale));
    root.Add<Animator>(std::move(controller));
    auto& sounds = root.Add<IslandObjectSoundController>();
    sounds._periodicSound = {SoundType::Periodic, look.voice + "_Periodic", 9, 24};
    return model;
}

/// All but the behaviour, the collider and the health.
SceneObject& AddCreature(SceneObject& root, const Look& look, AnimatorController controller, bool isHostile) {
    // Callers still have to add input, collider and health. The sound controller required below is
    // the one AddLook has just added.
    root.SetTag(std::string(Mob::IgnoredTag));
    root.SetLayer(Layers::Creature);
    SceneObject& model = AddLook(root, look, std::move(controller));
    root.Require<IslandObjectSoundController>()._soundDatas = {
        {SoundType::Hited, look.voice + "_Hited"},
        {SoundType::Attack, look.voice + "_Attack"},
        {.Type = SoundType::Death, .Name = look.voice + "_Death", .PlayOnTransform = false}};
    root.Add<NavAgent>().rotationSpeed = 540;
    root.Add<DestinationFollower>();
    root.Add<LocalAvoidance>();
    root.Add<GroundLean>()._model = model;
    root.Add<ImpactEffect>(EffectType::AnimalHit);
    MiniMapReceiver::AddTo(root, isHostile ? "enemy" : "animal");
    return model;
}

// The twin shares mesh and bones with the plain body, so it follows every pose. It takes its own
// materials before the colour is set, or the plain body's would change as well. The model must
// have a child named Body. SetOutline comes last, when both lists are filled, and leaves the plain
// body showing.
void AddOutlinedTwin(SceneObject& model, LootableBody& body) {
    const auto& plain = Ref(model.FindChild("Body"))->Require<SkinnedMeshRenderer>();
    auto& outlined = model.AddChild("OutlinedBody").Add<SkinnedMeshRenderer>();
    outlined.mesh = plain.mesh;
    outlined.bones = plain.bones;
    outlined.inverseBinds = plain.inverseBinds;
    outlined.SetSharedMaterials(plain.SharedMaterials());
    for (const MaterialPtr& material : outlined.OwnMaterials())
        material->SetColor("_OutlineColor", LootOutline);
    body._simpleMeshes = {plain.Object()};
    body._outlineMeshes = {outlined.Object()};
    body.SetOutline(false);
}

// For the boar, 1.2 high with a reach of 2.3, the collider's middle lies at 0.6, which puts its
// underside on the root's origin, and the attack distances are 2.3 and 2.8.
void BuildAnimal(SceneObject& root, const Animal& animal) {
    SceneObject& model = AddCreature(root, animal.look, AnimalAnimator(), animal.reach > 0);
    const Vec3 middle{0, animal.size.y / 2, 0};
    if (animal.reach > 0) {
        root.Add<UnSafetyInput>()._attackState = {animal.reach, animal.reach + Lunge};
        root.Add<UnsafetyAnimalDieContorller>();
    } else {
        root.Add<SafetyInput>()._waitState._waitingTime = 7;
        root.Add<SafetyAnimalDieContorller>();
    }
    // Fetched by its base type, so that one piece of code serves both kinds. It must follow the
    // branch that adds the input.
    auto& input = root.Require<AnimalInput>();
    // The larger the model, the lower the factor: the boar's scale of 1.1 gives about 0.91.
    input._walkKoef = input._runKoef = 1 / animal.look.scale;
    input._deadState._collider = root.Add<BoxCollider>(animal.size, middle);

    auto& mob = root.Add<IslandMob>();
    mob._rangedAimPoint = root.AddChild("AimPoint", middle);
    mob.OnHurt.Add(input, [&input] { input.SetDamage(); });
    AddOutlinedTwin(model, mob);
}

// The body of each pirate, the tutor included; input, health and weapons are left to the caller.
// At scale 1.12 the controller is 0.448 in radius and 2.128 high, with its middle at 1.064, so
// that it stands on the root's origin.
SceneObject& AddPirateBody(SceneObject& root, const Look& look) {
    SceneObject& model = AddCreature(root, look, PirateAnimator(), true);
    const float height = 1.9f * look.scale;
    root.Add<CharacterController>(0.4f * look.scale, height, Vec3(0, height / 2, 0));
    root.Require<GroundLean>()._onlyWhenDead = true;
    // Enough to meet the player's eye, without straightening the lean of a blow.
    root.Add<CharacterStats>().MoveStats = {.AnimSens = 9, .IKBodyWeight = 0, .IKHeadWeight = 0.5f, .IKEyesWeight = 0};
    root.Add<CharacterMover>();
    root.Add<CharacterAttacker>();
    root.Add<MoveStyleManager>();
    root.Add<DieController>();
    return model;
}

// The attacker is looked up at each hit, so it need not exist yet when this is called.
void FlinchOn(Signal<>& hurt, SceneObject& root) {
    hurt.Add(root, [&root] { root.Require<CharacterAttacker>().GetImpact(); });
}

/// The creatures' tools are templates of their own, since the player's wear out his equipment.
std::string EnemyTool(const std::string& item) {
    // The name "weapon_club_wood" becomes "Enemy/weapon_club_wood". Registration and the pirate's
    // weapon list must both go through here, or he would ask for a tool under a name that was not
    // registered.
    return "Enemy/" + item;
}

// The item comes without the prefix, since the model is the same one the plain item name leads to.
void BuildEnemyTool(SceneObject& root, const std::string& item) {
    AddModel(root, "Models/Tools/" + item);
    auto& weapon = root.Add<MeleeWeapon>();
    weapon._toolPos = GripPlace;
    weapon._toolRot = GripAngles;
    weapon._attackID_max = 1;
}

// Health is the mob component to add. If it derives from LootableBody, the pirate also gets the
// outlined twin, which is settled at compile time.
template <typename Health>
void BuildPirate(SceneObject& root, const Pirate& pirate) {
    SceneObject& model = AddPirateBody(root, pirate.look);
    // At scale 1.12 he stops at 1.904 and strikes from 2.404.
    const float reach = 1.7f * pirate.look.scale;
    auto& input = root.Add<HumanoidInput>();
    input._waterHeight = LowestGround;
    input._walkKoef = input._runKoef = 1 / pirate.look.scale;
    input._waitState._walkRadius = 10;  // He keeps to his camp.
    input._attackState = {reach, reach + Lunge};
    root.Add<WeaponChanger>();
    std::ranges::transform(pirate.weapons, std::back_inserter(root.Add<EnemyWeapon>()._weapons), EnemyTool);

    auto& mob = root.Add<Health>();
    mob._rangedAimPoint = root.AddChild("AimPoint", {0, 1.3f * pirate.look.scale, 0});
    FlinchOn(mob.OnHurt, root);
    if constexpr (std::derived_from<Health, LootableBody>)
        AddOutlinedTwin(model, mob);
}

template <typename Health>
void RegisterPirate(const std::string& path, const Pirate& pirate) {
    // The pirate is captured by value, because the builder runs long after the caller's temporary
    // has gone. The tools below copy their item for the same reason.
    Templates::Register(path, [pirate](SceneObject& root) { BuildPirate<Health>(root, pirate); });
    // Pirates share weapons, and a tool is registered for the first who carries it. The cutlass
    // comes with the brute; the captain and the hunter then find it there.
    for (const std::string& item : pirate.weapons)
        if (!WeaponChanger::GetObj(EnemyTool(item)))
            Templates::Register(ConcreteSharedLogic::ToolTemplate(EnemyTool(item)),
                                [item](SceneObject& root) { BuildEnemyTool(root, item); });
}

void RegisterAnimal(const std::string& path, const Animal& animal) {
    Templates::Register(path, [animal](SceneObject& root) { BuildAnimal(root, animal); });
}

// Has no WeaponChanger and no EnemyWeapon: the club is a mere model hung on the hand, posed with
// the same grip as the real tools.
void BuildTutorPirate(SceneObject& root) {
    SceneObject& model = AddPirateBody(root, {"pirate_tutor", "Pirate"});
    root.Add<HumanoidTutorInput>();
    auto& mob = root.Add<TutorIslandMob>();
    mob._dropId = "drop_tutor_pirate";
    FlinchOn(mob.OnHurt, root);
    // Before the club, whose mesh has the body's name.
    AddOutlinedTwin(model, mob);
    // He is looked at from his first frame, so he comes with the club in his hand.
    AddModel(*Ref(model.FindChild("RightHand")), "Models/Tools/weapon_club_wood")
        .SetLocalPose(GripPlace, Euler(GripAngles), Vec3(1));
    root.Require<Animator>().alwaysPose = true;  // The player's view is held on his head.
}

// Built on AddLook alone, so he has no agent to walk with and no health. The capsule is 2 high
// around a middle at 1, which sets its foot on the ground.
void BuildTrader(SceneObject& root) {
    root.SetLayer(Layers::Container);
    AddLook(root, {"trader", "Trader"}, TraderAnimator());
    root.Add<CapsuleCollider>(0.5f, 2.f, Vec3(0, 1, 0));
    root.Add<TraderAI>();
    root.Add<TraderInteraction>();
    MiniMapReceiver::AddTo(root, "trader", 28);
}

}  // namespace

// Hare and goat give no reach and so flee; boar and panther give one and bite.
void RegisterCreatures() {
    RegisterAnimal("Mobs/Hare", {{"hare", "Hare", 1.15f}, {0.6f, 0.75f, 0.9f}});
    RegisterAnimal("Mobs/Goat", {{"goat", "Goat"}, {0.6f, 1.2f, 1.3f}});
    RegisterAnimal("Mobs/Boar", {{"boar", "Boar", 1.1f}, {0.75f, 1.2f, 1.8f}, 2.3f});
    RegisterAnimal("Mobs/Panther", {{"panther", "Panther", 1.15f}, {0.65f, 1.2f, 1.9f}, 2.4f});

    RegisterPirate<IslandMob>("Mobs/Pirate_Deckhand",
                              {{"pirate_deckhand", "Pirate"}, {"weapon_club_wood", "weapon_machete_iron"}});
    RegisterPirate<IslandMob>("Mobs/Pirate_Brute",
                              {{"pirate_brute", "Brute", 1.12f}, {"tool_axe_iron", "weapon_cutlass_iron"}});
    RegisterPirate<IslandMob>("Mobs/Pirate_Captain", {{"pirate_captain", "Brute", 1.15f}, {"weapon_cutlass_iron"}});
    RegisterPirate<AggroIslandMob>(
        "Mobs/Pirate_Hunter", {{"pirate_hunter", "Pirate", 1.03f}, {"weapon_machete_iron", "weapon_cutlass_iron"}});
    Templates::Register("Mobs/Pirate_Tutor", BuildTutorPirate);
    Templates::Register("Mobs/Trader", BuildTrader);

    // Setup waits for the signal, since registration runs before the core is ready.
    shellHooks->CoreReady.Add([] { AggroMobManager::Instance()->Setup(); });
}

}  // namespace Content
