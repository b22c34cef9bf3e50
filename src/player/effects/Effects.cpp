/*
 * Plays timed effects from one pool per type. EffectsManager::Generate pulls an object, places it
 * and starts a routine that returns it to its pool when the type's time is up.
 */
#include "player/effects/Effects.h"

namespace Core {

void ImpactEffect::Impact(Vec3 pos, Vec3 rot) {
    EffectsManager::Instance().Generate(_type, pos + _effectOffset, rot);
}

void EffectPoolObject::Reserve() {
    SetActive(true);
    IsReserved = true;
}

void EffectPoolObject::RemoveReserve() {
    SetActive(false);
    IsReserved = false;
}

EffectPoolObject& EffectPool::Pull() {
    if (_list.empty())
        _list.emplace_back(Generate());
    // Refers to the pooled object itself, not to the list entry, so it stays valid after the pop.
    EffectPoolObject& obj = *_list.front();
    _list.pop_front();
    obj.Reserve();
    return obj;
}

void EffectPool::Put(EffectPoolObject& obj) {
    _list.emplace_back(obj);
    obj.RemoveReserve();
}

EffectPoolObject& EffectPool::Generate() const {
    return _template.Instantiate().GetOrAdd<EffectPoolObject>();
}

EffectsManager& EffectsManager::Instance() {
    if (!*_instance)
        _instance = SceneObject::Create("~EffectsManager").Add<EffectsManager>();
    return **_instance;
}

void EffectsManager::Configurate(SceneObject& transform, Vec3 point, Vec3 rotation) {
    transform.SetParent(nullptr);
    transform.SetPosition(point);
    // The vector is the effect's up direction, not a set of angles; a zero vector cannot be
    // normalised and falls back to straight up.
    transform.SetUp(SqrLength(rotation) > 0 ? Normalized(rotation) : Axis::Up);
}

// Takes the action by value, so the routine still owns it after the caller has returned.
Routine EffectsManager::ExecuteAfterTime(std::function<void()> action, float time) {
    co_await Seconds{time};
    action();
}

void EffectsManager::Generate(EffectType type, Vec3 point, Vec3 rotation) {
    EffectPool& pool = GetPool(type);
    const Ref<EffectPoolObject> obj = pool.Pull();
    Configurate(obj->Object(), point, rotation);
    // Holds a reference to the pool during the wait, so pools must not move or be erased
    // meanwhile.
    const auto putBack = [this, &pool, obj] {
        pool.Put(*obj);
        obj->Object().SetParent(&Object());
    };
    StartRoutine(ExecuteAfterTime(putBack, _effectsTimers.at(type)));
}

EffectPool& EffectsManager::GetPool(EffectType type) {
    if (!_effectsPools.contains(type)) {
        const std::string path = "Effects/" + NameOf(type);
        const Template<> effect = Templates::Find(path);
        // Checked before the pool is stored, so a failed lookup leaves no pool behind.
        if (!effect)
            throw std::runtime_error("try to load null " + path);
        _effectsPools.emplace(type, effect);
    }
    return _effectsPools.at(type);
}

}  // namespace Core
