#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object solid, on the object's layer, while it is enabled. Sizes are in the object's own space. Queries
/// see every change at once; one that stands still costs nothing.
class Collider : public Component {
public:
    /// A trigger stops nobody, and queries choose whether to see it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// As it stands in the world.
    virtual PlacedShape Solid() const = 0;

protected:
    explicit Collider(Vec3 center) : _center(center) {}

    void OnEnable() override { Changed(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void OnLayerChanged() override { Changed(); }

    void Changed();
    PlacedShape Place(Shape shape) const;
    Vec3 Scale() const { return glm::abs(Object().WorldScale()); }

private:
    friend class PhysicsScene;
    friend class ContactSensor;

    Vec3 _center;
    bool _isTrigger = false;
    bool _isQueued = false;
    bool _hasMoved = false;
    BodyId _body = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    PlacedShape Solid() const override;

private:
    Vec3 _size;
};

/// Along the object's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), _radius(radius), _height(height) {}

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void Resize(float radius, float height);
    PlacedShape Solid() const override;

private:
    float _radius;
    float _height;
};

class SphereCollider : public CapsuleCollider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : CapsuleCollider(radius, 0, center) {}
};

/// A hollow surface of triangles. Rays strike only their front faces.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : Collider({}), _mesh(std::move(mesh)) {}
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    PlacedShape Solid() const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

/// An upright capsule that moves its object only as far as the other colliders allow. Setting the object's position
/// directly is allowed too: the next move pushes it out of whatever it was put into.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// Does nothing while it is disabled.
    void Move(Vec3 motion);
    /// The last move pressed it against walkable ground.
    bool IsGrounded() const { return _isGrounded; }
    PlacedShape Solid() const override;

    float slopeLimit = 45;      ///< degrees
    float stepOffset = 0.3f;    ///< the highest ledge it steps onto, metres
    float minMoveDistance = 0;  ///< shorter moves are dropped

private:
    bool _isGrounded = false;
};

enum class ContactKind { Trigger, Collision };

/// Reports, once a frame, what the box and round colliders of its object touch. Two colliders that have never moved do
/// not count, so a trigger laid on the ground is silent until someone walks in.
class ContactSensor : public Component {
public:
    Signal<ContactKind, Collider&> OnEnter;
    Signal<ContactKind, Collider&> OnStay;
    /// Not raised for a collider that has been destroyed.
    Signal<ContactKind, Collider&> OnExit;

protected:
    void OnDisable() override { _contacts.clear(); }

private:
    using Contact = std::pair<ContactKind, Ref<Collider>>;

    void OnLateUpdate() override;
    std::vector<Contact> FindContacts() const;

    std::vector<Contact> _contacts;
};

}  // namespace Engine
