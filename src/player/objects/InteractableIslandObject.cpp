/*
 * Carries a harvestable from its map entry to its removal: `SetState` copies the definition's
 * counts and settles whether a dead record comes back, `Extract` counts the hits down, and `UseUp`
 * saves the death before the object goes. Deaths and renewals are both written to
 * `IslandObjectsModule` under the current scene and `_index`, so `_index` must be set before
 * either is registered.
 */
#include "player/objects/InteractableIslandObject.h"

#include "core/SharedTime.h"
#include "player/interactions/ChopInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/sound/ObjectSounds.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsInteractionResolver.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/player/ExperienceModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/minimap/MiniMap.h"

namespace Core {

void InteractableIslandObject::SetState(const IslandObjectConfig& config, std::shared_ptr<IslandObject> objec) {
    const auto* definition = Definitions::GetIIslandSpawnable(config.ConfigID)->AsKind<IslandTemplates>();
    if (!definition)
        throw std::runtime_error(config.ConfigID + " is not a harvestable");
    _expCount = definition->ExpForChop;
    _chopCount = definition->ChopCount;
    _durabilityCost = definition->DurabilityCost;
    _id = config.ConfigID;
    _index = config.ObjectID;
    _objectHash = config.ComputeHash();
    _isRenewable = config.IsRenewable;

    if (objec->IsAlive)
        return;
    const auto island = GetModule<IslandObjectsModule>().GetIslandInfo(SceneNames::CurrentScene());
    // A dead renewable object without a time stamp counts as due. That test comes first because
    // `CanRenewByTime` reads the entry with `at`, which throws when it is missing.
    if (_isRenewable && island &&
        (!island->RenewableObjectsTimestamps.contains(_index) || CanRenewByTime(*island, config))) {
        RegisterRenew();
        return;
    }
    _isUsedUp = true;
    Object().Destroy();
}

bool InteractableIslandObject::CanRenewByTime(const IslandState& islandInfo, const IslandObjectConfig& config) const {
    // With a stamp of 1000 and a `TimeToRenew` of 600, the object is due from 1600 on, that moment
    // included.
    return SharedTime::GetTimestamp() - config.TimeToRenew >= islandInfo.RenewableObjectsTimestamps.at(_index);
}

void InteractableIslandObject::Register(bool isAlive) const {
    auto record = std::make_shared<IslandObject>(IslandObject{.Id = _index, .IsAlive = isAlive, .Hash = _objectHash});
    GetModule<IslandObjectsModule>().UpdateObjectInfo(SceneNames::CurrentScene(), _index, record, _isRenewable);
}

bool InteractableIslandObject::CanDropBePickuped() const {
    return GetModule<IslandObjectsInteractionResolver>().CanBeDropPickupedToInventory(_id);
}

void InteractableIslandObject::Extract() {
    if (_isUsedUp)
        return;
    if (auto* sounds = Object().Get<IslandObjectSoundController>())
        sounds->PlaySingle(SoundType::Extract);
    // With a count of 4, the hits leave 3, 2, 1 and 0; all four give experience and the fourth
    // uses the object up. A count that starts at 0 drops to -1, so the first hit ends it without
    // experience.
    if (--_chopCount >= 0)
        GetModule<ExperienceModule>().AddXPByReason(_expCount);
    if (_chopCount <= 0)
        UseUp();
}

void InteractableIslandObject::UseUp() {
    // Set before the calls below, so that an `Extract` during them returns at once.
    _isUsedUp = true;
    if (auto* chop = Object().Get<ChopInteraction>()) {
        chop->Stop();
        chop->OnFinish();
    }
    RegisterDeath();
    GetModule<IslandObjectsInteractionResolver>().OnFinishInteractWith(_id);

    // An `IDestoryable` may keep the object in the scene for a while, so its marker is switched
    // off now.
    if (auto* marker = Object().Get<MiniMapReceiver>())
        marker->SetEnabled(false);
    if (auto* destroyer = Object().Get<IDestoryable>())
        destroyer->DestroyThis();
    else
        Object().Destroy();
}

}  // namespace Core
