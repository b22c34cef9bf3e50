/*
 * Gives the renderer its sun direction, sky material and sea. The sea starts baking its shore map
 * on another thread in OnStart; the first look from Collect takes that result if the land still
 * has the same print, and otherwise bakes on the spot. Later looks, at most one every half second,
 * bake again only when the print has changed.
 */
#include "engine/render/Environment.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/render/frame/Collector.h"
#include "engine/render/frame/ShoreMap.h"
#include "engine/render/frame/SkyShapes.h"

namespace Engine {
namespace {

constexpr double SecondsBetweenLooks = 0.5;

Global<MaterialPtr> skyMaterial{[] { return Material::Create(Shader::Sky); }};

std::vector<Mesh::Placed> AllLand() {
    std::vector<Mesh::Placed> land;
    for (Renderer* renderer : Renderer::All()) {
        const auto isLand = [](const MaterialPtr& material) { return IsLand(material->GetShader()); };
        if (!std::ranges::any_of(renderer->SharedMaterials(), isLand))
            continue;
        if (const auto* ground = dynamic_cast<MeshRenderer*>(renderer); ground && ground->mesh)
            land.push_back({ground->mesh.get(), ground->Object().WorldMatrix()});
    }
    return land;
}

}  // namespace

void Light::OnEnable() {
    Listed::OnEnable();
    ShaderGlobals::SetVector("_lightMain", {-Object().Forward(), 0});
}

void Sky::SetMaterial(MaterialPtr material) {
    skyMaterial = std::move(material);
}

MaterialPtr Sky::GetMaterial() {
    return *skyMaterial;
}

Sea::Sea() {
    SetSharedMaterial(Material::Create(Shader::Sea));
    castsShadows = false;
}

Bounds Sea::WorldBounds() const {
    return SeaDisc()->Measure().box.Transformed(Compose(Object().Position(), NoRotation, Vec3(1)));
}

void Sea::Collect(Collector& collector) {
    if (!collector.IsForScreen())
        return;
    if (Time::UnscaledNow() >= _nextLook)
        RefreshShore();
    // The disc follows the eye in x and z; only its height is the object's.
    const Vec3 center(collector.Eye().x, Object().Position().y, collector.Eye().z);
    collector.Add(SeaDisc(), SharedMaterials(), Compose(center, NoRotation, Vec3(1)), Collector::Role::Vital);
}

void Sea::OnStart() {
    ShaderGlobals::SetFloat("_seaLevel", Object().Position().y);
    const std::vector<Mesh::Placed> land = AllLand();
    _bakingPrint = PrintOf(land);
    // Corners, level and scale are captured on the calling thread, so the worker never reads a
    // mesh or scene object.
    _baking = std::async(std::launch::async,
                         [corners = ShoreMap::CornersOf(land), level = Object().Position().y,
                          scale = shoreScale]() mutable { return ShoreMap::Bake(std::move(corners), level, scale); });
}

size_t Sea::PrintOf(std::span<const Mesh::Placed> land) {
    size_t print = 0;
    for (const auto& [mesh, matrix] : land) {
        // To the half metre, so that land which only bobs is left alone.
        const glm::ivec3 place(matrix[3] * 2.0f);
        // Places are cut to whole halves: x = 3.2 and 3.4 both give 6, but 3.6 gives 7. The
        // revision makes an edited mesh count even where it stands still.
        print = print * 31 + std::hash<const Mesh*>()(mesh) + mesh->Revision() + place.x * 7919 + place.y * 104729 +
                place.z;
    }
    return print;
}

void Sea::RefreshShore() {
    _nextLook = Time::UnscaledNow() + SecondsBetweenLooks;
    const std::vector<Mesh::Placed> land = AllLand();
    const size_t print = PrintOf(land);
    // The optional is empty before the first look and so equals no print, which lets that look
    // through.
    if (std::exchange(_landPrint, print) == print)
        return;
    std::optional<ShoreMap> baked;
    // Waits for the worker if it is still busy, and leaves the future invalid, so this happens
    // once. The early map is dropped if the land has changed since.
    if (_baking.valid())
        if (ShoreMap early = _baking.get(); _bakingPrint == print)
            baked = std::move(early);
    const ShoreMap shore = baked ? *baked : ShoreMap::Bake(land, Object().Position().y, shoreScale);
    OwnMaterial()->SetTexture("_shoreTex", shore.texture);
    OwnMaterial()->SetVector("_shoreRect", {shore.origin, shore.size});
}

}  // namespace Engine
