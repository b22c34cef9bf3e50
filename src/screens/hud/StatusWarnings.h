#pragma once

#include "shell/Shell.h"

namespace ConcreteSharedLogic {
class EquipmentModule;
class PlayerStatsModule;
}  // namespace ConcreteSharedLogic

namespace Core {

class EngineSharedLogic;

/// A small body outline whose parts turn yellow, then red, as what is worn there wears out. It is shown only while
/// something is down to half its durability.
class BodyStatusShower : public Component {
public:
    /// White above half, yellow down to a quarter, red below.
    Color WearColor(float wear);
    bool AnyWorn() const { return _anyYellowoOrRed; }

    Ref<SceneObject> _imagesContainer;
    Ref<Image> _head;
    Ref<Image> _body;
    Ref<Image> _pants;
    Ref<Image> _boots;
    Ref<Image> _weapon;
    Color _yellowColor{0.99609375f, 0.66015625f, 0.09375f, 1};
    Color _redColor{0.87890625f, 0.1953125f, 0.1015625f, 1};

private:
    void OnUpdate() override;

    bool _anyYellowoOrRed = false;
};

/// Thirst and hunger icons, shown when the stat is low and pulsing when it is empty.
class DehydratedAndHungerChecker : public Component {
public:
    Ref<Image> _dehydrated;
    Ref<Image> _starved;
    bool PingPong = false;  ///< both shown and pulsing, whatever the stats
    float OneParam = 0.8f;  ///< pulse speed
    float SecondParam = 0.5f;
    float ThirdParam = 0.5f;  ///< least alpha

private:
    void OnUpdate() override;
    void Show(Image& icon, float stat) const;
};

/// Blocks the screen with a pulsing no-connection sign while the server mode has long been without one.
class StatusesShower : public Component {
public:
    static inline Global<Ref<StatusesShower>> Instance;

    void Init(EngineSharedLogic& sharedLogic);

    Ref<Image> _blockImage;
    Ref<Image> _noWifiImage;
    Ref<Label> _textStatus;

protected:
    void OnCreate() override { Instance = this; }

private:
    void OnUpdate() override;

    Ref<EngineSharedLogic> _sharedLogic;
};

}  // namespace Core
