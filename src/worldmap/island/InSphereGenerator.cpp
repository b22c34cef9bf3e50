/*
 * Converts between an island map entry and a marker object in the scene. SetData spreads an entry
 * over the marker's index, pose, active state and config component, and GetData gathers it again
 * from the same places. The gizmo colour is derived from the definition's id and is not read back.
 */
#include "worldmap/island/InSphereGenerator.h"

#include "base/HashHelper.h"
#include "engine/render/LineRenderer.h"

namespace IslandGeneration {

// Both lists are cleared first, so index i in each belongs to the same pair and repeated calls do
// not pile up entries.
void IslandObjectsConfig::OnBeforeSerialize() {
    _keys.clear();
    _values.clear();
    for (const auto& [key, value] : Objects) {
        _keys.push_back(key);
        _values.push_back(value);
    }
}

void IslandObjectsConfig::OnAfterDeserialize() {
    Objects.clear();
    // Stops at the shorter list: with 3 keys and 2 values the third key is dropped.
    for (size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
        Objects.emplace_back(_keys[i], _values[i]);
}

Pixel InSphereGenerator::GizmoColorFromID(std::string_view id) {
    // The low 24 bits become the colour, so an id keeps its colour: 0x00112233 gives red 0x11,
    // green 0x22 and blue 0x33. Different ids may share one.
    const auto hash = static_cast<uint32_t>(HashHelper::ComputeHash(id));
    return {static_cast<uint8_t>(hash >> 16), static_cast<uint8_t>(hash >> 8), static_cast<uint8_t>(hash), 255};
}

void InSphereGenerator::SetData(const IslandObjectConfig& objectData) {
    IndexOfSphere = objectData.ObjectID;
    Object().SetPose(objectData.SpawnPosition.ToVector3(), Euler(objectData.SpawnRotation.ToVector3()));

    auto& config = Object().GetOrAdd<IslandObjectsConfig>();
    // Replaces the list rather than adding to it, as GetData reads the first pair.
    config.Objects = {{objectData.ConfigID, objectData.DropID}};
    config.IsRenewable = objectData.IsRenewable;
    config.TimeToRenew = objectData.TimeToRenew;

    const Pixel color = GizmoColorFromID(objectData.ConfigID);
    _gizmoColor = Color::Hex(static_cast<uint32_t>(color.r << 16 | color.g << 8 | color.b));
    Object().SetActive(objectData.IsActive);
}

IslandObjectConfig InSphereGenerator::GetData() const {
    const auto& config = Object().Require<IslandObjectsConfig>();
    // Guards the front() calls below, which are undefined on an empty vector.
    if (config.Objects.empty())
        throw std::runtime_error("the marker " + Object().Name() + " has no entry to read");
    return {.ObjectID = IndexOfSphere,
            .SpawnPosition = SharedVector3::FromVector(Object().Position()),
            .SpawnRotation = SharedVector3::FromVector(Object().EulerAngles()),
            .ConfigID = config.Objects.front().first,
            .DropID = config.Objects.front().second,
            .IsActive = Object().IsActive(),
            .IsRenewable = config.IsRenewable,
            .TimeToRenew = config.TimeToRenew};
}

void InSphereGenerator::DrawGizmos() const {
    DebugDraw::WireSphere(Object().Position(), 3, _gizmoColor);
    DebugDraw::WireSphere(Object().Position(), 0.3f, _gizmoColor);
}

}  // namespace IslandGeneration
