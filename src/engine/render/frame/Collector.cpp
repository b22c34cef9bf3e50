/*
 * Turns what one camera sees into a ViewPlan of batches. Plan drives a short-lived Collector
 * through a fixed order: PlaceShadows sets the area that later shadow tests ask about,
 * CollectScene lets renderers call back into Add and AddSkinned, and PlanSky and PlanSurfaces
 * spend one budget on the outcome. Between them, Take drops what is too small or out of view and
 * files the rest as seen items, shadow casters or both.
 */
#include "engine/render/frame/Collector.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/frame/SkyShapes.h"

namespace Engine {
namespace {

constexpr float HalfUsualView = 0.57735f;  ///< the tangent of 30 degrees
constexpr size_t LargeMesh = 1500;         ///< triangles from which a mesh is culled in clusters
constexpr int BlobMapSize = 512;
constexpr float LimbRoom = 1.6f;        ///< how far a pose may reach beyond the skin at rest
constexpr float CloudDrift = 0.12f;     ///< degrees a second
constexpr double TimeWrap = 7200;       ///< seconds; keeps shader time precise
constexpr float WholeMeshShare = 0.7f;  ///< of the triangle budget, that one mesh may take if it were all in view

// Each plane is the matrix's last row plus or minus one of the first three: i = 3 gives row 3
// minus row 1, the upper edge. Dividing by the normal's length turns the plane equation into a
// true distance, which IsInside compares with a radius.
std::array<Vec4, 6> PlanesOf(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    std::array<Vec4, 6> planes;
    for (int i = 0; i < 6; ++i) {
        planes[i] = rows[3] + rows[i / 2] * (i % 2 ? -1.0f : 1.0f);
        planes[i] /= glm::length(Vec3(planes[i]));
    }
    return planes;
}

bool IsInside(const std::array<Vec4, 6>& planes, const Sphere& sphere) {
    const Vec3& at = sphere.center;
    // Each plane is tested alone, so a sphere beyond a corner may pass although nothing of it
    // shows; one that reaches into the view is not refused.
    for (const Vec4& plane : planes)
        if (plane.x * at.x + plane.y * at.y + plane.z * at.z + plane.w < -sphere.radius)
            return false;
    return true;
}

bool Holds(const Sphere& sphere, Vec3 point) {
    return glm::distance(sphere.center, point) < sphere.radius;
}

template <typename Shows>
std::vector<uint32_t> TrianglesOf(const std::vector<Mesh::Cluster>& clusters, const Mat4& matrix, Shows shows) {
    std::vector<uint32_t> triangles;
    for (const Mesh::Cluster& cluster : clusters)
        if (shows(cluster.sphere.Transformed(matrix)))
            triangles.insert(triangles.end(), cluster.triangles.begin(), cluster.triangles.end());
    return triangles;
}

void Spend(FrameStatistics& left, const Batch& batch) {
    left.triangles -= static_cast<int>(batch.TriangleCount());
    --left.drawCalls;
}

const MeshPtr& Quad() {
    static const MeshPtr quad = Mesh::Plane({1, 1});
    return quad;
}

/// Solid things nearest first, then land, which they hide; the sea; outlines, which would be painted over earlier, and
/// what they surround; and last what is seen through.
int StageOf(const Batch& batch) {
    const Shader shader = batch.material->GetShader();
    if (batch.material->Outline().w > 0)
        return batch.pass == Pass::Outline ? 3 : 4;
    return shader == Shader::Sea ? 2 : IsSeeThrough(shader) ? 5 : IsLand(shader) ? 1 : 0;
}

}  // namespace

/// Gathers items into batches for as long as a budget lasts.
class Collector::Batcher {
public:
    Batcher(Pass pass, FrameStatistics& left, std::function<bool(const Sphere&)> shows)
        : _pass(pass), _left(left), _shows(std::move(shows)) {}

