/*
 * Changes scenes through one pending request. `LoadAsync` only records the name and a fresh
 * `SceneLoad`. `EndFrame` builds that scene under an inactive holder object and, once activation
 * is allowed, destroys the old scene and releases the holder's children in its place. The other
 * loading calls go through `LoadAsync`, so its checks hold for them too.
 */
#include "engine/scene/Scenes.h"

#include <tsl/ordered_map.h>

#include <stdexcept>

#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {

namespace {

struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load;
    // Set once building has begun, so that `EndFrame` does not build again while activation is
    // held back.
    Ref<SceneObject> holder;
};

struct State {
    tsl::ordered_map<std::string, Builder> builders;
    Request request;
    std::string active;
    bool reported = true;
    bool last = false;  ///< the last scene of the run has been asked for
    Signal<const std::string&, const std::string&> changed;
};

Global<State> state;

void Build(Request& request) {
    // `request` is the shared pending one, and the builder may replace it by asking for another
    // scene. This copy keeps the progress with the load that was begun here.
    const std::shared_ptr<SceneLoad> load = request.load;
    request.holder = World::Current().CreateObject(request.name, nullptr, true);
    // Without this the holder would go with the old scene when `Activate` destroys the roots.
    request.holder->KeepAcrossScenes();
    SceneObject& holder = *request.holder;
    Guarded(typeid(SceneLoad), [&] { state->builders.at(request.name)(holder); });
    load->progress = SceneLoad::Built;
}

void Activate(const Request& request) {
    World& world = World::Current();
    world.DestroyRoots(false);
    world.DestroyDoomed();
    const std::string previous = std::exchange(state->active, request.name);
    state->reported = false;
    world.ReleaseChildren(*request.holder);
    *request.load = {.progress = 1, .isDone = true};
    Guarded(typeid(SceneLoad), [&] { state->changed(previous, request.name); });
}

/// Whether the run has ended on its last scene, so that nothing may take its place.
bool Refuse(std::string_view what) {
    if (state->last)
        Log::Info("The scene stays: {0} is refused after the last scene of the run", what);
    return state->last;
}

}  // namespace

void Register(std::string name, Builder build) {
    if (!state->builders.try_emplace(name, std::move(build)).second)
        throw std::logic_error("The scene \"" + name + "\" is registered twice");
}

bool Has(std::string_view name) {
    return state->builders.contains(std::string(name));
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : state->builders)
        names.push_back(entry.first);
    return names;
}

void Load(std::string_view name) {
    LoadAsync(name);
}

void Load(int index) {
    // A negative index wraps to a huge `size_t`, so `at` raises for it as it does for one past the
    // end.
    Load(Names().at(static_cast<size_t>(index)));
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    if (!Has(name))
        throw std::runtime_error(Format("There is no scene \"{0}\"", name));
    if (Refuse(Format("loading {0}", name)))
        return std::make_shared<SceneLoad>();
    // A scene that is built but not yet active is given up here, and its `SceneLoad` never becomes
    // done.
    if (state->request.holder)
        state->request.holder->Destroy();
    state->request = {std::string(name), std::make_shared<SceneLoad>(), {}};
    return state->request.load;
}

void LoadLast(std::string_view name) {
    LoadAsync(name);
    // Set after the request, which `Refuse` would otherwise turn away.
    state->last = true;
}

void Unload() {
    if (!Refuse("unloading"))
        World::Current().DestroyRoots(false);
}

const std::string& ActiveName() {
    return state->active;
}

Signal<const std::string&, const std::string&>& ActiveSceneChanged() {
    return state->changed;
}

void EndFrame() {
    if (!state->request.load)
        return;
    if (!state->request.holder) {
        const std::shared_ptr<SceneLoad> load = state->request.load;
        Build(state->request);
        // A builder that fails may ask for another scene instead, which is then built when the next frame ends.
        if (state->request.load != load)
            return;
    }
    // The request is emptied before `Activate` runs, so a load asked for by the new scene's
    // callbacks is a request of its own, handled when the next frame ends.
    if (state->request.load->allowActivation)
        Activate(std::exchange(state->request, {}));
}

void ReportDrawn() {
    if (!std::exchange(state->reported, true))
        Log::Info("scene {0} ready", state->active);
}

bool IsChanging() {
    return IsLoading() || !state->reported;
}

bool IsLoading() {
    return state->request.load != nullptr;
}

}  // namespace Engine::Scenes
