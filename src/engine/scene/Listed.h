#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A component that is on a list of its kind while it is active and enabled, in the order of enabling. An override of
/// `OnEnable` or `OnDisable` must call these.
///
/// A scene may hold hundreds of thousands of one kind, which are switched off together, so leaving the list takes no
/// search: the place is emptied, and the list closes up the next time it is read.
template <typename T>
class Listed : public Component {
public:
    /// The live list: walk a copy if the walk can enable or disable any.
    static const std::vector<T*>& All() {
        if (*_emptied > 0) {
            std::erase(*_all, nullptr);
            for (size_t i = 0; i < _all->size(); ++i)
                static_cast<Listed*>((*_all)[i])->_place = i;
            *_emptied = 0;
        }
        return *_all;
    }

protected:
    void OnEnable() override {
        _place = _all->size();
        _all->push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        if (_place < _all->size() && (*_all)[_place] == this) {
            (*_all)[_place] = nullptr;
            ++*_emptied;
        } else {
            std::erase(*_all, static_cast<T*>(this));
        }
    }

private:
    size_t _place = 0;  ///< in the list, while on it

    static inline Global<std::vector<T*>> _all;
    static inline Global<size_t> _emptied;
};

}  // namespace Engine