    /// False when the budget has no room for it.
    bool Offer(const Item& item, std::vector<Batch>& batches) {
        const Mesh& mesh = *item.mesh;
        const Material& material = *item.material;
        // A negative determinant means that the matrix mirrors the mesh and so reverses the
        // winding of its triangles; such copies cannot share a batch with plain ones.
        const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
        const bool outlined = _pass == Pass::Surface && material.Outline().w > 0;
        size_t triangles = mesh.Submesh(item.submesh).count / 3;

        std::optional<std::vector<uint32_t>> part;
        // Clusters are measured on the mesh at rest, so a skinned one is not cut up by them.
        // Things in front are drawn whatever the view test says, so they are left whole too.
        if (triangles >= LargeMesh && !item.joints && !item.inFront && item.sphere.radius > 8) {
            part = TrianglesOf(mesh.Clusters(item.submesh), item.matrix, _shows);
            triangles = part->size() / 3;
        }
        // A triangle list, joints or an outline belong to one object, so such a batch is neither
        // looked up nor left open for others to join.
        const bool alone = part || item.joints || outlined;
        // Materials are compared by fingerprint and not by address, so separate ones with equal
        // fingerprints can share a draw call.
        const Key key{&mesh, item.submesh, material.Fingerprint(), mirrored, item.receivesShadows, item.inFront};
        const auto found = alone ? _open.end() : _open.find(key);
        // Joining an open batch costs triangles but no draw call. An outlined thing costs two
        // calls, and its triangles count once for the surface and once more for each outline copy.
        const int draws = found != _open.end() ? 0 : outlined ? 2 : 1;
        const auto cost = static_cast<int>(triangles) * (outlined ? 1 + OutlineCopies : 1);
        // Nothing of it is in view, yet it counts as accepted: a false would make PlanSurfaces
        // drop its shadow as well.
        if (cost == 0)
            return true;
        // Infinite importance passes even when the budget is used up, so the remainder may fall
        // below zero; finite items with any cost are then refused.
        if (item.importance < Infinity && (cost > _left.triangles || draws > _left.drawCalls))
            return false;
        _left.triangles -= cost;
        _left.drawCalls -= draws;

        if (found != _open.end()) {
            batches[found->second].matrices.push_back(item.matrix);
            return true;
        }
        if (!alone)
            _open.emplace(key, batches.size());
        batches.push_back({item.mesh,
                           item.material,
                           {item.matrix},
                           _pass,
                           item.submesh,
                           mirrored,
                           item.receivesShadows,
                           item.joints ? *item.joints : std::vector<Mat4>(),
                           std::move(part)});
        if (outlined) {
            Batch outline = batches.back();
            outline.pass = Pass::Outline;
            outline.matrices.assign(OutlineCopies, item.matrix);
            batches.push_back(std::move(outline));
        }
        return true;
    }

    static std::vector<const Item*> ByImportance(const std::vector<Item>& items) {
        std::vector<const Item*> sorted;
        sorted.reserve(items.size());
        for (const Item& item : items)
            sorted.push_back(&item);
        std::ranges::stable_sort(sorted, std::greater(), &Item::importance);
        return sorted;
    }

private:
    using Key = std::tuple<const Mesh*, size_t, size_t, bool, bool, bool>;

