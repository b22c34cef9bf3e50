#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/PointerEvents.h"

/// Turns touches into pointer events, each finger on its own.
namespace Engine::PointerRouter {

/// Every object with a graphic that takes touches at a screen point, frontmost first.
std::vector<SceneObject*> HitAll(Vec2 point);
/// The frontmost of those, or null.
SceneObject* Hit(Vec2 point);
/// Whether a finger put on the middle of `object` would land on it, or on something within it.
bool CanTouch(const SceneObject& object);

/// The enabled components of the object itself that are a `Handler`.
template <typename Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr)
            handlers.push_back(handler);
    return handlers;
}

/// `object` or the nearest one above it that has an enabled `Handler`.
template <typename Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

/// Calls the enabled handlers of `object` itself, which may be null: `Send(target, &IDragHandler::OnDrag, event)`.
template <typename Handler>
void Send(SceneObject* object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (object)
        for (Handler* handler : HandlersOn<Handler>(*object))
            Guarded(typeid(*handler), [&] { (handler->*call)(event); });
}

/// For the frame loop.
void Update();

}  // namespace Engine::PointerRouter
