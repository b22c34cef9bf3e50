#pragma once

#include <map>

#include "engine/platform/Input.h"
#include "shell/Shell.h"

namespace Core {

/// Lets keys work the on-screen control of its object. A key is a finger put on the control, and only where one could
/// be put: a control that is hidden, disabled or covered does not answer to its keys either.
class KeyBinding : public Component {
public:
    /// The keys of each action. A `CustomButton` whose name is here binds itself.
    static inline Global<std::map<std::string, std::vector<Key>, std::less<>>> Actions;

    /// Raises for an action that has no keys.
    explicit KeyBinding(const std::string& action) : _keys(Actions->at(action)) {}

protected:
    void OnDisable() override { Lift(); }

private:
    void OnUpdate() override;
    void Lift();

    std::vector<Key> _keys;
    std::optional<Key> _held;
};

/// A screen point at which a finger would reach the control just now, if there is one.
std::optional<Vec2> FindTouchablePoint(const SceneObject& control);

}  // namespace Core