    Pass _pass;
    // A reference, so the caller can refill the budget between offers, as PlanSurfaces does for
    // shadows.
    FrameStatistics& _left;
    std::function<bool(const Sphere&)> _shows;
    // Holds positions in the vector passed to Offer. One batcher fills both the world and the
    // foreground, and the key's inFront keeps their positions apart; without it an index could
    // point into the wrong vector.
    std::map<Key, size_t> _open;
};

ViewPlan Collector::Plan(const Camera& camera, FrameStatistics spent) {
    Collector collector(camera);
    collector.PlaceShadows();
    collector.CollectScene();

    // The camera's effect has one draw call and two triangles set aside before anything else is
    // planned.
    FrameStatistics left{collector._level.drawBudget - spent.drawCalls - (camera.effect ? 1 : 0),
                         collector._level.triangleBudget - spent.triangles - (camera.effect ? 2 : 0)};
    // At level 2, with nothing spent and no effect, 100 calls and 40'000 triangles shrink to 20
    // and 8'000.
    if (!collector.IsForScreen())
        left = {left.drawCalls / 5, left.triangles / 5};
    collector.PlanSky(left);
    collector.PlanSurfaces(left);
    return std::move(collector._plan);
}

Collector::Collector(const Camera& camera) : _camera(camera) {
    _plan.viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    _plan.eye = camera.Object().Position();
    _plan.time = static_cast<float>(std::fmod(Time::Now(), TimeWrap));
    _plan.clearColor = camera.backgroundColor.ToVec4();
    _plan.target = camera.targetTexture;
    _plan.effect = camera.effect;
    _plan.samples = _level.samples;
    _planes = PlanesOf(_plan.viewProjection);
    // Is 1 at a field of view of 60 degrees and about 1.73 at 90, where everything looks that much
    // farther away.
    _zoom = std::tan(camera.fieldOfView / 2 * DegToRad) / HalfUsualView;
    _sun = Normalized(Vec3(ShaderGlobals::GetVector("_lightMain")));
    if (camera.replacementShader)
        _replacement = Material::Create(*camera.replacementShader);
}

void Collector::Add(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix, Role role) {
    Take(mesh, materials, matrix, role, nullptr);
}

void Collector::AddSkinned(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                           std::vector<Mat4> joints) {
    // Items keep the address of the joints stored here, so the elements must stay in place until
    // planning is done.
    Take(mesh, materials, matrix, Role::Thing, &_joints.emplace_back(std::move(joints)));
}

const MeshPtr& Collector::Fitting(const MeshPtr& mesh, const std::vector<MeshPtr>& lighter) const {
    const MeshPtr* fitting = &mesh;
    for (const MeshPtr& version : lighter) {
        // The mesh's list holds three indices for each triangle, hence the 3. At level 2 the limit
        // is 0.7 * 40'000 = 28'000 triangles. The last version is taken without a test, as nothing
        // lighter follows it.
        if (static_cast<float>((*fitting)->triangles.size()) <= 3 * WholeMeshShare * _level.triangleBudget)
            break;
        fitting = &version;
    }
    return *fitting;
}

Quat Collector::EyeRotation() const {
    return _camera.Object().Rotation();
}

bool Collector::IsInView(const Sphere& sphere) const {
    return IsInside(_planes, sphere);
}

bool Collector::MightShow(Sphere sphere) const {
    // The same allowance that Take gives to jointed meshes; a smaller one here would drop limbs
    // that Take would still show.
    sphere.radius *= LimbRoom;
    return (_renderer && _renderer->_inFront) || IsInView(sphere) || ShadowShows(sphere);
}

// Distance as it would look at a 60-degree field of view. An orthographic camera shows everything
// at one scale, so the point is ignored there. The floor of 0.01 keeps ScreenHeight from dividing
// by zero.
float Collector::ApparentDistance(Vec3 point) const {
    if (_camera.orthographic)
        return _camera.orthographicSize / HalfUsualView;
    return std::max(glm::distance(point, _plan.eye), 0.01f) * _zoom;
}

float Collector::LodHeight(const Sphere& sphere) const {
    return ScreenHeight(sphere) * _level.lodBias;
}

// The sphere's diameter over the height of the view at its distance: a radius of 1 at 10 metres
// and 60 degrees gives 1 / 5.77, about 0.17. Close up it may exceed 1.
float Collector::ScreenHeight(const Sphere& sphere) const {
    return sphere.radius / (ApparentDistance(sphere.center) * HalfUsualView);
}

bool Collector::ShadowShows(const Sphere& sphere) const {
    if (_plan.shadows == ShadowMode::None)
        return false;
    const Vec3 offset = sphere.center - _shadowed.center;
    const float reach = _shadowed.radius + sphere.radius;
    // Taking off three quarters of the square makes distance along the sun's direction count by
    // half: a caster 40 metres straight towards the sun counts as 20 metres off. This keeps things
    // whose shadows fall into the area from far up the light.
    const float along = glm::dot(offset, _sun);
    // A shadow falls about as far from its caster as that is tall.
    return glm::dot(offset, offset) - along * along * 0.75f < reach * reach &&
           IsInView({sphere.center - _sun * (sphere.radius * 1.2f), sphere.radius * 2});
}

void Collector::PlaceShadows() {
    if (Light::All().empty() || !IsForScreen() || _camera.replacementShader)
        return;
    // Only the first light throws shadows.
    const Light& light = *Light::All().front();
    const float radius = _level.shadowRadius * light.shadowReach;
    _plan.shadows = _level.shadowMapSize > 0 ? ShadowMode::Map : ShadowMode::Blobs;
    _plan.shadowMapSize = _level.shadowMapSize > 0 ? _level.shadowMapSize : BlobMapSize;
    // Metres covered by one pixel of the map: at level 2 with a reach of 1, 52 / 1024 is about
    // 0.05.
    _plan.shadowTexel = 2 * radius / static_cast<float>(_plan.shadowMapSize);

    const Vec3 forward = _camera.Object().Forward();
    // Without a set start, the area is pushed ahead so that little of it is wasted behind the eye:
    // for a level view and a radius of 26, its centre lies about 16 metres ahead and it reaches
    // about 10 metres back.
    _shadowed = {_plan.eye + (light.shadowStart > 0 ? forward * light.shadowStart : Flat(forward) * (radius * 0.62f)),
                 radius};

    // The map moves in whole texels, or every shadow's edge would crawl as the player walks.
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-_sun, Axis::Forward)));
    const Vec3 center = glm::round(Vec3(view * Vec4(_shadowed.center, 1)) / _plan.shadowTexel) * _plan.shadowTexel;
    // Three radii of depth each way leave room for the casters that ShadowShows accepts from
    // outside the area along the sun.
    _plan.shadowViewProjection = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius,
                                                 center.y + radius, center.z - 3 * radius, center.z + 3 * radius) *
                                 view;
}

