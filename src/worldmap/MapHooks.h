#pragma once

#include "shell/Shell.h"

namespace ConcreteSharedLogic {
struct GameItem;
}

namespace Core {

/// What the world map asks of the screens and the shop above it. `content/` connects them.
struct MapHooks {
    /// A fast trip costs more energy than the player has.
    Signal<> ShowEnergyRecovery;
    /// Once for each opening of the map at which no event island was started.
    Signal<> SetSpecialOffers;
    /// The backpack button.
    Signal<> ShowPlayerDoll;
    /// Makes a cell show the item's hint while it is held.
    Signal<SceneObject&, const GameItem&> AddItemHint;
};

inline Global<MapHooks> mapHooks;

}  // namespace Core
