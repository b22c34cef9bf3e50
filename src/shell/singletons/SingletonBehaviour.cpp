#include "shell/singletons/SingletonBehaviour.h"

#include "engine/platform/Application.h"

namespace Core {

bool SinglethonDestoryhandler::MayCreate() {
    return !*IsDestroyed && !Application::IsQuitting();
}

SceneObject* SinglethonDestoryhandler::CreateFromTemplate(std::string_view typeName) {
    const std::string name(typeName);
    const Template<> found = Templates::Find(TemplatePath(name));
    return found ? &found.Instantiate(nullptr, [&](SceneObject& root) { root.SetName("~" + name); }) : nullptr;
}

void SingletonBehaviours::DestroyAll() {
    // All are disabled before the first is gone, since their screens take leave of the core and of one another.
    SinglethonDestoryhandler::IsDestroyed = true;
    const std::vector<Ref<Component>> singletons = std::exchange(*Singhletons, {});
    for (const Ref<Component>& singleton : singletons)
        if (singleton)
            singleton->Object().Destroy();
    for (const Ref<Component>& singleton : singletons)
        if (singleton)
            singleton->Object().DestroyNow();
    SinglethonDestoryhandler::IsDestroyed = false;
}

}  // namespace Core
