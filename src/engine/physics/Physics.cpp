/*
 * Turns collider changes and game queries into work on one shared CollisionWorld. A setter or a
 * move only queues the collider; the next access through PhysicsScene::World() applies the queue,
 * so a query sees the colliders as they stand at that moment. The world answers with body ids,
 * which are mapped back to colliders. Character movement and contact sensing use the same world
 * and also obey the ignored layers, which the plain queries do not consult.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <unordered_map>

#include "engine/physics/CollisionMesh.h"

namespace Engine {

/// Keeps the collision world in step with the colliders: changes are noted as they come and applied before a query.
class PhysicsScene {
public:
    static PhysicsScene& Get() {
        static Global<std::unique_ptr<PhysicsScene>> scene;
        if (!*scene)
            scene = std::make_unique<PhysicsScene>();
        return **scene;
    }

    static const CollisionWorld& World() { return Get().CatchUp(); }
    // Throws for an id that has no collider. It does not apply the queue, so it is meant for ids
    // that a query has just returned.
    static Collider* ColliderOf(BodyId body) { return Get()._colliders.at(body); }

    // The exchange sets the flag and yields its old value, so several changes between two queries
    // leave one entry.
    void Queue(Collider& collider) {
        if (!std::exchange(collider._isQueued, true))
            _changed.emplace_back(collider);
    }

    // Body 0 means that the collider has none. Resetting the id to 0 makes a second call harmless,
    // as when OnDestroy follows OnDisable, and makes a later Apply add a new body.
    void Remove(Collider& collider) {
        if (collider._body == 0)
            return;
        _world.Remove(collider._body);
        _colliders.erase(std::exchange(collider._body, 0));
    }

    // Indexed by layer; a set bit names a layer that this one passes over. All zero at first, so
    // nothing is ignored.
    std::array<LayerMask, 32> ignoredBy{};

private:
    // Takes the list away before walking it, so anything queued meanwhile lands in a fresh list.
    const CollisionWorld& CatchUp() {
        for (const Ref<Collider>& collider : std::exchange(_changed, {})) {
            if (!collider)
                continue;
            // Cleared even for a collider that has since been disabled; otherwise Queue would turn
            // it away from then on.
            collider->_isQueued = false;
            if (collider->IsActiveAndEnabled())
                Apply(*collider);
        }
        return _world;
    }

    void Apply(Collider& collider) {
        if (collider._body != 0) {
            _world.Update(collider._body, collider.Solid(), collider.Object().Layer(), collider._isTrigger);
            return;
        }
        collider._body = _world.Add(collider.Solid(), collider.Object().Layer(), collider._isTrigger);
        _colliders[collider._body] = &collider;
    }

    CollisionWorld _world;
    // Plain pointers: an entry must be erased through Remove before its collider goes away.
    std::unordered_map<BodyId, Collider*> _colliders;
    std::vector<Ref<Collider>> _changed;
};

namespace {

/// Resting bodies lie a hair apart, and still count as touching.
constexpr float ContactReach = 0.02f;

BodyFilter FilterOf(LayerMask layers, Triggers triggers) {
    return {layers, triggers == Triggers::Include};
}

// A layer outside 0 to 31 throws. If only the bit of layer 5 is set for the object's layer, the
// result is every layer but 5.
LayerMask CollidingWith(const SceneObject& object) {
    return ~PhysicsScene::Get().ignoredBy.at(static_cast<size_t>(object.Layer()));
}

// Keeps the order of `found`, so a limit drops hits from the far end.
std::vector<RaycastHit> Describe(const std::vector<BodyHit>& found, size_t limit) {
    std::vector<RaycastHit> hits;
    for (size_t i = 0; i < std::min(limit, found.size()); ++i) {
        Collider* collider = PhysicsScene::ColliderOf(found[i].body);
        hits.push_back({collider, collider->Object(), found[i].point, found[i].normal, found[i].distance});
    }
    return hits;
}

std::vector<Collider*> Describe(const std::vector<BodyId>& found, size_t limit) {
    std::vector<Collider*> colliders;
    for (size_t i = 0; i < std::min(limit, found.size()); ++i)
        colliders.push_back(PhysicsScene::ColliderOf(found[i]));
    return colliders;
}

}  // namespace

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Changed();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Changed();
}

// A doomed collider keeps its body here, and OnDestroy removes it.
void Collider::OnDisable() {
    // A destroyed object can be hit until the frame ends.
    if (!IsDoomed())
        PhysicsScene::Get().Remove(*this);
}

void Collider::OnDestroy() {
    PhysicsScene::Get().Remove(*this);
}

// Once set, the mark stays. A move made before the collider has a body is mere placement and does
// not count; FindContacts relies on the difference.
void Collider::OnMoved() {
    _hasMoved = _hasMoved || _body != 0;
    Changed();
}

// An inactive collider need not be queued: Solid() is worked out when the change is applied, so it
// reads the latest values then.
void Collider::Changed() {
    if (IsActiveAndEnabled())
        PhysicsScene::Get().Queue(*this);
}

PlacedShape Collider::Place(Shape shape) const {
    return {std::move(shape), Object().TransformPoint(_center), Object().Rotation()};
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Changed();
}

// At a scale of 1, a size of (2, -4, 6) gives half extents of (1, 2, 3).
PlacedShape BoxCollider::Solid() const {
    return Place(Shape::Box(glm::abs(_size) * Scale() / 2.f));
}

void CapsuleCollider::Resize(float radius, float height) {
    _radius = radius;
    _height = height;
    Changed();
}

// The wider horizontal scale wins, as the capsule stays round. Radius 0.5 and height 2 at scale
// (1, 3, 2) give radius 1 and height 6.
PlacedShape CapsuleCollider::Solid() const {
    const Vec3 scale = Scale();
    return Place(Shape::Capsule(_radius * std::max(scale.x, scale.z), _height * scale.y));
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : MeshCollider(std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices))) {}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    Changed();
}

// The floor of 0.001 keeps a scale of 0 from flattening the mesh entirely along an axis.
PlacedShape MeshCollider::Solid() const {
    return Place(Shape::Mesh(_mesh, glm::max(Scale(), 0.001f)));
}

PlacedShape CharacterController::Solid() const {
    PlacedShape solid = CapsuleCollider::Solid();
    solid.rotation = NoRotation;
    return solid;
}

// Written as a negated comparison, the test also turns away a motion that is not a number. An
// early return leaves _isGrounded as it was.
void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled() || !(glm::length(motion) > minMoveDistance))
        return;
    const CollisionWorld& world = PhysicsScene::World();
    const PlacedShape solid = Solid();
    // The shape holds half the height, so it is doubled here.
    const Walker walker{solid.position, solid.shape.size.x, 2 * solid.shape.size.y, slopeLimit, stepOffset};
    // The object's other colliders travel with it.
    BodyFilter filter{CollidingWith(Object()), false};
    filter.passesOver = [this](BodyId body) { return PhysicsScene::ColliderOf(body)->Object().IsWithin(Object()); };
    const WalkResult result = world.Walk(walker, motion, filter);
    _isGrounded = result.grounded;
    // The offset is added rather than the centre assigned, because the collider's centre may lie
    // away from the object's position.
    if (Distance(result.centre, walker.centre) > 0.0001f)
        Object().SetPosition(Object().Position() + (result.centre - walker.centre));
}

std::vector<ContactSensor::Contact> ContactSensor::FindContacts() const {
    // Two colliders that have both stayed put make no contact; a character controller counts as
    // moving even before its first move.
    const auto moves = [](const Collider& collider) {
        return collider._hasMoved || dynamic_cast<const CharacterController*>(&collider) != nullptr;
    };
    std::vector<Contact> contacts;
    for (const Collider* own : Object().GetAll<Collider>()) {
        const PlacedShape solid = own->Solid();
        // Overlap takes only boxes and capsules, so a mesh of the object's own is skipped, though
        // another object's mesh can still be found.
        if (!own->IsActiveAndEnabled() || solid.shape.kind == Shape::Kind::Mesh)
            continue;
        for (const BodyId body : PhysicsScene::World().Overlap(solid, {CollidingWith(Object())}, ContactReach)) {
            Collider& other = *PhysicsScene::ColliderOf(body);
            const Contact contact{own->IsTrigger() || other.IsTrigger() ? ContactKind::Trigger : ContactKind::Collision,
                                  other};
            // Two of the object's colliders touching the same other one give a single contact,
            // unless one pair is a trigger and the other is not.
            if (!other.Object().IsWithin(Object()) && (moves(*own) || moves(other)) &&
                std::ranges::count(contacts, contact) == 0)
                contacts.push_back(contact);
        }
    }
    return contacts;
}

// Going from contacts A and B to B and C calls OnExit for A, then OnStay for B and OnEnter for C.
// The new list is stored before any handler runs, and a contact whose collider is gone is reported
// to none.
void ContactSensor::OnLateUpdate() {
    const std::vector<Contact> now = FindContacts();
    const std::vector<Contact> before = std::exchange(_contacts, now);
    for (const Contact& contact : before)
        if (contact.second && std::ranges::count(now, contact) == 0)
            OnExit(contact.first, *contact.second);
    for (const Contact& contact : now)
        if (contact.second)
            (std::ranges::count(before, contact) == 0 ? OnEnter : OnStay)(contact.first, *contact.second);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    const auto hits =
        Describe(PhysicsScene::World().Raycast(ray.origin, ray.direction, length, FilterOf(layers, triggers)), 1);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Describe(PhysicsScene::World().Raycast(ray.origin, ray.direction, length, FilterOf(layers, triggers)),
                    NoLimit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                               Triggers triggers, size_t limit) {
    return Describe(
        PhysicsScene::World().SphereCast(ray.origin, radius, ray.direction, length, FilterOf(layers, triggers)), limit);
}

// Bodies come oldest first, so the limit keeps those enabled earliest, not those nearest to the
// centre.
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers,
                                              size_t limit) {
    return Describe(PhysicsScene::World().Overlap({Shape::Sphere(radius), center}, FilterOf(layers, triggers)), limit);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                           Triggers triggers) {
    return Describe(
        PhysicsScene::World().Overlap({Shape::Box(halfExtents), center, rotation}, FilterOf(layers, triggers)),
        NoLimit);
}

bool Physics::CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers, Triggers triggers) {
    return !OverlapBox(center, halfExtents, rotation, layers, triggers).empty();
}

// Both directions are written, so the masks stay symmetric: ignoring 3 and 5 marks 5 for layer 3
// and 3 for layer 5.
void Physics::IgnoreLayerCollision(int layer, int other, bool ignore) {
    for (const auto& [from, to] : {std::pair(layer, other), std::pair(other, layer)}) {
        LayerMask& ignored = PhysicsScene::Get().ignoredBy.at(static_cast<size_t>(from));
        ignored = ignore ? ignored | MaskOf(to) : ignored & ~MaskOf(to);
    }
}

}  // namespace Engine
