#pragma once

#include "shell/Shell.h"

namespace Core {

class SinglethonDestoryhandler : public Component {
public:
    /// Set when any singleton is destroyed. None is made again until a full reload, so that shutting down cannot bring
    /// them back.
    static inline Global<bool> IsDestroyed;

    /// The resource path of the template that a singleton is made from, when there is one.
    static std::string TemplatePath(std::string_view typeName) { return "Singletones/" + std::string(typeName); }

protected:
    static bool MayCreate();
    /// The object from the template at `TemplatePath`; none when there is no such template.
    static SceneObject* CreateFromTemplate(std::string_view typeName);
};

/// The registry of the singletons that outlive scenes.
struct SingletonBehaviours {
    static inline Global<std::vector<Ref<Component>>> Singhletons;

    static void DestroyAll();
};

/// A component of which there is one, made on demand and kept across scenes. `T` names itself in a static `TypeName`.
template <typename T>
class SingletonBehaviour : public SinglethonDestoryhandler {
public:
    /// Null only while the game shuts down.
    static Ref<T> Instance() {
        if (HasInstance() || !MayCreate())
            return *_instance;
        if (T* placed = SceneObject::FindFirst<T>())
            _instance = placed;
        else if (SceneObject* copy = CreateFromTemplate(T::TypeName))
            _instance = copy->Get<T>();
        else
            _instance = SceneObject::Create("~" + std::string(T::TypeName)).Add<T>();
        return *_instance;
    }

    static bool HasInstance() { return static_cast<bool>(*_instance); }

protected:
    void OnCreate() override {
        if (IsDuplicate()) {
            Object().Destroy();
            return;
        }
        SingletonBehaviours::Singhletons->emplace_back(this);
        _instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnAwake();
    }

    void OnDestroy() final {
        IsDestroyed = true;
        OnReleaseResource();
    }

    virtual void OnAwake() {}
    virtual void OnReleaseResource() {}

    bool IsDuplicate() const { return HasInstance() && _instance->Id() != Id(); }

    static inline Global<Ref<T>> _instance;
};

/// A singleton that lasts only as long as its scene.
template <typename T>
class SceneSingleton : public SingletonBehaviour<T> {
protected:
    void OnCreate() override {
        if (this->IsDuplicate()) {
            this->DestroyComponent();
            return;
        }
        this->_instance = static_cast<T*>(this);
        this->OnAwake();
    }

    void OnReleaseResource() override {
        SinglethonDestoryhandler::IsDestroyed = false;
        if (!this->IsDuplicate())
            this->_instance = nullptr;
    }
};

}  // namespace Core
