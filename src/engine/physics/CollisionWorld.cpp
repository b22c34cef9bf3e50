/*
 * Answers ray, sphere, overlap and walking queries about a set of placed solids, with Bullet as
 * the geometry library and no dynamics. Add, Update and Remove keep a Body record and its Bullet
 * object in step, and the object points back to its record. A query asks the broad phase for
 * bodies whose boxes lie near, lets Candidates apply the filter, and then tests the rest exactly.
 * Walk passes them to a Stride, which moves a capsule in short steps and pushes it out of
 * overlaps. Candidates are handled in order of id, so results do not depend on the order inside
 * the broad phase.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

// Rays and sphere casts are cut to this, so even an infinite length gives a finite end point.
constexpr float LongestRay = 10000;
// The least half extent of a box and the least radius of a capsule, so a flat box still has a
// volume to test.
constexpr float ThinnestSolid = 0.002f;
/// Overlaps shallower than this are left alone, so that a resting walker does not tremble.
constexpr float Tolerance = 0.001f;
constexpr glm::vec3 WorldUp{0, 1, 0};

btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// glm's constructor takes w first, so the default is no rotation; Bullet takes w last.
btTransform PoseOf(glm::vec3 position, glm::quat rotation = {1, 0, 0, 0}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

// Sizes are half extents. For a capsule x is the radius and y half the full height, while Bullet
// wants the length between the cap centres: radius 0.5 and half height 1 give 2 * (1 - 0.5) = 1.
std::unique_ptr<btConvexShape> MakeConvex(const Shape& shape) {
    const glm::vec3 size = glm::max(shape.size, ThinnestSolid);
    if (shape.kind == Shape::Kind::Mesh)
        throw std::invalid_argument("a mesh cannot be the volume of a query");
    if (shape.kind == Shape::Kind::Capsule)
        return std::make_unique<btCapsuleShape>(size.x, 2 * (size.y - size.x));
    auto box = std::make_unique<btBoxShape>(ToBullet(size));
    box->setMargin(ThinnestSolid / 2);  // The default would round the edges by 4 cm.
    return box;
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    // The wrapper adds this body's scale to a tree that it does not own, so the mesh must outlive
    // it.
    if (shape.kind == Shape::Kind::Mesh)
        return std::make_unique<btScaledBvhTriangleMeshShape>(&shape.mesh->Tree(), ToBullet(shape.size));
    return MakeConvex(shape);
}

// One solid with its Bullet counterpart. `object` holds raw pointers to this record and to
// `shape`, so a Body must not move while it is in the world; `shape` is declared first and is thus
// destroyed after `object`.
struct Body {
    BodyId id = 0;
    int layer = 0;
    bool isTrigger = false;
    PlacedShape solid;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// Where two solids are closest. The point lies on the body, the normal leaves it, and a negative gap is an overlap.
struct Contact {
    float gap = 0;
    glm::vec3 point{0};
    glm::vec3 normal{0};
};

std::optional<Contact> Closest(const btConvexShape& probe, const btTransform& probePose, const btConvexShape& other,
                               const btTransform& otherPose) {
    // The pair detector measures the gap between separate shapes; the penetration solver supplies
    // depth and direction once they overlap. The body is passed second because Bullet gives its
    // point and normal on the second shape, the normal pointing at the probe.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&probe, &other, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = probePose;
    input.m_transformB = otherPose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult)
        return std::nullopt;
    return Contact{result.m_distance, FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld)};
}

struct TriangleVisitor : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }
    std::function<void(const btVector3*)> visit;
};

// Measures a convex body as one piece and a mesh triangle by triangle, keeping the smallest gap,
// which is the deepest overlap if there is one. `reach` is the widest gap that still counts, so 0
// admits only touching and overlapping.
std::optional<Contact> Closest(const btConvexShape& probe, const btTransform& pose, const Body& body, float reach) {
    const btTransform& bodyPose = body.object.getWorldTransform();
    std::optional<Contact> best;
    const auto consider = [&](const btConvexShape& piece) {
        const auto contact = Closest(probe, pose, piece, bodyPose);
        if (contact && contact->gap <= reach && (!best || contact->gap < best->gap))
            best = contact;
    };
    if (body.shape->isConvex()) {
        consider(static_cast<const btConvexShape&>(*body.shape));
        return best;
    }
    TriangleVisitor triangles;
    triangles.visit = [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The default margin would thicken the triangle and make the probe touch it too early.
        triangle.setMargin(0);
        consider(triangle);
    };
    btVector3 low, high;
    // The tree is searched in the mesh's own space, so the probe's box is taken there. Without the
    // slack, a triangle within `reach` but outside the box would be missed.
    probe.getAabb(bodyPose.inverse() * pose, low, high);
    const btVector3 slack(reach, reach, reach);
    static_cast<const btConcaveShape&>(*body.shape).processAllTriangles(&triangles, low - slack, high + slack);
    return best;
}

glm::vec3 ToLocal(const PlacedShape& solid, glm::vec3 point) {
    // The conjugate undoes a rotation only if the quaternion has unit length.
    return glm::conjugate(solid.rotation) * (point - solid.position);
}

/// From the nearest point of a capsule's axis to a point.
glm::vec3 FromAxis(const PlacedShape& capsule, glm::vec3 point) {
    glm::vec3 local = ToLocal(capsule, point);
    const float half = capsule.shape.size.y - capsule.shape.size.x;
    // For radius 0.5 and half height 1, `half` is 0.5. A local point (0.7, 0.9, 0) is nearest to
    // the axis at y = 0.5, which leaves (0.7, 0.4, 0). The clamp needs a half height no smaller
    // than the radius.
    local.y -= std::clamp(local.y, -half, half);
    return capsule.rotation * local;
}

// Points on the surface count as inside. A mesh is hollow and contains nothing.
bool Contains(const PlacedShape& solid, glm::vec3 point) {
    if (solid.shape.kind == Shape::Kind::Box)
        return glm::all(glm::lessThanEqual(glm::abs(ToLocal(solid, point)), solid.shape.size));
    return solid.shape.kind == Shape::Kind::Capsule && glm::length(FromAxis(solid, point)) <= solid.shape.size.x;
}

// In the box's own space the box is aligned with the axes, so a slab test gives an exact hit.
// Bullet returns the part of the ray that was travelled, so 0.25 of a length of 8 is a distance of
// 2, and a normal that points inward, which is turned round at the end.
std::optional<BodyHit> RaycastBox(const Body& body, glm::vec3 origin, glm::vec3 direction, float length) {
    const btVector3 half = ToBullet(body.solid.shape.size);
    btScalar fraction = 1;
    btVector3 normal;
    if (!btRayAabb(ToBullet(ToLocal(body.solid, origin)), ToBullet(ToLocal(body.solid, origin + direction * length)),
                   -half, half, fraction, normal))
        return std::nullopt;
    const float distance = fraction * length;
    const glm::vec3 inward = body.solid.rotation * FromBullet(normal);
    return BodyHit{body.id, distance, origin + direction * distance, -inward};
}

/// Bullet stops up to a centimetre short of a round surface; callers that go on from a hit need the surface itself.
void SettleOnCapsule(const PlacedShape& capsule, glm::vec3 direction, BodyHit& hit) {
    // Each pass measures how far the point is from the surface and moves it along the ray by that
    // gap over the cosine between ray and normal: 0.01 at 60 degrees needs 0.01 / 0.5 = 0.02. The
    // surface curves, hence several passes. The floor of 0.1 keeps a grazing ray from leaping more
    // than ten times the gap.
    for (int pass = 0; pass < 3; ++pass) {
        const glm::vec3 offset = FromAxis(capsule, hit.point);
        hit.normal = glm::normalize(offset);
        const float step =
            (glm::length(offset) - capsule.shape.size.x) / std::max(-glm::dot(hit.normal, direction), 0.1f);
        hit.point += direction * step;
        hit.distance += step;
    }
}

std::optional<BodyHit> RaycastBody(Body& body, glm::vec3 origin, glm::vec3 direction, float length) {
    // A ray that starts inside a box or capsule passes out of it unhindered.
    if (Contains(body.solid, origin))
        return std::nullopt;
    // Only the stretch that passes the body is cast: precision is relative to the ray's length.
    btVector3 centre;
    btScalar radius = 0;
    body.shape->getBoundingSphere(centre, radius);
    // `direction` must have unit length for this to be a distance. For a centre 500 along the ray
    // and a radius of 2, the cast starts at 497 and spans 503 - 497 = 6, with 1 to spare at either
    // end. A body well behind the origin gives a negative span. The skipped start is added back to
    // the hit's distance below.
    const float middle = glm::dot(FromBullet(body.object.getWorldTransform() * centre) - origin, direction);
    const float start = std::max(0.f, middle - radius - 1);
    const float span = std::min(length, middle + radius + 1) - start;
    if (span <= 0)
        return std::nullopt;
    const glm::vec3 from = origin + direction * start;
    const glm::vec3 to = from + direction * span;

    std::optional<BodyHit> hit;
    if (body.solid.shape.kind == Shape::Kind::Box) {
        hit = RaycastBox(body, from, direction, span);
    } else {
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
        result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        btCollisionWorld::rayTestSingle(PoseOf(from), PoseOf(to), &body.object, body.shape.get(),
                                        body.object.getWorldTransform(), result);
        if (result.hasHit())
            hit = {body.id, result.m_closestHitFraction * span, FromBullet(result.m_hitPointWorld),
                   glm::normalize(FromBullet(result.m_hitNormalWorld))};
        if (hit && body.solid.shape.kind == Shape::Kind::Capsule)
            SettleOnCapsule(body.solid, direction, *hit);
    }
    if (hit)
        hit->distance += start;
    return hit;
}

void SortByDistance(std::vector<BodyHit>& hits) {
    // A stable sort leaves hits at equal distance in the order of their ids.
    std::ranges::stable_sort(hits, {}, &BodyHit::distance);
}

/// One move of a walker among the bodies near its way. It advances in steps too short to pass through anything, and
/// after each is pushed out of what it has entered.
class Stride {
public:
    // The half height is at least the radius, so a walker with too small a height becomes a
    // sphere. The slope limit becomes the least upward part of a normal: 45 degrees gives about
    // 0.707, and a steeper surface has less.
    Stride(const Walker& walker, std::vector<Body*> obstacles)
        : _walker(walker),
          _obstacles(std::move(obstacles)),
          _halfHeight(std::max(walker.radius, walker.height / 2)),
          _capsule(walker.radius, 2 * (_halfHeight - walker.radius)),
          _flattest(std::cos(glm::radians(walker.slopeLimit))),
          _result{walker.centre} {}

    WalkResult Take(glm::vec3 motion) {
        Unearth();
        // A step covers at most half the radius: 2 metres at radius 0.5 take 2 / 0.25 = 8 steps.
        // At least one is taken, so a zero motion still pushes the walker out of what it is in.
        // Beyond 400 steps they grow longer instead. The radius must be above zero.
        const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(motion) / (_walker.radius / 2))), 1, 400);
        for (int i = 0; i < steps; ++i) {
            const glm::vec3 before = _result.centre;
            // A free walker that gets wedged goes back to before the step and gives up the rest of
            // the motion. One that already overlapped something may go on, as it could otherwise
            // never work its way out.
            const bool wasFree = !Deepest();
            // Taken from the foot before the step, so a flight of stairs can be climbed ledge by
            // ledge within one move.
            _highestLedge = before.y - _halfHeight + _walker.stepOffset;
            _result.centre += motion / static_cast<float>(steps);
            if (!Resolve(motion.y < 0) && wasFree) {
                _result.centre = before;
                break;
            }
        }
        return _result;
    }

private:
    /// A walker set down with its legs through the ground would otherwise be pushed out underneath.
    void Unearth() {
        for (Body* body : _obstacles) {
            if (body->solid.shape.kind != Shape::Kind::Mesh)
                continue;
            // Only the hollow meshes need this. With height 2 and radius 0.5 the ray reaches 1 -
            // 0.25 = 0.75 below the centre; ground found at 0.6 lifts the walker by 0.4, until its
            // foot rests on it. Shallower overlaps near the foot are left to Resolve.
            const auto ground = RaycastBody(*body, _result.centre, -WorldUp, _halfHeight - _walker.radius / 2);
            if (ground)
                _result.centre.y = ground->point.y + _halfHeight;
        }
    }

    std::optional<Contact> Deepest() const {
        std::optional<Contact> deepest;
        for (const Body* body : _obstacles) {
            const auto contact = Closest(_capsule, PoseOf(_result.centre), *body, 0);
            // Resolve leaves an overlap of one Tolerance, so the threshold is twice that. With
            // equal values a settled contact could be found again through rounding.
            if (contact && contact->gap < -2 * Tolerance && (!deepest || contact->gap < deepest->gap))
                deepest = contact;
        }
        return deepest;
    }

    /// False when the walker is wedged.
    bool Resolve(bool falling) {
        // The deepest overlap is undone first and everything is measured again, since leaving one
        // body may press the walker into the next.
        for (int pass = 0; pass < 8; ++pass) {
            const auto contact = Deepest();
            if (!contact)
                return true;
            const float depth = -contact->gap - Tolerance;
            const glm::vec3 sideways{contact->normal.x, 0, contact->normal.z};
            if (contact->normal.y >= _flattest) {
                // On walkable ground the push goes straight up, so standing on a slope does not
                // make the walker slide. Rising by depth / normal.y clears the full depth: 0.07 at
                // a normal.y of 0.7 takes 0.1.
                _result.centre.y += depth / contact->normal.y;
                _result.grounded = true;
            } else if (const auto rise = RiseOntoLedge(*contact, sideways)) {
                _result.centre.y += *rise;
                _result.grounded = true;
            } else if (falling || glm::length(sideways) < 0.3f) {
                // A falling walker slips off along the normal. So does one under or on a nearly
                // level surface, where a sideways push would have to be very long.
                _result.centre += contact->normal * depth;
            } else {
                // Walls push only sideways and do not change the walker's height. For normal (0.8,
                // 0.6, 0) and depth 0.08 the shift is 0.8 * 0.08 / 0.64 = 0.1, of which 0.1 * 0.8
                // = 0.08 counts along the normal.
                _result.centre += sideways * (depth / glm::dot(sideways, sideways));
            }
        }
        // An overlap of less than 2 cm that remains after the last pass is accepted; a later step
        // goes on resolving it.
        const auto left = Deepest();
        return !left || left->gap > -0.02f;
    }

    std::optional<float> RiseOntoLedge(const Contact& contact, glm::vec3 sideways) const {
        // An underside is no ledge, and a purely vertical contact gives no direction in which to
        // look for one.
        if (contact.normal.y < -0.1f || glm::length(sideways) < Tolerance)
            return std::nullopt;
        // Looks from 2 cm behind the contact and just above the highest allowed ledge. If that
        // point lies inside a solid, the obstacle is too tall to step on. Otherwise a ray down to
        // foot level finds the top, the nearest hit being the highest surface.
        glm::vec3 above = contact.point - glm::normalize(sideways) * 0.02f;
        above.y = _highestLedge + 0.01f;
        const float foot = _result.centre.y - _halfHeight;
        std::optional<BodyHit> top;
        for (Body* body : _obstacles) {
            if (Contains(body->solid, above))
                return std::nullopt;
            const auto hit = RaycastBody(*body, above, -WorldUp, above.y - foot);
            if (hit && (!top || hit->distance < top->distance))
                top = hit;
        }
        if (!top || top->normal.y < _flattest)
            return std::nullopt;
        // The height at which the rounded foot just touches the ledge's edge.
        const float away =
            glm::length(glm::vec2(contact.point.x - _result.centre.x, contact.point.z - _result.centre.z));
        // With radius 0.5 and the edge 0.3 away from the centre line, the foot's sphere clears the
        // edge by sqrt(0.25 - 0.09) = 0.4. A ledge 0.2 above the foot then needs a rise of 0.2 +
        // 0.4 - 0.5 = 0.1, and the rest follows as the walker moves over it.
        const float clearance = std::sqrt(std::max(0.f, _walker.radius * _walker.radius - away * away));
        const float rise = top->point.y + clearance - _walker.radius - foot;
        // Too small a rise is refused, so that Resolve pushes the walker away instead of spending
        // its passes without gain.
        return rise > Tolerance ? std::optional(rise) : std::nullopt;
    }

    Walker _walker;
    std::vector<Body*> _obstacles;
    // Must stay declared before `_capsule`, whose initialiser reads it.
    float _halfHeight;
    btCapsuleShape _capsule;
    float _flattest;  ///< the least upward part of a walkable surface's normal
    float _highestLedge = 0;
    WalkResult _result;
};

/// Gathers the bodies that the broad phase turns up, for a ray as well as for a volume.
struct Candidates : btBroadphaseRayCallback {
    explicit Candidates(BodyFilter wanted) : filter(std::move(wanted)) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* body = static_cast<Body*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        // Each bit of `layers` admits one layer: binary 101 takes layers 0 and 2. The callback is
        // asked last, for bodies that passed the cheaper tests.
        if ((filter.layers >> body->layer & 1) != 0 && (filter.triggers || !body->isTrigger) &&
            !(filter.passesOver && filter.passesOver(body->id)))
            bodies.push_back(body);
        return true;
    }

    std::vector<Body*> OldestFirst() {
        // Ids grow with each Add, so this is the order of creation. The list is moved out, so a
        // gatherer serves one query.
        std::ranges::sort(bodies, {}, &Body::id);
        return std::move(bodies);
    }

    BodyFilter filter;
    std::vector<Body*> bodies;
};

}  // namespace

// The tree reads `triangles`, which in turn points into the two vectors without copying them. They
// must live together and not be resized, and `tree` comes last so that it is destroyed first.
struct CollisionMesh::Data {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

CollisionMesh::CollisionMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
    : _data(std::make_unique<Data>()) {
    // The order matters: the largest index may be asked for only once the list is known not to be
    // empty. With 4 vertices an index of 3 passes and 4 is refused.
    if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw std::invalid_argument("a collision mesh needs whole triangles of its own vertices");
    _data->vertices = std::move(vertices);
    _data->indices = std::move(indices);
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(_data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(_data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(_data->vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    _data->triangles.addIndexedMesh(part);
    _data->tree = std::make_unique<btBvhTriangleMeshShape>(&_data->triangles, true);
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape& CollisionMesh::Tree() const {
    return *_data->tree;
}

struct CollisionWorld::Backend {
    std::vector<Body*> Near(glm::vec3 low, glm::vec3 high, BodyFilter filter) {
        Candidates found(filter);
        broadphase.aabbTest(ToBullet(low), ToBullet(high), found);
        return found.OldestFirst();
    }

    std::vector<Body*> Along(glm::vec3 origin, glm::vec3 direction, float length, BodyFilter filter) {
        Candidates found(filter);
        // Bullet's broad phase reads these from the callback instead of working them out itself.
        // An axis along which the ray does not move gets a huge inverse in place of a division by
        // zero. `direction` has unit length, so the limit is simply the ray's length.
        for (int axis = 0; axis < 3; ++axis) {
            found.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            found.m_signs[axis] = direction[axis] < 0 ? 1 : 0;
        }
        found.m_lambda_max = length;
        broadphase.rayTest(ToBullet(origin), ToBullet(origin + direction * length), found);
        return found.OldestFirst();
    }

    // Declared before the world, whose destructor still visits them.
    std::unordered_map<BodyId, Body> bodies;
    // Raised before use, so the first id is 1 and 0 names no body.
    BodyId lastId = 0;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CollisionWorld::CollisionWorld() : _backend(std::make_unique<Backend>()) {
    _backend->broadphase.m_deferedcollide = true;  // Nobody reads overlapping pairs, so none is ever formed.
}

CollisionWorld::~CollisionWorld() = default;

BodyId CollisionWorld::Add(const PlacedShape& solid, int layer, bool isTrigger) {
    const BodyId id = ++_backend->lastId;
    // References to the elements of an unordered_map survive rehashing, so the pointer stored in
    // the object stays valid until Remove.
    Body& body = _backend->bodies[id];
    body.id = id;
    body.object.setUserPointer(&body);
    // The shape and pose must be set before the object enters the world, which computes its box
    // from them. Update skips its own refresh of the box here, as there is no broad phase handle
    // yet.
    Update(id, solid, layer, isTrigger);
    _backend->world.addCollisionObject(&body.object);
    return id;
}

void CollisionWorld::Update(BodyId id, const PlacedShape& solid, int layer, bool isTrigger) {
    Body& body = _backend->bodies.at(id);
    // Compared before `solid` is overwritten. A body that merely moves keeps its shape and pays
    // only for a new pose and box.
    if (!body.shape || body.solid.shape != solid.shape) {
        body.shape = MakeShape(solid.shape);
        body.object.setCollisionShape(body.shape.get());
    }
    body.solid = solid;
    body.layer = layer;
    body.isTrigger = isTrigger;
    body.object.setWorldTransform(PoseOf(solid.position, solid.rotation));
    if (body.object.getBroadphaseHandle())
        _backend->world.updateSingleAabb(&body.object);
}

void CollisionWorld::Remove(BodyId id) {
    // The world must let go of the object before the record that holds it is erased. An id that is
    // not in the map throws std::out_of_range.
    _backend->world.removeCollisionObject(&_backend->bodies.at(id).object);
    _backend->bodies.erase(id);
}

std::vector<BodyHit> CollisionWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                             BodyFilter filter) const {
    std::vector<BodyHit> hits;
    // A direction of zero length cannot be normalised, so such a ray hits nothing.
    if (glm::length(direction) == 0 || length <= 0)
        return hits;
    direction = glm::normalize(direction);
    length = std::min(length, LongestRay);
    for (Body* body : _backend->Along(origin, direction, length, filter))
        if (const auto hit = RaycastBody(*body, origin, direction, length))
            hits.push_back(*hit);
    SortByDistance(hits);
    return hits;
}

std::vector<BodyHit> CollisionWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float length,
                                                BodyFilter filter) const {
    // Without a direction this becomes a plain overlap test at the origin.
    length = glm::length(direction) == 0 ? 0 : std::clamp(length, 0.f, LongestRay);
    const glm::vec3 end = length > 0 ? origin + glm::normalize(direction) * length : origin;
    const btSphereShape sphere(radius);
    std::vector<BodyHit> hits;
    for (Body* body : _backend->Near(glm::min(origin, end) - radius, glm::max(origin, end) + radius, filter)) {
        // A body that the sphere already touches is reported with its gap as the distance, zero or
        // negative; only the others are swept for.
        if (const auto contact = Closest(sphere, PoseOf(origin), *body, 0)) {
            hits.push_back({body->id, contact->gap, contact->point, contact->normal});
        } else if (length > 0) {
            btCollisionWorld::ClosestConvexResultCallback result(ToBullet(origin), ToBullet(end));
            btCollisionWorld::objectQuerySingle(&sphere, PoseOf(origin), PoseOf(end), &body->object, body->shape.get(),
                                                body->object.getWorldTransform(), result, 0);
            if (result.hasHit())
                hits.push_back({body->id, result.m_closestHitFraction * length, FromBullet(result.m_hitPointWorld),
                                FromBullet(result.m_hitNormalWorld)});
        }
    }
    // Sorting comes before the clamp, so the deepest overlap leads: gaps of -0.1 and -0.3 and a
    // hit at 2 are ordered -0.3, -0.1, 2 and returned as 0, 0, 2.
    SortByDistance(hits);
    for (BodyHit& hit : hits)
        hit.distance = std::max(hit.distance, 0.f);
    return hits;
}

std::vector<BodyId> CollisionWorld::Overlap(const PlacedShape& solid, BodyFilter filter, float reach) const {
    // Throws std::invalid_argument for a mesh, which can be found by a query but not serve as its
    // volume.
    const auto probe = MakeConvex(solid.shape);
    const btTransform pose = PoseOf(solid.position, solid.rotation);
    btVector3 low, high;
    probe->getAabb(pose, low, high);
    std::vector<BodyId> found;
    for (const Body* body : _backend->Near(FromBullet(low) - reach, FromBullet(high) + reach, filter)) {
        // The first test spares the costly search for the depth of a body that lies well inside.
        const bool inside = body->solid.shape.kind != Shape::Kind::Mesh && Contains(solid, body->solid.position);
        if (inside || Closest(*probe, pose, *body, reach))
            found.push_back(body->id);
    }
    return found;
}

WalkResult CollisionWorld::Walk(const Walker& walker, glm::vec3 motion, BodyFilter filter) const {
    // Triggers stop nobody, whatever the caller's filter says; the change stays in this copy.
    filter.triggers = false;
    // Bodies are gathered once for the whole move, so the box must cover the full motion and a
    // step upward, with a radius to spare for being pushed aside.
    const glm::vec3 reach = glm::vec3(walker.radius, walker.height / 2, walker.radius) + glm::length(motion) +
                            walker.stepOffset + walker.radius;
    return Stride(walker, _backend->Near(walker.centre - reach, walker.centre + reach, filter)).Take(motion);
}

}  // namespace Engine
