#pragma once

#include "engine/scene/SceneObject.h"

namespace Content {

/// The height of an island's sea.
inline constexpr float IslandSeaLevel = 12;

/// An island's weather and time of day.
struct Mood {
    float sunHeight = 46;    ///< degrees above the horizon
    float sunHeading = 235;  ///< degrees of yaw at which the sun stands
    Engine::Color sun = Engine::Color::Hex(0xFFF1D2);
    Engine::Color ambient = Engine::Color::Hex(0xA9C6E4);
    Engine::Color zenith = Engine::Color::Hex(0x3F9BE6);
    Engine::Color horizon = Engine::Color::Hex(0xC4E8F7);
    Engine::Color cloud = Engine::Color::Hex(0xFFFFFF);
    Engine::Color shallows = Engine::Color::Hex(0x4FD1C5);
    Engine::Color deepSea = Engine::Color::Hex(0x14608F);
    float fogDistance = 330;  ///< metres at which little is left to see
    float wind = 1;
};

/// Gives an island scene its sun, sky, sea and foam camera. `land` is the box round its ground.
void AddIslandOutdoors(Engine::SceneObject& root, const Mood& mood, const Engine::Bounds& land);

/// The same for the world map, whose sea is at height 0 and is seen from far above.
void AddMapOutdoors(Engine::SceneObject& root);

/// Gives a chest its `ChestVFX`: rays of light in the colour of its rarity, which sparkle from medium graphics up.
void AddChestGlow(Engine::SceneObject& chest);

}  // namespace Content
