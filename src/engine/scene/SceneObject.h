#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

/// A component that works out its object's local pose on demand, as a widget's rectangle does.
class IPoseDriver {
public:
    /// Runs before the object's pose is read or written. It answers through `SceneObject::DrivePose`.
    virtual void BeforePoseUse() = 0;
    /// Someone else has set the object's position.
    virtual void AfterPositionSet() = 0;

protected:
    ~IPoseDriver() = default;
};

/// A node of the scene: a name, a pose, children and components. The scene owns it; keep a `Ref` to it, and use
/// pointers and references only within the call that got them.
class SceneObject final : public Entity {
public:
    /// An empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    int Layer() const { return _layer; }
    /// Children made later start on their parent's layer.
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    // Life

    bool IsActiveSelf() const { return _activeSelf; }
    /// It and everything above it are active.
    bool IsActive() const { return _active; }
    /// The components' callbacks run inside the call.
    void SetActive(bool active);

    /// Disables the tree's components now, and destroys them when the frame ends. Until then references still work.
    void Destroy();
    void DestroyNow();
    /// Also counts down while the object is inactive.
    void DestroyAfter(float seconds);
    /// Lets the tree that this object is in outlive changes of scene.
    void KeepAcrossScenes();

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Raises when it would make a cycle. The object becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The live list, doomed children included. Walk a copy to reparent them, add to them or destroy them at once.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Raises when there is none at `index`.
    SceneObject& Child(int index) const;
    /// The first object of that name below this one, depth first, active or not.
    SceneObject* FindChild(std::string_view name) const;
    void DestroyChildren();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Pose

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const;
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from here up; exact unless a turned child has an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetUp(Vec3 up) { SetRotation(FromToRotation(Axis::Up, up)); }
    /// Does nothing when it stands on `point`.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    void SetPoseDriver(IPoseDriver* driver) { _poseDriver = driver; }
    IPoseDriver* PoseDriver() const { return _poseDriver; }
    /// Sets the local position and scale without telling the driver.
    void DrivePose(Vec3 position, Vec3 scale);

    // Components. `T` may be a base class or an interface; searches go depth first and begin with this object.

    /// On an active object, its `OnCreate` and `OnEnable` run inside the call.
    template <typename T, typename... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <typename T>
    T* Get() const {
        return static_cast<T*>(FindOwn(Cast<T>));
    }

    /// Raises when there is none.
    template <typename T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <typename T>
    T* GetInParents() const {
        return static_cast<T*>(FindAbove(Cast<T>));
    }

    /// This object is searched even when it is inactive; `search` decides on the children that are switched off.
    template <typename T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(Cast<T>, search));
    }

    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<void*> found;
        CollectOwn(Cast<T>, found);
        return Typed<T>(found);
    }

    template <typename T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        CollectBelow(Cast<T>, search, found);
        return Typed<T>(found);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Searches of the whole scene, objects kept across scenes included. They find only what is active and not doomed.

    /// Of several, the one that was tagged first.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    static SceneObject* FindByName(std::string_view name);

    /// Walks every object: not for each frame.
    template <typename T>
    static T* FindFirst() {
        const std::vector<void*> found = CollectEverywhere(Cast<T>);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    template <typename T>
    static std::vector<T*> FindAll() {
        return Typed<T>(CollectEverywhere(Cast<T>));
    }

    static const std::vector<SceneObject*>& Roots();

private:
    friend class World;
    friend class Component;

    using Caster = void* (*)(Component*);

    template <typename T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <typename T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed(found.size());
        for (size_t i = 0; i < found.size(); ++i)
            typed[i] = static_cast<T*>(found[i]);
        return typed;
    }

    void Attach(std::unique_ptr<Component> component);
    void* FindOwn(Caster cast) const;
    void* FindAbove(Caster cast) const;
    void* FindBelow(Caster cast, Search search) const;
    void CollectOwn(Caster cast, std::vector<void*>& found) const;
    void CollectBelow(Caster cast, Search search, std::vector<void*>& found) const;
    static std::vector<void*> CollectEverywhere(Caster cast);

    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void NotifyChildrenChanged();
    void NotifyAncestorsChanged();
    void MarkMoved();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _held = false;  ///< still being built: inactive whatever `_activeSelf` says
    bool _keptAcrossScenes = false;
    size_t _storeIndex = 0;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    IPoseDriver* _poseDriver = nullptr;
    mutable bool _stale = true;  ///< the two below are; then so are those of all children
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
};

}  // namespace Engine
