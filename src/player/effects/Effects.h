#pragma once

#include <deque>
#include <map>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shell/Shell.h"

namespace Core {

/// Each is also the name of a template under "Effects/".
enum class EffectType { AnimalHit, StoneHit, TreeHit };

constexpr auto EnumNames(EffectType) {
    using enum EffectType;
    return std::to_array<EnumEntry<EffectType>>(
        {{AnimalHit, "AnimalHit"}, {StoneHit, "StoneHit"}, {TreeHit, "TreeHit"}});
}

class IImpactEffect {
public:
    /// `rot` becomes the effect's up direction.
    virtual void Impact(Vec3 pos, Vec3 rot) = 0;

protected:
    ~IImpactEffect() = default;
};

/// Shows chips, grit or a puff where its object is struck.
class ImpactEffect : public Component, public IImpactEffect {
public:
    explicit ImpactEffect(EffectType type = EffectType::AnimalHit) : _type(type) {}

    void Impact(Vec3 pos, Vec3 rot) override;

    EffectType _type;
    Vec3 _effectOffset;
};

class EffectPoolObject : public Component {
public:
    void SetActive(bool active) { Object().SetActive(active); }
    void Reserve();
    void RemoveReserve();

    bool IsReserved = false;
};

/// The idle copies of one effect. It grows when all are showing, and never shrinks.
class EffectPool {
public:
    explicit EffectPool(Template<> effect) : _template(std::move(effect)) {}

    EffectPoolObject& Pull();
    void Put(EffectPoolObject& obj);
    EffectPoolObject& Generate() const;

private:
    Template<> _template;
    std::deque<Ref<EffectPoolObject>> _list;
};

/// Shows pooled effects for a moment each. It is made on first use and ends with its scene.
class EffectsManager : public Component {
public:
    static EffectsManager& Instance();
    static void Configurate(SceneObject& transform, Vec3 point, Vec3 rotation);
    static Routine ExecuteAfterTime(std::function<void()> action, float time);

    void Generate(EffectType type, Vec3 point, Vec3 rotation);
    EffectPool& GetPool(EffectType type);

private:
    static inline Global<Ref<EffectsManager>> _instance;

    std::map<EffectType, float> _effectsTimers{
        {EffectType::AnimalHit, 1}, {EffectType::StoneHit, 1}, {EffectType::TreeHit, 1}};
    std::map<EffectType, EffectPool> _effectsPools;
};

}  // namespace Core