void Collector::CollectScene() {
    // Poses come before the renderers are collected, since skinned ones read their bones' matrices
    // there. No renderer is marked as in front yet, so MightShow cannot tell, and the animator's
    // children are asked directly.
    for (Animator* animator : Animator::Posable())
        if (animator->Object().GetInChildren<DrawInFront>() || MightShow(animator->Reach()))
            animator->ApplyPose();
    // Other cameras draw the levels as last chosen, or each would switch them to suit its own
    // view.
    if (IsForScreen())
        for (LodGroup* group : LodGroup::All())
            group->Select(LodHeight(group->LocalSphere().Transformed(group->Object().WorldMatrix())));

    DrawInFront::Mark(true);
    for (Renderer* renderer : Renderer::All())
        if (!renderer->_hiddenByLod && _camera.cullingMask & MaskOf(renderer->Object().Layer())) {
            _renderer = renderer;
            renderer->Collect(*this);
        }
    DrawInFront::Mark(false);
    // What DebugDraw adds next then belongs to no renderer, and so neither casts nor receives
    // shadows.
    _renderer = nullptr;
    DebugDraw::Collect(*this);
}

void Collector::Take(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix, Role role,
                     const std::vector<Mat4>* joints) {
    Sphere sphere = mesh->Measure().sphere.Transformed(matrix);
    const float height = ScreenHeight(sphere);
    const bool inFront = _renderer && _renderer->_inFront;
    // Vital things and cover skip the test for the smallest size, but only vital ones are also
    // exempt from the budget.
    const bool vital = role == Role::Vital || inFront;
    if (materials.empty() || sphere.radius <= 0 || (!vital && role != Role::Cover && height < _level.smallestSize))
        return;
    sphere.radius *= joints ? LimbRoom : 1;
    const bool seen = inFront || IsInView(sphere);
    const bool casts = _renderer && _renderer->castsShadows && role != Role::Cover && !inFront && ShadowShows(sphere);
    // Scales height into importance: a jointed figure 0.1 high scores 0.4 and so goes before a
    // plain thing 0.3 high.
    const float weight = joints ? 4 : role == Role::Thing ? 1 : role == Role::Scenery ? 0.7f : 0.4f;
    // Leaves round the eye would fill the whole picture, so a bush or a crown that the eye stands in is not seen from
    // within; its shadow stays.
    const bool aroundEye =
        seen && IsForScreen() && Holds(sphere, _plan.eye) && Holds(mesh->Measure().bulk.Transformed(matrix), _plan.eye);

    for (size_t submesh = 0; submesh < mesh->SubmeshCount() && (seen || casts); ++submesh) {
        // With fewer materials than submeshes, the last one serves the rest: of three submeshes
        // with two materials, the third takes the second.
        const MaterialPtr& material = materials[std::min(submesh, materials.size() - 1)];
        const Shader shader = material->GetShader();
        // The running number ties the seen copy of a submesh to its caster copy, so PlanSurfaces
        // can drop the shadow of what it left out.
        Item item{mesh,    material, submesh, matrix, sphere, height * weight, _renderer && _renderer->receivesShadows,
                  inFront, joints,   _taken++};
        // Filed before the material and importance change below, so a shadow keeps its finite
        // importance and can be dropped even when the thing itself must be drawn.
        if (casts && IsSunlit(shader) && (!IsLand(shader) || _level.groundCasts))
            _casters.push_back(item);
        if (_replacement) {
            // Foam is only where something meets the sea, which spares drawing a whole island's trees.
            const bool dry = _camera.replacementShader == Shader::Foam &&
                             std::abs(sphere.center.y - ShaderGlobals::GetFloat("_seaLevel")) > sphere.radius;
            if (IsSeeThrough(shader) || IsLand(shader) || inFront || dry)
                continue;
            item.material = _replacement;
        } else if (IsForScreen() && (vital || IsLand(shader) || shader == Shader::RegionFog)) {
            item.importance = Infinity;
        }
        if (seen && !(aroundEye && shader == Shader::Foliage))
            _seen.push_back(item);
    }
}

