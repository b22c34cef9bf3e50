#pragma once

#include "building/Furniture.h"
#include "content/Content.h"

namespace Engine {
class CollisionMesh;
}

namespace Content {

/// How previews show whether they may be placed.
namespace Looks {

struct Band {
    const char* name;
    Color color;
    float from;  ///< stability, inclusive
    float to;
};

/// Nothing carries it.
inline constexpr Color Floating = Color::Hex(0x5AA9E6, 0.55f);
/// From too weak to build to firm.
inline constexpr Band Steadiness[] = {
    {"Weak", Color::Hex(0xE5533D, 0.6f), 0, 15},
    {"Shaky", Color::Hex(0xF2B33D, 0.55f), 15.001f, 50},
    {"Firm", Color::Hex(0x5BD16A, 0.55f), 50.001f, 100},
};
inline constexpr Color Fits = Color::Hex(0x5BD16A, 0.55f);
inline constexpr Color DoesNotFit = Color::Hex(0xE5533D, 0.6f);

}  // namespace Looks

/// Draws everything under `object` as a see-through ghost of that colour.
SceneObject& Tint(SceneObject& object, Color color);
/// Draws everything under `object` as a body that is still being built.
SceneObject& AsPreBuild(SceneObject& object);
/// The near surface of a model, for a collider: built once and shared by every collider that holds it.
std::shared_ptr<const CollisionMesh> SurfaceOf(const std::string& model);
/// A place of that kind for furniture, as a new child of `parent` with a flat box that the furniture's ray strikes.
FurnAnchor& AddFurnitureAnchor(SceneObject& parent, FurnAnchorType type, int layer, Vec3 position,
                               Vec2 size = {1.8f, 1.8f});

void RegisterPieces();
void RegisterFurniture();

}  // namespace Content
