#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A component that is on a list of its kind while it is active and enabled, in the order of enabling. An override of
/// `OnEnable` or `OnDisable` must call these.
template <typename T>
class Listed : public Component {
public:
    /// The live list: walk a copy if the walk can enable or disable any.
    static const std::vector<T*>& All() { return *_all; }

protected:
    void OnEnable() override { _all->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*_all, static_cast<T*>(this)); }

private:
    static inline Global<std::vector<T*>> _all;
};

}  // namespace Engine