void Collector::PlanSky(FrameStatistics& left) {
    const MaterialPtr material = Sky::GetMaterial();
    if (_camera.clear != Camera::Clear::Sky || !material || _camera.orthographic)
        return;
    // Set before the test for visible sky, so a camera that looks down still clears to the fog's
    // colour.
    _plan.clearColor = {Vec3(ShaderGlobals::GetVector("_fogColor")), 1};
    // Tests the rays through two corners of the view. The slack of -0.05 still counts the sky as
    // seen when they point up to about 3 degrees below the horizon.
    const bool seesSky = std::ranges::any_of(std::array{0.0f, 1.0f}, [this](float x) {
        return _camera.ScreenPointToRay(_camera.PixelSize() * Vec2(x, 1)).direction.y > -0.05f;
    });
    if (!seesSky)
        return;
    const Vec2 size = _camera.PixelSize();
    // Uses the eye's rotation but not its position, so walking never brings the sky nearer.
    _plan.skyViewProjection = glm::perspectiveLH_NO(_camera.fieldOfView * DegToRad, size.x / size.y, 0.1f, 10.0f) *
                              glm::mat4_cast(glm::conjugate(EyeRotation()));
    const auto planes = PlanesOf(_plan.skyViewProjection);
    const SkyShapes& shapes = SkyShapes::Get();

    _plan.sky.push_back({shapes.dome, material, {Mat4(1)}, Pass::SkyDome});
    // The sun is tested as a sphere one unit from the eye; the usual size of 10 gives it a radius
    // of 0.6.
    if (IsInside(planes, {_sun, 0.06f * ShaderGlobals::GetFloat("_sunSize")}))
        _plan.sky.push_back({Quad(), material, {Mat4(1)}, Pass::Sun});
    const Mat4 drift = glm::mat4_cast(Euler(0, static_cast<float>(std::fmod(Time::Now() * CloudDrift, 360)), 0));
    Batch clouds{shapes.clouds, material, {drift}, Pass::Clouds};
    clouds.someTriangles =
        TrianglesOf(shapes.eachCloud, drift, [&](const Sphere& cloud) { return IsInside(planes, cloud); });
    if (clouds.TriangleCount() > 0)
        _plan.sky.push_back(std::move(clouds));
    // The sky is not refused for lack of budget; its cost just leaves less for the surfaces
    // planned after it.
    for (const Batch& batch : _plan.sky)
        Spend(left, batch);
}

