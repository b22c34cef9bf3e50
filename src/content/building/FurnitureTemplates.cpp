/*
 * Turns the table of furniture kinds into templates and holds the helpers for looks, surfaces and
 * anchors that the building pieces use too. RegisterFurniture registers two templates per kind,
 * and BuildFurniture fills an object from one table row when a template is built. The version for
 * placing carries green and red ghosts beside the normal look, while the restored one has the
 * normal look alone. Colliders and looks are both shifted by the row's lift, so they have to
 * change together.
 */
#include "building/BuildInteractions.h"
#include "building/Furniture.h"
#include "content/building/BuildingContent.h"
#include "content/building/Looks.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/Resources.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/Renderer.h"
#include "shell/Layers.h"

#include <map>

namespace Content {

namespace {

using ConcreteSharedLogic::FurnIDEnum;

struct FurnitureKind {
    FurnIDEnum id;
    FurnAnchorType anchor = FurnAnchorType::SmallFound;
    float lift = 0;  ///< of its pivot above its base: saves place it so
};

// clang-format off
const FurnitureKind Kinds[] = {
    {FurnIDEnum::furniture_box_copper},
    {FurnIDEnum::furniture_box_iron},
    {FurnIDEnum::furniture_box_wood},
    {FurnIDEnum::furniture_campfire,        FurnAnchorType::CampfireAnchor},
    {FurnIDEnum::furniture_garden,          FurnAnchorType::GardenAnchor, 0.36f},
    {FurnIDEnum::furniture_rain_catcher,    FurnAnchorType::GardenAnchor},
    {FurnIDEnum::furniture_sawmill},
    {FurnIDEnum::furniture_smelter,         FurnAnchorType::SmallFound, 1.67f},
    {FurnIDEnum::furniture_stonecutter},
    {FurnIDEnum::furniture_tanning_rack},
    {FurnIDEnum::decor_plant_ficus},
    {FurnIDEnum::decor_plant_palm},
    {FurnIDEnum::decor_plant_flowerbed},
    {FurnIDEnum::decor_table_wood},
    {FurnIDEnum::decor_chair_wood},
    {FurnIDEnum::decor_bed_wood},
    {FurnIDEnum::decor_stake_cow},
    {FurnIDEnum::decor_stake_tricorne_blue},
    {FurnIDEnum::decor_barrel},
    {FurnIDEnum::decor_statue_pig_wood},
};
// clang-format on

/// The layer of the anchors that furniture of that kind looks for.
int AnchorLayerOf(FurnAnchorType type) {
    // Only gardens' places have a layer of their own. Campfire places share theirs with the small
    // ones, so there the anchor's type has to tell them apart.
    return type == FurnAnchorType::GardenAnchor ? Layers::BigFurnAnchor : Layers::FurnAnchor;
}

// Takes the mesh of the node named "Body" alone, and throws when the model has no such node, so a
// wrongly exported model shows up as soon as its template is built.
MeshPtr BodyOf(const std::string& path) {
    const ModelPtr model = Model::Load(path);
    const int body = model->FindNode("Body");
    if (body < 0)
        throw std::runtime_error(path + " has no Body");
    return model->nodes[static_cast<size_t>(body)].mesh;
}

SceneObject& AddLook(SceneObject& root, const char* name, const std::string& model, float lift) {
    SceneObject& look = root.AddChild(name, {0, -lift, 0});
    AddModel(look, model);
    return look;
}

/// Without `withPlacing`, the looks that show whether it fits are left out.
void BuildFurniture(SceneObject& root, const FurnitureKind& kind, bool withPlacing) {
    const std::string id = NameOf(kind.id);
    const std::string model = "Models/Furniture/" + id;
    root.SetTag("Furniture");
    root.SetLayer(Layers::Furniture);

    // The box is measured on the model, whose base is its origin, then lowered by the lift to
    // match the looks. For the smelter, with a lift of 1.67, a base at 0 moves to -1.67, which
    // leaves the object's pivot 1.67 above the base.
    Bounds bounds = Model::Load(model)->NearMesh()->Measure().box;
    bounds.min.y -= kind.lift;
    bounds.max.y -= kind.lift;
    auto& box = root.Add<BoxCollider>(bounds.Size(), bounds.Center());
    // Widened by 0.15 on each side in x and z, so paths keep a little clear of the furniture; the
    // height is unchanged.
    root.Add<NavCut>(bounds.Size() + Vec3(0.3f, 0, 0.3f), bounds.Center());

    auto& unit = root.Add<FurnUnit>();
    unit._idEnum = kind.id;
    unit._id = id;
    unit._type = kind.anchor;
    unit._layerMask = MaskOf(AnchorLayerOf(kind.anchor));
    unit._placingLayer = MaskOf(Layers::Ground, Layers::Building);
    unit._checkVolumeLayers =
        MaskOf(Layers::Default, Layers::Building, Layers::Furniture, Layers::Harvest, Layers::Container);
    unit._offsetPos = {0, kind.lift, 0};
    unit._boxCollider = box;
    unit._normalMesh = AddLook(root, "Normal", model, kind.lift);
    // Without placing, _greenMesh and _redMesh stay unset, so code that handles restored furniture
    // must not count on them.
    if (withPlacing) {
        unit._greenMesh = Tint(AddLook(root, "Fits", model, kind.lift), Looks::Fits);
        unit._redMesh = Tint(AddLook(root, "DoesNotFit", model, kind.lift), Looks::DoesNotFit);
        unit._greenMesh->SetActive(false);
        unit._redMesh->SetActive(false);
    }
    unit.SetEnabled(false);

    auto& placer = root.Add<FurnPlacer>();
    placer._layerMask = MaskOf(Layers::Building);
    // Ends up 0.2 above the base whatever the lift: for the smelter, 0.2 - 1.67 = -1.47 from the
    // pivot.
    placer._rayOriginPoint = root.AddChild("Foot", {0, 0.2f - kind.lift, 0});
    unit._placer = placer;
    root.Add<FurnRemoveInteraction>();

    // The broken model is optional: a kind without that file gets no FabriqueStateSwitcher. Where
    // the file exists, both models need a "Body" node.
    const std::string broken = model + "_broken";
    if (Resources::Exists(broken, ".glb")) {
        auto& look = root.Add<FabriqueStateSwitcher>();
        look.NormalMesh = BodyOf(model);
        look.BrokenMesh = BodyOf(broken);
    }
}

}  // namespace

// Each call creates one material that all renderers under the object share. Inactive ones are
// included, so parts switched off at the time do not come up later in their normal look.
SceneObject& Tint(SceneObject& object, Color color) {
    const MaterialPtr ghost = Material::Create(Shader::Ghost, color, "BuildGhost");
    for (Renderer* renderer : object.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->SetSharedMaterial(ghost);
        renderer->castsShadows = false;
    }
    return object;
}

SceneObject& AsPreBuild(SceneObject& object) {
    for (Renderer* renderer : object.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        std::vector<MaterialPtr> rising;
        for (const MaterialPtr& material : renderer->SharedMaterials()) {
            // The materials are shared with the finished look, so the shader is changed on a
            // clone; changing the original would alter every object that uses it. The clones keep
            // the order of the slots.
            MaterialPtr copy = material->Clone();
            copy->SetShader(Shader::PreBuild);
            copy->name = material->name + " Rising";
            rising.push_back(std::move(copy));
        }
        renderer->SetSharedMaterials(std::move(rising));
    }
    return object;
}

std::shared_ptr<const CollisionMesh> SurfaceOf(const std::string& model) {
    // Held weakly, so that a surface goes with the last piece that stands on it, as the model does.
    static std::map<std::string, std::weak_ptr<const CollisionMesh>, std::less<>> surfaces;
    // A new name yields an empty pointer, which fails to lock just as an expired one does, so both
    // cases lead to building the surface again. The reference stays valid because a map does not
    // move its entries.
    std::weak_ptr<const CollisionMesh>& kept = surfaces[model];
    if (auto surface = kept.lock())
        return surface;
    const MeshPtr mesh = Model::Load(model)->NearMesh();
    auto surface = std::make_shared<const CollisionMesh>(mesh->vertices, mesh->triangles);
    kept = surface;
    return surface;
}

FurnAnchor& AddFurnitureAnchor(SceneObject& parent, FurnAnchorType type, int layer, Vec3 position, Vec2 size) {
    SceneObject& place = parent.AddChild(NameOf(type), position);
    place.SetLayer(layer);
    // Half its height is added to the centre, so the box lies from 0 to 0.05, just on top of the
    // surface that the anchor is placed on.
    place.Add<BoxCollider>(Vec3(size.x, 0.05f, size.y), Vec3(0, 0.025f, 0));
    auto& anchor = place.Add<FurnAnchor>();
    anchor._type = type;
    return anchor;
}

void RegisterFurniture() {
    // The builders keep a reference to the row and run later, which works because Kinds lives as
    // long as the program. A table local to this function would leave them dangling.
    for (const FurnitureKind& kind : Kinds) {
        Templates::Register(FurnitureTemplate(NameOf(kind.id)),
                            [&kind](SceneObject& root) { BuildFurniture(root, kind, true); });
        Templates::Register(RestoredFurnitureTemplate(NameOf(kind.id)),
                            [&kind](SceneObject& root) { BuildFurniture(root, kind, false); });
    }
}

}  // namespace Content
