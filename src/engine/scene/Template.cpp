/*
 * Turns builder functions into live objects, and keeps the builders that are looked up by path.
 * `BuildCopy` fills a root that is held inactive and releases it last, so callbacks meet a
 * finished copy.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/World.h"

namespace Engine {

SceneObject& BuildCopy(const std::string& name, const Builder& build, SceneObject* parent, const Builder& prepare) {
    if (!build)
        throw std::logic_error("The template to copy is not set");
    World& world = World::Current();
    SceneObject& root = world.CreateObject(name + " (Copy)", parent, true);
    try {
        build(root);
        if (prepare)
            prepare(root);
    } catch (...) {
        // A half-built copy is removed at once, before the caller gets the exception.
        root.DestroyNow();
        throw;
    }
    world.Release(root);
    return root;
}

namespace Templates {

namespace {

Global<std::map<std::string, Builder, std::less<>>> registry;

}  // namespace

void Register(std::string path, Builder build) {
    if (!registry->try_emplace(path, std::move(build)).second)
        throw std::logic_error("The template \"" + path + "\" is registered twice");
}

Template<> Find(std::string_view path) {
    const auto found = registry->find(path);
    if (found == registry->end())
        return {};
    // The name is what follows the last slash: "ui/Button" gives "Button". Without a slash `rfind`
    // answers `npos`, and adding 1 wraps to 0, so the whole path is the name.
    return {std::string(path.substr(path.rfind('/') + 1)), found->second};
}

Template<> Load(std::string_view path) {
    Template<> found = Find(path);
    if (!found)
        throw std::runtime_error(Format("There is no template \"{0}\"", path));
    return found;
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : *registry)
        paths.push_back(entry.first);
    return paths;
}

}  // namespace Templates

}  // namespace Engine
