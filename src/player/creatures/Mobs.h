#pragma once

#include "player/objects/IIslandObject.h"
#include "player/stats/AbstractMob.h"
#include "player/stats/Damageable.h"

namespace ConcreteSharedLogic {
struct DropResult;
struct MobsDef;
}  // namespace ConcreteSharedLogic

namespace Engine {
class Animator;
}

namespace Core {

class AnimalInput;
class HumanoidInput;
class UnSafetyInput;

/// A creature's health and its answer to a hit, by the figures of its definition. Creatures cannot hurt one another.
class Mob : public AbstractMob, public IDamageable {
public:
    static constexpr std::string_view IgnoredTag = "Enemy";

    void Damage(float value, SceneObject* sender) override;
    bool CanBeDamaged() const override { return !IsDead; }
    /// While it suspects nothing.
    bool CanBeCritical() const override;

    bool IsHuman() const override;
    bool IsAgressive() const override;
    SceneObject& GetRangedAimPoint() const override { return *_rangedAimPoint; }
    std::string GetMobID() const override;
    float GetHealth() const override { return Health; }

    float Health = 0;
    float Armor = 0;  ///< the share of a hit that it absorbs
    bool IsDead = false;
    Ref<SceneObject> _rangedAimPoint;
    Signal<> OnHurt;  ///< for a hit that it survives

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(RefreshColliders()); }
    void OnUpdate() override;

    void Adopt(const MobsDef& def);
    void ReportKill() const;

    /// Any hit on the living creature, the last included.
    virtual void Alert() {}
    /// After `IsDead` is set and the kill has been credited.
    virtual void Die() = 0;

    const MobsDef* _def = nullptr;
    Ref<HumanoidInput> _humInput;
    Ref<AnimalInput> _animalInput;

private:
    Routine RefreshColliders();

    Ref<Animator> _animator;
    Ref<UnSafetyInput> _unSafeInput;
};

/// The part of a creature that becomes a container when it dies.
class LootableBody {
public:
    /// The outlined body marks a corpse with something left in it.
    void SetOutline(bool state) const;

    std::vector<Ref<SceneObject>> _simpleMeshes;
    std::vector<Ref<SceneObject>> _outlineMeshes;

protected:
    static constexpr int NoStorage = -1;

    /// What does not fit into the slots is lost.
    void StoreLoot(const DropResult& loot, int slots);
    void OfferLoot(SceneObject& body, const std::string& nameKey) const;

    int _inventoryId = NoStorage;
};

/// A creature of the island's map. Its death, its loot and the place where it fell are saved, so the corpse is still
/// there on the next visit; one that is renewable comes back once it has been emptied and its time has passed.
class IslandMob : public Mob, public LootableBody, public IslandGeneration::IIslandObject {
public:
    static constexpr float BodyLifetime = 30;  ///< seconds that a corpse without loot stays

    void SetState(const IslandObjectConfig& config, std::shared_ptr<IslandObject> objec) override;
    bool IsIslandMob() const override { return true; }
    /// False only for a corpse that had loot.
    bool GetIsAlive() const { return _isAlive; }
    void CreateBoxContainer() const;
    void UpdateSoundControllerStartState() const;

private:
    void OnUpdate() override;
    void Alert() override;
    void Die() override;

    bool IsDueToRenew(const IslandObjectConfig& config, const IslandObject& objec) const;
    void RestoreCorpse(const IslandObject& objec);
    void ReleaseLoot();
    void StoreDeath(bool startsRenewal) const;

    int _index = 0;
    int _objectHash = 0;
    std::string _dropId;
    bool _isRenewable = false;
    bool _isAlive = true;
};

/// The hunter. He is not saved, leaves no loot and soon vanishes.
class AggroIslandMob : public Mob {
public:
    static constexpr float BodyLifetime = 3;  ///< seconds

    void SetMob(const MobsDef& currentMob) { Adopt(currentMob); }
    bool IsHuman() const override { return true; }

private:
    void Die() override;
};

/// The health and loot of the tutorial's pirate, who has no definition. His storage lasts as long as he does.
class TutorIslandMob : public Component, public LootableBody, public IDamageable {
public:
    static constexpr float FullHealth = 100;

    void Damage(float value, SceneObject* sender) override;
    bool CanBeDamaged() const override { return true; }
    bool CanBeCritical() const override { return false; }

    /// May be called before his first frame.
    void ForceSetDeadWithoutXP();
    void SetDeadState();
    void CreateBoxContainer() const { OfferLoot(Object(), "Pirate_key"); }
    /// -1 while he lives.
    int InventoryId() const { return _inventoryId; }

    float Health = FullHealth;
    std::string _dropId;
    Signal<> OnHurt;  ///< for a hit that he survives

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Component> _coreOwner;  ///< whose rules issued the storage
};

}  // namespace Core
