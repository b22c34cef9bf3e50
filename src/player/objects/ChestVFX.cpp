/*
 * Shows a rarity on a chest by swapping the shared material of its effect object, or hides that
 * object for `Norarity`; a value that is undefined or has no entry in `_vfxMaterials` raises.
 */
#include "player/objects/ChestVFX.h"

namespace Core {

void ChestVFX::InitEffect(VisualEffects properEffect) {
    if (!IsDefined(properEffect))
        throw std::out_of_range("properEffect is out of range: " + NameOf(properEffect));
    if (properEffect == VisualEffects::Norarity)
        return DisableEffect();
    const auto found = std::ranges::find(_vfxMaterials, properEffect, &ChestVFXObject::VisualEffect);
    if (found == _vfxMaterials.end())
        throw std::logic_error(Object().Name() + " has no effect material for " + NameOf(properEffect));
    _vfxObject->Require<MeshRenderer>().SetSharedMaterial(found->EffectMaterial);
}

void ChestVFX::DisableEffect() {
    _vfxObject->SetActive(false);
}

}  // namespace Core
