/*
 * Keeps the listener list behind every signal and ties entries to their owner's life through a
 * weak token, which expires when the owner ends.
 */
#include "base/Signal.h"

#include <algorithm>

namespace Toolkit {

std::weak_ptr<const void> Owner::Token() const {
    // Made on first request. Once ended, none is made, so a listener added for an ended owner is
    // dead from the start.
    if (!_token && !_ended)
        _token = std::make_shared<char>();
    return _token;
}

void Owner::EndListeners() {
    _ended = true;
    _token.reset();
}

void SignalBase::Remove(const Owner& owner) {
    std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == &owner; });
}

void SignalBase::Remove(ListenerId id) {
    std::erase_if(_listeners, [&](const Listener& listener) { return listener.id == id; });
}

bool SignalBase::Has(const Owner& owner) const {
    return std::ranges::any_of(
        _listeners, [&](const Listener& listener) { return listener.owner == &owner && listener.IsAlive(); });
}

bool SignalBase::IsEmpty() const {
    return std::ranges::none_of(_listeners, &Listener::IsAlive);
}

ListenerId SignalBase::Append(const Owner* owner, std::shared_ptr<void> call) {
    static uint64_t lastId = 0;
    // Ending an owner leaves its entries in the list; they are swept here, before the list grows.
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.IsAlive(); });
    // Counted up first, so the first id is 1 and 0 stays None.
    const auto id = static_cast<ListenerId>(++lastId);
    _listeners.push_back({std::move(call), owner ? owner->Token() : std::weak_ptr<const void>(), owner, id});
    return id;
}

}  // namespace Toolkit
