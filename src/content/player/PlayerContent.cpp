/*
 * Registers what is needed to build the player, the corpse, the tools and the effects of hits, and
 * ties the shell's hooks to them. The player is put together on one root in three steps, for legs,
 * arms and life, which share the eye: an object that carries the arms and is levelled on death.
 * Tools are registered later than the rest, from the game's definitions, once the core is ready.
 * Each tool's Hold and Work become the ids by which ArmsAnimator picks its clips.
 */
#include "content/player/PlayerContent.h"

#include "content/player/ArmsAnimator.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tween.h"
#include "player/controls/KeyBinding.h"
#include "player/effects/Effects.h"
#include "player/interactions/InteractionDetector.h"
#include "player/movement/FirstPersonControl.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/sound/Noise.h"
#include "player/sound/ObjectSounds.h"
#include "player/stats/DieControllers.h"
#include "player/stats/GameStats.h"
#include "player/stats/PlayerStats.h"
#include "player/weapons/TargetFinders.h"
#include "player/weapons/WeaponChangers.h"
#include "player/weapons/Weapons.h"
#include "rules/definitions/Definitions.h"
#include "shell/Layers.h"
#include "shell/ShellHooks.h"
#include "shell/minimap/MiniMap.h"

namespace Content {

namespace {

using Shape = ParticleSettings::Shape;

// Above the feet, 0.15 below the top of the body's capsule. Death brings the eye back to this
// height.
constexpr float EyeHeight = 1.65f;
// Used for both the collider and the navigation agent, so that paths are planned for the width
// that really collides.
constexpr float BodyRadius = 0.4f;

void AddLegs(SceneObject& root, SceneObject& eye) {
    // The centre is at half the height of 1.8, which puts the feet at the root's origin.
    auto& body = root.Add<CharacterController>(BodyRadius, 1.8f, Vec3(0, 0.9f, 0));
    body.stepOffset = 0.5f;
    body.slopeLimit = 50;

    auto& control = root.Add<FirstPersonControl>();
    control._cameraParent = eye;
    // Has to match the name of an action in BindKeys.
    control._attack._attackInput = "Attack";
    control._minLimit = -75;
    control._speed = 5.5f;
    control._crouchOffset = {0, -0.6f, 0};

    auto& agent = root.Add<NavAgent>();
    agent.radius = BodyRadius;
    agent.updateRotation = false;  // The body follows the view.
    // The agent, the follower and the harvester start switched off, which leaves movement to
    // FirstPersonControl until something enables them.
    agent.SetEnabled(false);
    root.Add<DestinationFollower>().SetEnabled(false);
    auto& harvester = root.Add<PlayerAutoHarvester>();
    harvester._unsafetyLookAtOffset = {0, 0.5f, 0};
    harvester.SetEnabled(false);

    root.Add<StepNoizer>()._layers = MaskOf(Layers::Creature);
    root.Add<PlayerStepsSound>()._soundData = {SoundType::Steps, "Steps"};
}

void AddArms(SceneObject& root, SceneObject& arms) {
    arms.Add<DrawInFront>();
    root.Add<Animator>(ArmsAnimator());
    root.Add<FPCharacterAttacker>();
    // Tools are attached to this child, so the model of the arms has to have one called Tool.
    root.Add<FPWeaponChanger>()._weaponBoneTransform = arms.FindChild("Tool");
    root.Add<FPTargetFinder>()._borderLayers = MaskOf(Layers::Creature);
    root.Add<InteractionDetector>()._castLayers = Layers::Aimable;
}

void AddLife(SceneObject& root, SceneObject& eye) {
    root.Add<IslandObjectSoundController>()._soundDatas = {{SoundType::Hited, "Player_Hurt"},
                                                           {SoundType::Death, "Player_Death"}};
    root.Add<StatsTicker>();
    root.Add<SharedLogicXP>();
    root.Add<GameStats>();
    root.Add<FPDieController>()._deathCameraTransform = eye.FindChild("DeathCamera");
    // The attacker and the sound are looked up when a blow lands, not here, so the order in which
    // the components are added does not matter to this handler.
    root.Add<DamageReceiver>().OnHurt.Add(root, [&root] {
        root.Require<FPCharacterAttacker>().GetImpact();
        root.Require<IImpactSound>().PlaySingle(SoundType::Hited);
    });
    // The fall is animated from an upright, level head, and carries the camera whether or not the arms are in view.
    root.Add<SharedLogicPlayerStats>().OnDie.Add(root, [&root, &eye] {
        root.Require<Animator>().alwaysPose = true;
        Tweens::LocalMove(eye, {0, EyeHeight, 0}, 0.5f);
        // The starting rotation is caught once, at the moment of death. Read afresh in each step,
        // it would already be partly turned and the blend would no longer run evenly. It takes the
        // same 0.5 seconds as the move above, so both end together.
        Tweens::Start(
            eye, 0.5f, [] {},
            [&eye, from = eye.LocalRotation()](float t) { eye.SetLocalRotation(Slerp(from, NoRotation, t)); });
    });
}

void BuildPlayer(SceneObject& root) {
    root.SetTag("Player");
    root.SetLayer(Layers::Player);
    // Made first, since all three steps below need it. The arms become its child and so follow the
    // view.
    SceneObject& eye = root.AddChild("CameraParent", {0, EyeHeight, 0});
    AddLegs(root, eye);
    AddArms(root, AddModel(eye, "Models/Player/arms"));
    AddLife(root, eye);
}

void BuildCorpse(SceneObject& root) {
    root.SetLayer(Layers::Corpse);
    AddModel(root, "Models/Player/corpse");
    // Half a metre high and centred at 0.25, so the box rests on the ground.
    root.Add<BoxCollider>(Vec3(1, 0.5f, 1.9f), Vec3(0, 0.25f, 0));
    MiniMapUnit& marker = *MiniMapReceiver::AddTo(root, "neutral-death", 28)._mapUnit;
    marker._drawPointer = true;
    marker._pointerSprite = MiniMapReceiver::GetMiniMapSprite("pointer");
    // Gets its storage later, through the SetupCorpse hook.
    root.Add<DeadPlayer>();
}

// Each system gets a child of its own, which lets one parent carry several: shots and hits use two
// each.
void AddParticles(SceneObject& parent, const ParticleSettings& settings) {
    parent.AddChild("Particles").Add<ParticleSystem>(settings);
}

AbstractTool& AddFirearm(SceneObject& root) {
    auto& gun = root.Add<RangedWeapon>();
    gun._aimLayers = Layers::Obstacles | MaskOf(Layers::Creature);
    // The muzzle is part of the tool's model, which therefore has to be added before this runs, as
    // BuildTool does.
    SceneObject& muzzle = Ref(root.FindChild("Muzzle"))->AddChild("Shot");
    muzzle.SetLocalEulerAngles({90, 0, 0});  // Particles fly up their object, and the barrel points forward.
    // Both systems wait to be played instead of starting when the gun is drawn. This one is the
    // short flash, without gravity so that it flies straight.
    AddParticles(muzzle, {.shape = Shape::Spark,
                          .glows = true,
                          .burst = 9,
                          .playOnEnable = false,
                          .lifetime = {0.08f, 0.18f},
                          .speed = {0.5f, 5},
                          .size = {0.14f, 0.34f},
                          .color = Color::Hex(0xFFD36B),
                          .otherColor = Color::Hex(0xFF8A2B),
                          .spread = 18,
                          .gravity = 0});
    // The smoke outlasts the flash: drag slows it, it grows, and negative gravity makes it rise.
    AddParticles(muzzle, {.shape = Shape::Puff,
                          .burst = 8,
                          .playOnEnable = false,
                          .lifetime = {0.5f, 0.9f},
                          .speed = {1, 4},
                          .size = {0.12f, 0.22f},
                          .color = Color::Hex(0xE8E4DA, 0.5f),
                          .spread = 16,
                          .gravity = -0.8f,
                          .drag = 3,
                          .growth = 3,
                          .spin = 60});
    gun._effectParent = muzzle;
    return gun;
}

// Only for Fist, Thrust and Swing, with reaches of 1.7, 2.5 and 2.1; Aim goes to AddFirearm.
// Unlike a gun, it also strikes what can be harvested.
AbstractTool& AddMelee(SceneObject& root, Hold hold) {
    auto& weapon = root.Add<MeleeWeapon>();
    weapon._stats.AttackWidth = 0.6f;
    weapon._stats.AttackLength = hold == Hold::Fist ? 1.7f : hold == Hold::Thrust ? 2.5f : 2.1f;
    weapon._stats.AttackLayer = MaskOf(Layers::Creature, Layers::Harvest);
    weapon._swingSound = "Swing";
    return weapon;
}

// The order of the tests decides: a ranged crosshair wins over the tool's type. Spears are told
// apart only by `spear` in lower case in the template's name, and whatever is left is swung.
Hold HoldOf(const ToolsGameItem& item) {
    if (item.CrosshairType == CrosshairType::Ranged)
        return Hold::Aim;
    if (item.ToolType == ToolTypes::hand)
        return Hold::Fist;
    return item.TemplateName.find("spear") != std::string::npos ? Hold::Thrust : Hold::Swing;
}

// Chop is also the fallback for items that are neither pickaxe nor fishing tool, so every tool has
// a valid use id.
Work WorkOf(const ToolsGameItem& item) {
    if (item.ToolType == ToolTypes::tool_pickaxe)
        return Work::Mine;
    return item.ToolType == ToolTypes::tool_fishing ? Work::Fish : Work::Chop;
}

void BuildTool(SceneObject& root, const ToolsGameItem& item) {
    const Hold hold = HoldOf(item);
    // Bare hands have no model to load.
    if (hold != Hold::Fist)
        AddModel(root, "Models/Tools/" + item.TemplateName);
    AbstractTool& tool = hold == Hold::Aim ? AddFirearm(root) : AddMelee(root, hold);
    tool.IsPlayer = true;
    // Equal limits leave a single attack id. The casts rely on the order of Hold and Work being
    // that of the clips in ArmsAnimator.
    tool._attackID_min = tool._attackID_max = static_cast<int>(hold);
    tool._useID = static_cast<int>(WorkOf(item));
}

void RegisterTools() {
    // Items may share a template; the first one registers it and decides how it is built, and the
    // rest are skipped. The builder keeps the item's pointer, so the definitions have to stay in
    // memory.
    for (const ToolsGameItem* item : Definitions::GetAll<ToolsGameItem>())
        if (!Templates::Find(item->LoadTemplate()))
            Templates::Register(item->LoadTemplate(), [item](SceneObject& root) { BuildTool(root, *item); });
}

// Two bursts at once: chips in colours from `light` to `dark`, and a few slow puffs of half
// transparent `dust`. The colours are captured by value, as the builder runs long after this call.
void RegisterEffect(EffectType type, uint32_t light, uint32_t dark, uint32_t dust) {
    Templates::Register("Effects/" + NameOf(type), [=](SceneObject& root) {
        AddParticles(root, {.burst = 14,
                            .size = {0.04f, 0.11f},
                            .color = Color::Hex(light),
                            .otherColor = Color::Hex(dark),
                            .spread = 70});
        AddParticles(root, {.shape = Shape::Puff,
                            .burst = 4,
                            .lifetime = {0.3f, 0.55f},
                            .speed = {0.4f, 1.1f},
                            .size = {0.16f, 0.3f},
                            .color = Color::Hex(dust, 0.5f),
                            .spread = 80,
                            .gravity = 0,
                            .drag = 3,
                            .growth = 2.2f,
                            .spin = 60});
    });
}

// Replaces the whole table. Some keys serve several actions: E interacts, builds and deletes, and
// Escape stands for both Settings and Close.
void BindKeys() {
    using enum Key;
    *KeyBinding::Actions = {
        {"Interact", {E}},    {"Attack", {Space, F}}, {"Aiming", {Q}},        {"Sit", {C, LeftControl}},
        {"AutoHarvest", {H}}, {"Raft", {G}},          {"Build", {E, Space}},  {"Delete", {E, Delete}},
        {"Rotate", {R}},      {"FastSlot", {Digit1}}, {"Inventory", {I}},     {"Craft", {K}},
        {"Quests", {J}},      {"BuildMode", {B}},     {"Settings", {Escape}}, {"Close", {Escape}},
    };
}

}  // namespace

void RegisterPlayer() {
    BindKeys();
    Templates::Register("Player/Char_arms_RIG", BuildPlayer);
    Templates::Register("Player/DeadCharacter", BuildCorpse);
    // The game data can be read only once there is a core.
    shellHooks->CoreReady.Add(RegisterTools);
    RegisterEffect(EffectType::AnimalHit, 0xC8382E, 0x7E1F1C, 0xD9695A);
    RegisterEffect(EffectType::StoneHit, 0xB9BCC4, 0x666A74, 0xD5D3CC);
    RegisterEffect(EffectType::TreeHit, 0xE6C48A, 0x7A5434, 0xE3CFA4);

    // Goes through all 32 bits of a layer mask and switches off collisions with the player for
    // those set in PassedByThePlayer; the other layers are left as they are.
    for (int layer = 0; layer < 32; ++layer)
        if ((Layers::PassedByThePlayer & MaskOf(layer)) != 0)
            Physics::IgnoreLayerCollision(Layers::Player, layer);

    // The flag is static, so the lock holds for every FirstPersonControl, including one created
    // afterwards.
    shellHooks->LockMove.Add([](bool isLocked) { FirstPersonControl::IsLockMove = isLocked; });
    // Requires the DeadPlayer that BuildCorpse adds, so the hook has to be given an object built
    // from that template.
    shellHooks->SetupCorpse.Add([](SceneObject& corpse, int storage) { corpse.Require<DeadPlayer>().Setup(storage); });
}

}  // namespace Content
