#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

/// Lasts as long as the process, so that a reference left over from an earlier run of the game still reads as null.
struct Slots {
    std::vector<uint64_t> generations;  ///< 0 in a free slot
    std::vector<uint32_t> free;
    uint64_t lastGeneration = 0;
};

union Immortal {
    constexpr Immortal() : slots() {}
    ~Immortal() {}
    Slots slots;
};

constinit Immortal table;

}  // namespace

bool EntityId::IsAlive() const {
    return generation != 0 && table.slots.generations[slot] == generation;
}

Entity::Entity() {
    Slots& slots = table.slots;
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
    }
    _id = {slots.free.back(), ++slots.lastGeneration};
    slots.free.pop_back();
    slots.generations[_id.slot] = _id.generation;
}

Entity::~Entity() {
    Retire();
}

size_t Entity::LiveCount() {
    return table.slots.generations.size() - table.slots.free.size();
}

void Entity::Retire() {
    if (!_id.IsAlive())
        return;
    EndListeners();
    table.slots.generations[_id.slot] = 0;
    table.slots.free.push_back(_id.slot);
}

void ThrowNullReference() {
    throw std::logic_error("Use of an object that is not set or has been destroyed");
}

}  // namespace Engine
