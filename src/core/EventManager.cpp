/*
 * Keeps a list of handlers for each exact event type and calls them in the order they were added.
 * An entry is live while its weak token is, so the end of the owner and an unsubscription look the
 * same. Dead entries stay in the list until the next push or subscription of that type erases
 * them.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <stdexcept>

namespace SharedLogic {

const Owner& EventManager::CheckedTarget(const Owner* target) {
    if (!target)
        throw std::invalid_argument(
            "Delegate does not contain a reference to the Target.Events for static delegates that does not contains "
            "links for non-static objects not implemented.");
    return *target;
}

void EventManager::Push(std::type_index type, const void* event) {
    const auto found = _cache.find(type);
    if (found == _cache.end())
        return;
    std::erase_if(found->second, [](const auto& entry) { return !entry->IsTargetAlive(); });

    // Over a copy: a handler may subscribe, or push this type again and so shorten the list.
    const auto entries = found->second;
    // Checked again for each entry, since an earlier handler may have removed a later one or ended
    // its owner. The copy shares the entries, so it sees that.
    for (const auto& entry : entries)
        if (entry->IsTargetAlive())
            entry->call(event);
}

void EventManager::Subscribe(std::type_index type, const Owner& target, MethodId method, Call call) {
    if (Find(type, target, method))
        throw std::logic_error("Already subscribed to this event");
    auto& entries = _cache[type];
    // Screens come and go far more often than some events are pushed.
    std::erase_if(entries, [](const auto& entry) { return !entry->IsTargetAlive(); });
    entries.push_back(
        std::make_shared<ActionContainer>(ActionContainer{&target, target.Token(), method, std::move(call)}));
}

// Only empties the token and leaves the list as it is, so a handler can do this during a push.
void EventManager::Unsubscribe(std::type_index type, const Owner& target, MethodId method) {
    if (ActionContainer* entry = Find(type, target, method))
        entry->TargetReference.reset();
}

// Skips dead entries, so a method can be subscribed again after its removal. Functions all carry
// the empty id, which limits an owner to one for each type.
EventManager::ActionContainer* EventManager::Find(std::type_index type, const Owner& target, MethodId method) const {
    if (const auto found = _cache.find(type); found != _cache.end())
        for (const auto& entry : found->second)
            if (entry->IsTargetAlive() && entry->target == &target && entry->Method == method)
                return entry.get();
    return nullptr;
}

int EventManager::CountAlive(std::type_index type) const {
    const auto found = _cache.find(type);
    if (found == _cache.end())
        return 0;
    // The list may still hold dead entries, so its size would be too high.
    return static_cast<int>(std::ranges::count_if(found->second, &ActionContainer::IsTargetAlive));
}

}  // namespace SharedLogic
