/*
 * Carries out the simpler interactions: picking up, trading, removing and reporting on an upgrade.
 * Picking up takes two steps: `Run` starts the attacker's movement, and the resource is extracted
 * when the attacker raises `OnPickUp`. The others act at once. Pick-ups are also listed for the
 * auto-harvester while they are enabled.
 */
#include "player/interactions/Interactions.h"

#include "engine/physics/Collider.h"
#include "player/PlayerHooks.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/stats/Damageable.h"
#include "player/weapons/Attackers.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/feed/Notifications.h"

namespace Core {

void PickupInteraction::OnEnable() {
    AbstractInteraction::OnEnable();
    AutoHarvestObject::Interactions->emplace_back(this);
}

void PickupInteraction::OnDisable() {
    AbstractInteraction::OnDisable();
    std::erase(*AutoHarvestObject::Interactions, this);
}

void PickupInteraction::Run(SceneObject& interactor) {
    auto& attacker = interactor.Require<FPCharacterAttacker>();
    // Drops what an earlier pick-up left waiting, so that the event extracts this object alone and
    // not the previous one as well.
    attacker.OnPickUp.Clear();
    attacker.PickUpInteraction();
    attacker.OnPickUp.Add(*this, [this] { Pickup(); });
}

void PickupInteraction::Pickup() {
    Object().Require<IExtractable>().Extract();
    (*OnTutorPickup)();
}

void PickupInteraction::DestroyThis() {
    for (const Ref<Collider>& collider : _collidersToDeactivate)
        collider->SetEnabled(false);
    // Without listed parts the whole object goes, and this component with it. With parts, those
    // still alive are destroyed and then just this component, so whatever else the object holds
    // can stay in the scene.
    if (_objectsToDestroy.empty()) {
        Object().Destroy();
        return;
    }
    for (const Ref<SceneObject>& object : _objectsToDestroy)
        if (object)
            object->Destroy();
    DestroyComponent();
}

void TraderInteraction::Run(SceneObject&) {
    playerHooks->ShowWithTrader();
}

void RemoveInteraction::Run(SceneObject&) {
    if (auto* removable = Object().Get<IRemovable>())
        removable->Remove();
}

void UpgradeInteraction::Run(SceneObject&) {
    // A piece at level 2 looks for the row of its `_buildType` at level 3; finding none means that
    // it is at the top.
    const int level = Object().Require<IUpgradable>().ActualLevel() + 1;
    const auto* next = Definitions::Get<BuildItem>(
        [&](const BuildItem& row) { return row.Level == level && row.BuildType == _buildType; });
    // Having exactly the cost is enough: of a cost of 10, 9 is short and 10 is not. One short
    // resource decides the answer.
    const auto isShort = [](const auto& cost) {
        return GetModule<PlayerInventoryModule>().Count(cost.first) < cost.second;
    };
    if (!next)
        Notifications::Notify("Upgrade is full");
    else
        Notifications::Notify(std::any_of(next->Resources.begin(), next->Resources.end(), isShort)
                                  ? "Not enought resources :("
                                  : "Enought resources :)");
}

bool UpgradeInteraction::CanInteract(InteractionType type) const {
    const bool isKnown = static_cast<unsigned>(type) <= 3;
    Log::Info("{0}_3", NameOf(type));
    Log::Info("{0}", isKnown);
    return isKnown;
}

}  // namespace Core
