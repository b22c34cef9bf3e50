#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

enum class Triggers { Include, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;  ///< the collider's own
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders. Each collider answers at most once. Casts answer nearest first, overlaps in
/// the order the colliders were enabled. A ray passes over a collider that contains its origin.
namespace Physics {

inline const Vec3 Gravity{0, -9.81f, 0};
inline constexpr size_t NoLimit = std::numeric_limits<size_t>::max();

std::optional<RaycastHit> Raycast(const Ray& ray, float length = Infinity, LayerMask layers = AllLayers,
                                  Triggers triggers = Triggers::Include);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = Infinity, LayerMask layers = AllLayers,
                                   Triggers triggers = Triggers::Include);

/// Colliders that the sphere touches where it starts come first, at distance 0 and with their closest point.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers = AllLayers,
                                      Triggers triggers = Triggers::Include, size_t limit = NoLimit);

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers,
                                     Triggers triggers = Triggers::Include, size_t limit = NoLimit);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = AllLayers,
                                  Triggers triggers = Triggers::Include);
/// Whether anything overlaps the box.
bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = AllLayers,
              Triggers triggers = Triggers::Include);

/// Character controllers and contact sensors on either layer pass over the other. Queries are not affected.
void IgnoreLayerCollision(int layer, int other, bool ignore = true);

}  // namespace Physics

}  // namespace Engine
