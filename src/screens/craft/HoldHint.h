#pragma once

#include "engine/ui/PointerEvents.h"
#include "rules/definitions/GameItem.h"
#include "shell/Shell.h"

namespace Core {

/// Shows an item's hint once a press on its object has been held for a moment, and hides it when the finger lifts or
/// leaves. Without an item it does nothing.
class HoldHint : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
public:
    static constexpr float HoldSeconds = 0.3f;

    void Setup(const GameItem* item) { _item = item; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }

private:
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void Release();

    const GameItem* _item = nullptr;
    bool _isDown = false;
    bool _shown = false;
    Vec2 _positionDown{0};
    float _timeDown = 0;
};

}  // namespace Core