void Collector::PlanSurfaces(FrameStatistics& left) {
    // Shadows and surfaces share the budget, the most conspicuous first, and the shadows take no more than their part
    // of it. What the budget leaves out of the picture throws no shadow into it.
    FrameStatistics shadowPart{left.drawCalls * 3 / 10, left.triangles * 3 / 10};
    // Refilled before each shadow offer; the shadow batcher keeps a reference to it.
    FrameStatistics room;
    Batcher surfaces(Pass::Surface, left, [this](const Sphere& sphere) { return IsInView(sphere); });
    Batcher shadows(Pass::ShadowCaster, room, [this](const Sphere& sphere) { return ShadowShows(sphere); });
    Batch blobs{Quad(), Material::Create(Shader::Lit), {}, Pass::Blob};
    const Quat towardsSun = FromToRotation(Axis::Up, _sun);

    std::vector<Item> all = std::move(_seen);
    const size_t firstCaster = all.size();
    all.insert(all.end(), std::make_move_iterator(_casters.begin()), std::make_move_iterator(_casters.end()));
    std::vector<bool> leftOut(_taken);
    for (const Item* item : Batcher::ByImportance(all)) {
        // The pointers lead into the joined list, so an address before the first caster marks a
        // seen item, and the list must not grow during the loop. The stable sort puts a seen copy
        // before its caster of equal importance, so its fate is known when the shadow's turn
        // comes.
        if (item < all.data() + firstCaster) {
            if (!surfaces.Offer(*item, item->inFront ? _plan.foreground : _plan.world))
                leftOut[item->taken] = true;
            continue;
        }
        if (leftOut[item->taken])
            continue;
        if (_plan.shadows == ShadowMode::Blobs) {
            const int draws = blobs.matrices.empty() ? 1 : 0;
            // One blob serves the whole mesh, so only the first submesh makes it. All blobs share
            // a batch: the first costs a draw call, and each costs two triangles.
            if (item->submesh > 0 || left.triangles < 2 || left.drawCalls < draws)
                continue;
            const Sphere bulk = item->mesh->Measure().bulk.Transformed(item->matrix);
            blobs.matrices.push_back(Compose(bulk.center, towardsSun, Vec3(bulk.radius * 2.2f)));
            left.triangles -= 2;
            left.drawCalls -= draws;
        } else {
            // An offer may use no more than the smaller remainder, and its cost then comes off
            // both. With 12'000 triangles left for shadows and 5'000 overall, a caster of 2'000
            // leaves 10'000 and 3'000.
            room = {std::min(shadowPart.drawCalls, left.drawCalls), std::min(shadowPart.triangles, left.triangles)};
            const FrameStatistics before = room;
            shadows.Offer(*item, _plan.casters);
            for (FrameStatistics* budget : {&shadowPart, &left}) {
                budget->drawCalls -= before.drawCalls - room.drawCalls;
                budget->triangles -= before.triangles - room.triangles;
            }
        }
    }
    if (!blobs.matrices.empty())
        _plan.casters.push_back(std::move(blobs));

    const auto order = [this](const Batch& batch) {
        const int stage = StageOf(batch);
        const Vec3 center = batch.mesh->Measure().sphere.Transformed(batch.matrices.front()).center;
        // The negative distance puts the farthest see-through batch first, so nearer ones blend
        // over it. Others tie at 0, and the stable sort keeps them in the order of importance in
        // which they were opened. A batch is placed by its first matrix alone.
        return std::pair(stage, IsSeeThrough(batch.material->GetShader()) ? -ApparentDistance(center) : 0);
    };
    std::ranges::stable_sort(_plan.world, {}, order);
    std::ranges::stable_sort(_plan.foreground, {}, order);
}

}  // namespace Engine
