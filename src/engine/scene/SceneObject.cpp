/*
 * Keeps the tree of scene objects with their tags, layers, poses and components, while World holds
 * the roots and the tag table and carries out destruction. Pose setters write local values and
 * mark the subtree stale; WorldMatrix rebuilds the world pose when it is next asked for, parents
 * first. Changes of parent or active state end in World's Settle, and components hear of changes
 * through their On... methods. Searches take a Caster that returns null for no match.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace Engine {

namespace {

bool IsFindable(const SceneObject* object) {
    return object->IsActive() && !object->IsDoomed();
}

// Depth first in sibling order, an object before its children. An inactive or doomed object hides
// its whole subtree.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects)
        if (IsFindable(object))
            if (SceneObject* found = object->Name() == name ? object : FindActive(object->Children(), name))
                return found;
    return nullptr;
}

}  // namespace

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return World::Current().CreateObject(std::move(name), parent, false);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Create(std::move(name), this);
    child._localPosition = localPosition;
    return child;
}

void SceneObject::SetTag(std::string tag) {
    if (tag == _tag || IsDestroyed())
        return;
    auto& tagged = World::Current()._tagged;
    // The old tag is the key to the list the object must leave, so this comes before `_tag` is
    // overwritten. An empty tag is not listed.
    if (!_tag.empty())
        std::erase(tagged[_tag], this);
    _tag = std::move(tag);
    if (!_tag.empty())
        tagged[_tag].push_back(this);
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer)
        for (const auto& component : _components)
            component->OnLayerChanged();
}

void SceneObject::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (SceneObject* child : _children)
        child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    // Compares the object's own flag only; inactive ancestors play no part here.
    if (std::exchange(_activeSelf, active) == active || IsDestroyed())
        return;
    if (_parent)
        _parent->NotifyChildrenChanged();
    World::Current().Settle(*this);
}

void SceneObject::Destroy() {
    World::Current().Doom(*this);
}

void SceneObject::DestroyNow() {
    World::Current().DestroyNow(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    // Runs on the clock that `Seconds` waits use, not the unscaled one.
    World::Current().DoomAt(*this, Time::Now() + seconds);
}

void SceneObject::KeepAcrossScenes() {
    // The mark goes on the root of the tree as it stands now, so a call on a child marks the whole
    // tree.
    Root()._keptAcrossScenes = true;
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // IsWithin counts the object itself. A cycle would leave walks such as Root without an end.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("\"" + _name + "\" cannot become a child of \"" + parent->_name +
                               "\", which lies within it");
    if (IsDestroyed() || (parent && parent->IsDestroyed()))
        ThrowNullReference();
    if (parent == _parent || IsDoomed())
        return;

    // Must be read before Unlink, while the old parent still defines the world pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(parent);
    NotifyAncestorsChanged();
    // Drops the cached world pose, which still belongs to the old parent, before SetPose works
    // against the new one.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent of 2 becomes a local 3. With a zero on any axis
        // nothing can be divided, and the local scale stays.
        if (above.x != 0 && above.y != 0 && above.z != 0)
            SetLocalScale(scale / above);
        SetPose(position, rotation);
    }

    // An object moved under a doomed parent shares its fate.
    if (parent && parent->IsDoomed())
        Destroy();
    World::Current().Settle(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(Format("\"{0}\" has no child {1}", _name, index));
    return *_children[static_cast<size_t>(index)];
}

// Depth first below this object, which is not tested itself. Inactive children are found too,
// unlike in FindByName.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : _children)
        if (!child->IsDoomed())
            if (SceneObject* found = child->_name == name ? child : child->FindChild(name))
                return found;
    return nullptr;
}

void SceneObject::DestroyChildren() {
    // Walks a copy, so the loop does not depend on what Destroy does to the list.
    for (SceneObject* child : std::vector(_children))
        child->Destroy();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Current()._roots;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (IsDestroyed())
        return;
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<size_t>(index)] == this)
        return;
    std::erase(siblings, this);
    // The index is the place after removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + index, this);
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::Link(SceneObject* parent) {
    // Set first, because Siblings picks the list by `_parent`.
    _parent = parent;
    Siblings().push_back(this);
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
    // Done before `_parent` is cleared, or Siblings would give the list of roots.
    std::erase(Siblings(), this);
    if (SceneObject* parent = std::exchange(_parent, nullptr))
        parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (const auto& component : _components)
        component->OnChildrenChanged();
}

void SceneObject::NotifyAncestorsChanged() {
    for (const auto& component : _components)
        component->OnAncestorsChanged();
    for (SceneObject* child : _children)
        child->NotifyAncestorsChanged();
}

void SceneObject::MarkMoved() {
    // A stale object's subtree is stale already, since WorldMatrix refreshes ancestors before
    // descendants. So the walk can stop here, and OnMoved is not repeated until the pose has been
    // read again.
    if (std::exchange(_stale, true))
        return;
    for (const auto& component : _components)
        component->OnMoved();
    for (SceneObject* child : _children)
        child->MarkMoved();
}

Vec3 SceneObject::LocalPosition() const {
    if (_poseDriver)
        _poseDriver->BeforePoseUse();
    return _localPosition;
}

Vec3 SceneObject::LocalScale() const {
    if (_poseDriver)
        _poseDriver->BeforePoseUse();
    return _localScale;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Read through the getter, so that the driver has acted before the comparison.
    if (position == LocalPosition())
        return;
    _localPosition = position;
    MarkMoved();
    if (_poseDriver)
        _poseDriver->AfterPositionSet();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation)
        return;
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

// Bypasses the setters, which would call back into the driver. Rotation is left alone.
void SceneObject::DrivePose(Vec3 position, Vec3 scale) {
    if (position == _localPosition && scale == _localScale)
        return;
    _localPosition = position;
    _localScale = scale;
    MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    // Comes before the stale test, since the driver may move the object.
    if (_poseDriver)
        _poseDriver->BeforePoseUse();
    if (_stale) {
        // This call also refreshes the parent's `_worldRotation`, used below. A parent at x = 10
        // with scale 2 puts a child at local x = 1 at x = 12.
        const Mat4 above = _parent ? _parent->WorldMatrix() : Mat4(1);
        _worldMatrix = above * Compose(_localPosition, _localRotation, _localScale);
        _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
        _stale = false;
    }
    return _worldMatrix;
}

Quat SceneObject::Rotation() const {
    // Called for its effect: it brings `_worldRotation` up to date.
    WorldMatrix();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplies axis by axis and ignores rotations, so it is exact only where no turned object
    // sits under an uneven scale.
    return _parent ? _parent->WorldScale() * LocalScale() : LocalScale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a unit rotation: under a parent with yaw 90, a world yaw of 120 becomes
    // a local 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, and the rotation stays.
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A tree flattened on some axis has no inverse, and each point then maps to zero.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed())
        ThrowNullReference();
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // Lookups compare this flag with the object's, so a component added to a doomed object must
    // take it over to be found.
    added._doomed = _doomed;
    added.OnAttached();
    World::Current().Settle(added);
}

// Comparing the two flags, rather than requiring a clear one, lets a doomed object still find its
// components.
void* SceneObject::FindOwn(Caster cast) const {
    // A component removed on its own is passed over at once, so that its replacement is found.
    for (const auto& component : _components)
        if (void* found = component->_doomed == _doomed ? cast(component.get()) : nullptr)
            return found;
    return nullptr;
}

void* SceneObject::FindAbove(Caster cast) const {
    void* found = FindOwn(cast);
    return found || !_parent ? found : _parent->FindAbove(cast);
}

// The object itself is searched even when inactive; `search` filters only the children, and a
// skipped child hides its subtree.
void* SceneObject::FindBelow(Caster cast, Search search) const {
    if (void* found = FindOwn(cast))
        return found;
    for (const SceneObject* child : _children)
        if (child->_doomed == _doomed && (child->_activeSelf || search == Search::IncludeInactive))
            if (void* found = child->FindBelow(cast, search))
                return found;
    return nullptr;
}

void SceneObject::CollectOwn(Caster cast, std::vector<void*>& found) const {
    for (const auto& component : _components)
        if (void* match = component->_doomed == _doomed ? cast(component.get()) : nullptr)
            found.push_back(match);
}

void SceneObject::CollectBelow(Caster cast, Search search, std::vector<void*>& found) const {
    CollectOwn(cast, found);
    for (const SceneObject* child : _children)
        if (child->_doomed == _doomed && (child->_activeSelf || search == Search::IncludeInactive))
            child->CollectBelow(cast, search, found);
}

std::vector<void*> SceneObject::CollectEverywhere(Caster cast) {
    std::vector<void*> found;
    for (const SceneObject* root : Roots())
        if (IsFindable(root))
            root->CollectBelow(cast, Search::ActiveOnly, found);
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    // The first is the one that got the tag earliest, not the first in the tree.
    const std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    const auto& tagged = World::Current()._tagged;
    std::vector<SceneObject*> found;
    // Uses find, so an unknown tag adds no entry to the table. The result is a copy that later tag
    // changes do not touch.
    if (const auto entry = tagged.find(tag); entry != tagged.end())
        std::ranges::copy_if(entry->second, std::back_inserter(found), IsFindable);
    return found;
}

SceneObject* SceneObject::FindByName(std::string_view name) {
    return FindActive(Roots(), name);
}

// This is the live list: walk a copy if the walk can add, remove or reorder roots.
const std::vector<SceneObject*>& SceneObject::Roots() {
    return World::Current()._roots;
}

}  // namespace Engine
