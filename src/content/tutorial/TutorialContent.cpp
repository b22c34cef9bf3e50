#include "content/tutorial/TutorialContent.h"

#include "content/islands/Islands.h"
#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellHooks.h"
#include "tools/cheats/CheatsManager.h"
#include "tutorial/TutorialManager.h"

namespace Content {

namespace {

/// Over the HUD and the blocker's light; under every window, and clear of the mentor's bubble.
constexpr int TutorialLayer = CanvasOrder::Screens + 5;
const Color MarkerGold = Color::Hex(0xF2C94C);

/// Puts the triangle so that its front faces away from `inside`.
void AddFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color color) {
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - inside) < 0)
        std::swap(b, c);
    for (const Vec3& corner : {a, b, c}) {
        mesh.triangles.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back(corner);
        mesh.colors.push_back(ToPixel(color.ToVec4()));
    }
}

/// A faceted arrow that points down at what the player is to reach, its tip at the origin.
MeshPtr MarkerArrow() {
    static const MeshPtr arrow = [] {
        constexpr int Sides = 8;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "TutorialMarker";
        const auto around = [](int side, float radius, float height) {
            return Euler(0, 360.f * static_cast<float>(side) / Sides, 0) * Vec3(0, height, radius);
        };
        const Color rim = Lerp(MarkerGold, Color::Hex(0x8A5A12), 0.35f);
        for (int i = 0; i < Sides; ++i) {
            const Color face = i % 2 ? MarkerGold : Lerp(MarkerGold, Color::White(), 0.25f);
            // The head: a cone from the tip, closed above.
            AddFacing(*mesh, {0, 0, 0}, around(i, 0.5f, 0.65f), around(i + 1, 0.5f, 0.65f), {0, 0.4f, 0}, face);
            AddFacing(*mesh, {0, 0.65f, 0}, around(i, 0.5f, 0.65f), around(i + 1, 0.5f, 0.65f), {0, 0, 0}, rim);
            // The shaft.
            const Vec3 low0 = around(i, 0.2f, 0.6f), low1 = around(i + 1, 0.2f, 0.6f);
            const Vec3 high0 = around(i, 0.2f, 1.4f), high1 = around(i + 1, 0.2f, 1.4f);
            AddFacing(*mesh, low0, high0, high1, {0, 1, 0}, face);
            AddFacing(*mesh, low0, high1, low1, {0, 1, 0}, face);
            AddFacing(*mesh, {0, 1.4f, 0}, high0, high1, {0, 0, 0}, Lerp(MarkerGold, Color::White(), 0.4f));
        }
        mesh->RecalculateNormals();
        return mesh;
    }();
    return arrow;
}

/// A soft ring of light on the ground, level and facing up, seen from both sides.
MeshPtr GroundRing() {
    static const MeshPtr ring = [] {
        constexpr int Sides = 32;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "TutorialRing";
        const float radii[] = {0.75f, 1.0f, 1.3f};
        const float alphas[] = {0, 0.85f, 0};
        for (int i = 0; i < Sides; ++i)
            for (int band = 0; band < 2; ++band) {
                const auto at = [&](int side, int k) {
                    return Euler(0, 360.f * static_cast<float>(side) / Sides, 0) * Vec3(0, 0.05f, radii[k]);
                };
                const Vec3 quad[] = {at(i, band), at(i + 1, band), at(i + 1, band + 1), at(i, band + 1)};
                const float alpha[] = {alphas[band], alphas[band], alphas[band + 1], alphas[band + 1]};
                for (const auto& [a, b, c] :
                     {std::array{0, 1, 2}, std::array{0, 2, 3}, std::array{0, 2, 1}, std::array{0, 3, 2}})
                    for (const int corner : {a, b, c}) {
                        mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size()));
                        mesh->vertices.push_back(quad[corner]);
                        mesh->colors.push_back(ToPixel(MarkerGold.WithAlpha(alpha[corner]).ToVec4()));
                    }
            }
        mesh->RecalculateNormals();
        return mesh;
    }();
    return ring;
}

void BuildMarker(SceneObject& root) {
    auto& motion = root.Add<TargetMoverRotator>();
    motion._height = 0.3f;
    motion._speed = 60;
    motion._heightSpeed = 3;
    SceneObject& arrow = root.AddChild("Arrow");
    arrow.SetLocalScale(Vec3(0.75f));
    arrow.Add<MeshRenderer>(MarkerArrow(), Material::Create(Shader::Glow, MarkerGold));
}

void BuildGroundEffect(SceneObject& root) {
    // The manager turns the effect by -90 degrees of pitch as it places it, and this turns it back.
    SceneObject& ring = root.AddChild("Ring");
    ring.SetLocalEulerAngles({90, 0, 0});
    ring.Add<MeshRenderer>(GroundRing(), Material::Create(Shader::Additive));
}

/// A hand that moves from `from` to `to` over a picture of the gesture.
void BuildGesture(SceneObject& root, const char* picture, Vec2 pictureSize, Vec2 from, Vec2 to) {
    auto& motion = root.Add<GestureMotion>();
    motion._from = Vec3(from, 0);
    motion._to = Vec3(to, 0);
    Stack{
        Icon(picture)
            .Size(pictureSize.x, pictureSize.y)
            .At(Anchor::Center)
            .Tint(Color::White().WithAlpha(0.9f))
            .Bind(motion._pulse),
        Stack{Icon("gesture_hand", 96).At(Anchor::TopLeft, {-20, -14})}.Size(96).At(Anchor::Center).Bind(motion._hand),
    }
        .Size(pictureSize.x, pictureSize.y)
        .At(Anchor::Center)
        .BuildOn(root);
}

