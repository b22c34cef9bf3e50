#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Fills an inactive object with children and components, and wires them. No callback runs before it returns. If it
/// switches the object off, the copy starts off.
using Builder = std::function<void(SceneObject& root)>;

/// Builds a copy named `name` + " (Copy)" under `parent`, lets `prepare` alter it, and then activates it.
SceneObject& BuildCopy(const std::string& name, const Builder& build, SceneObject* parent, const Builder& prepare);

/// A recipe for an object whose root carries a `T`. Every copy is built anew.
template <typename T = SceneObject>
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}
    template <typename U>
    Template(const Template<U>& other) : Template(other.Name(), other.Build()) {}

    explicit operator bool() const { return static_cast<bool>(_build); }
    const std::string& Name() const { return _name; }
    const Builder& Build() const { return _build; }

    /// The copy keeps the template's local pose. `prepare` runs on it before any of its callbacks.
    T& Instantiate(SceneObject* parent = nullptr, const Builder& prepare = {}) const {
        SceneObject& root = BuildCopy(_name, _build, parent, prepare);
        if constexpr (std::is_same_v<T, SceneObject>)
            return root;
        else
            return root.Require<T>();
    }

    T& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const {
        return Instantiate(parent, [&](SceneObject& root) { root.SetPose(position, rotation); });
    }

private:
    std::string _name;
    Builder _build;
};

/// The templates that the game loads by resource path.
namespace Templates {

/// Raises when the path is taken.
void Register(std::string path, Builder build);
/// An empty template when there is none.
Template<> Find(std::string_view path);
/// Raises when there is none.
Template<> Load(std::string_view path);
std::vector<std::string> Paths();

}  // namespace Templates

}  // namespace Engine
