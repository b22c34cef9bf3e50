#pragma once

#include <tsl/ordered_map.h>

#include <functional>

#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

/// The screen manager. It makes each screen once, from the template "UI/<TypeName>", and keeps it under its canvas
/// across scenes. A screen is a component whose static `TypeName` comes from `ScreenNames`, where layers that do not
/// see the screen's own find it.
class SimpleUI : public SingletonBehaviour<SimpleUI> {
public:
    static constexpr std::string_view TypeName = "SimpleUI";

    /// A new screen is created and enabled, and then hidden.
    SceneObject& Preload(std::string_view screen);
    /// Null for a screen that has not been loaded.
    SceneObject* Find(std::string_view screen) const;
    /// Puts it on top.
    void Show(std::string_view screen);
    void Hide(std::string_view screen);
    void Destroy(std::string_view screen);
    /// Whether it is the topmost of the shown screens.
    bool IsLastActiveSibling(std::string_view screen) const;
    /// Whether it is shown and no shown screen above it covers it.
    bool IsUncovered(std::string_view screen) const;
    /// Whether a loaded screen covers those beneath it while it shows.
    bool Covers(std::string_view screen) const;

    template <typename T>
    void Preload() {
        Preload(T::TypeName);
    }

    template <typename T>
    SceneObject* Find() const {
        return Find(T::TypeName);
    }

    template <typename T>
    Ref<T> Get() const {
        const SceneObject* view = Find(T::TypeName);
        return view ? view->Get<T>() : nullptr;
    }

    template <typename T>
    T& GetOrCreate() {
        return Preload(T::TypeName).template Require<T>();
    }

    template <typename T>
    void Show() {
        Show(T::TypeName);
    }

    template <typename T>
    void Hide() {
        Hide(T::TypeName);
    }

    template <typename T>
    void Destroy() {
        Destroy(T::TypeName);
    }

    template <typename T>
    bool IsLastActiveSibling() const {
        return IsLastActiveSibling(T::TypeName);
    }

    void CloseAll();
    bool IsActiveAny() const;
    Canvas& GetCanvas() const { return *_canvas; }

    /// With the name of the screen that was shown.
    Signal<std::string_view> OnSetAsLastSibling;
    Ref<Canvas> _canvas;

private:
    static bool CoversBeneath(const SceneObject& view);
    /// Whether it is hidden, or not loaded, or lies beneath a shown screen that `counts`.
    bool IsBeneath(std::string_view screen, const std::function<bool(const SceneObject&)>& counts) const;

    tsl::ordered_map<std::string, Ref<SceneObject>> _views;
};

}  // namespace Core
