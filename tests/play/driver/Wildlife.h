#pragma once

#include "play/driver/PlayDriver.h"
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

}  // namespace Testing
