#pragma once

#include "play/driver/PlayDriver.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/Mobs.h"

namespace Testing {

/// Takes every creature off the island but the first of a kind, which it answers. Their records stay as they are.
inline Ref<IslandMob> KeepOnly(std::string_view mobId) {
    Ref<IslandMob> kept;
    for (IslandMob* mob : SceneObject::FindAll<IslandMob>()) {
        if (!kept && mob->GetMobID() == mobId)
            kept = mob;
        else
            mob->Object().Destroy();
    }
    return kept;
}

/// On an island, the first predator of a kind and no other creature, once its behaviour has begun.
inline UnSafetyInput& OnlyPredator(PlayDriver& game, const std::string& scene, std::string_view mobId) {
    game.GoTo(scene);
    const Ref<IslandMob> kept = KeepOnly(mobId);
    if (!kept)
        throw std::runtime_error(Format("{0} has no {1}", scene, mobId));
    auto& input = kept->Object().Require<UnSafetyInput>();
    game.Await(
        Format("the {0}'s machine", mobId), [&] { return input.FSM.has_value(); }, 2);
    return input;
}

}  // namespace Testing