void BuildMessage(SceneObject& root) {
    auto& message = root.Add<TutorialMessage>();
    CanvasScreen(root, TutorialLayer,
                 {Stack{Plate(Label(message._textLabel).Outlined()).Bind(message._background).At(Anchor::Center)}
                      .Size(10)
                      .At(Anchor::BottomLeft)
                      .Hidden()
                      .Bind(message._mainParent)});
}

/// A loop round the grove and the building site that keeps well off the raft.
Loop SiteLoop() {
    return {{166, 57}, {200, 57}, {202, 74}, {201, 112}, {176, 113}, {166, 92}};
}

}  // namespace

void RegisterTutorial() {
    Templates::Register("Tutorial/Marker", BuildMarker);
    Templates::Register("Tutorial/GroundEffect", BuildGroundEffect);
    Templates::Register("Tutorial/Gestures/Swipe", [](SceneObject& root) {
        BuildGesture(root, "gesture_swipe", {320, 96}, {-130, 0}, {130, 0});
    });
    Templates::Register("Tutorial/Gestures/Move", [](SceneObject& root) {
        BuildGesture(root, "gesture_tap", {150, 150}, {0, -10}, {0, 70});
    });
    Templates::Register("Tutorial/Gestures/Button", [](SceneObject& root) {
        BuildGesture(root, "gesture_tap", {120, 120}, {20, -40}, {0, 0});
    });
    Templates::Register(std::string(TutorialMessage::ResourcePath), BuildMessage);

    // The developer's panel skips the tutorial through the manager, so that the step is left and the game handed over.
    CheatsManager::OnSkipTutorial->Add([] {
        if (auto* manager = SceneObject::FindFirst<TutorialManager>(); manager && manager->FSM)
            manager->ChangeStep(TutorialStep::Completed);
    });
    shellHooks->ChooseSpawnPoint.Add([](TutorialStep step, Ref<SceneObject>& spawn) {
        auto* borders = SceneObject::FindFirst<BorderManager>();
        if (!borders)
            return;
        borders->SetupBorders(step);
        if (SceneObject* point = borders->GetSpawnPoint(step))
            spawn = point;
    });
}

void AddTutorial(SceneObject& root, const IslandLayout& layout, SceneObject& markers) {
    SceneObject& tutorial = root.AddChild("Tutorial");
    auto& manager = tutorial.Add<TutorialManager>();
    manager._tutButtonsManager = tutorial.Add<TutorialButtonsManager>();

    auto& targets = tutorial.Add<TargetManager>();
    targets._tutTargetTemplate = Templates::Load("Tutorial/Marker");
    targets._tutEffectTemplate = Templates::Load("Tutorial/GroundEffect");
    for (const char* name : {"StartChest", "EnemySpawnPlace", "BuildingPlace_0", "BuildingPlace_1", "BuildingPlace_2",
                             "BuildingPlace_3", "BuildingPlace_4", "BuildingPlace_Chest"})
        if (SceneObject* marker = markers.FindChild(name))
            targets.AddUnit(name, *marker);
    manager._tutTargetManager = targets;

    // Fences by step: round the landing until the inventory has been taught, round the grove until the pirate has been
    // looted, and round the grove and the building site until the box stands. Auto-play may go anywhere.
    SceneObject& fences = tutorial.AddChild("Borders");
    std::map<std::string, Ref<SceneObject>> fence;
    for (const auto& [name, loop] : layout.borders)
        fence[name] = AddFence(fences, name, loop);
    fence["Site"] = AddFence(fences, "Site", SiteLoop());
    for (const auto& [name, object] : fence)
        object->SetActive(false);

    auto& borders = tutorial.Add<BorderManager>();
    const auto place = [&](TutorialStep first, TutorialStep last, const char* border, const char* spawn) {
        for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step)
            borders._borderUnits.push_back({static_cast<TutorialStep>(step), border ? fence.at(border) : nullptr,
                                            spawn ? markers.FindChild(spawn) : nullptr});
    };
    using enum TutorialStep;
    place(EyeControl, MoveControlToChest, "Landing", nullptr);
    place(OpenContainer, CloseInventory, "Landing", "ChestSide");
    place(ResourceCollection, GetPirateLoot, "Grove", "GroveSide");
    place(Build, BuildChest, "Site", "BuildingPlace_0");
    place(AutoHarvest, AutoHarvest, nullptr, "BuildingPlace_0");
    manager._tutBorderManager = borders;

    SceneObject& layer = tutorial.AddChild("Gestures");
    CanvasScreen(layer, TutorialLayer, {});
    auto& gestures = layer.Add<GestureManager>();
    gestures._swipeGestureTemplate = Templates::Load("Tutorial/Gestures/Swipe");
    gestures._moveGestureTemplate = Templates::Load("Tutorial/Gestures/Move");
    gestures._buttonGestureTemplate = Templates::Load("Tutorial/Gestures/Button");
    manager._tutGestureManager = gestures;
}

}  // namespace Content
