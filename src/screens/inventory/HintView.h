#pragma once

#include "engine/ui/PointerEvents.h"
#include "rules/definitions/GameItem.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// The one item hint of the game: a bubble with the item's name in capitals, its description and, for food, armour and
/// tools, its numbers. It is put up near a screen point and destroyed again when the finger lifts; it takes no touches.
class HintView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.HintView;
    static constexpr std::string_view ParamFormat = "{0} : {1}";

    /// `position` in screen pixels; the backdrop of the bubble takes `backgroundAlpha`.
    static void ShowFor(const GameItem& item, Vec2 position, float backgroundAlpha);
    static void Hide();
    static HintView* Current() { return _instance->Get(); }

    /// The description with the item's numbers.
    static std::string Describe(const GameItem& item);
    /// The centre of a bubble of `size` pixels for a press at `point` on a screen of `screen` pixels, with margins of
    /// `margin` pixels.
    static Vec2 Place(Vec2 point, Vec2 size, Vec2 screen, Vec2 margin);

    Ref<SceneObject> _bubble;
    Ref<Label> _titleText, _descriptionText;
    Ref<Image> _backgroundImage;
    float _minSizeX = 315;
    /// Around the title and the description, in canvas units.
    float _sideMargin = 24, _topMargin = 18, _titleHeight = 36, _gap = 8, _bottomMargin = 20;

private:
    void OnDestroy() override;
    void Lay(const GameItem& item, Vec2 position, float backgroundAlpha);

    static inline Global<Ref<HintView>> _instance;
    /// A tenth of the screen's height, fixed at the first hint.
    static inline Global<std::optional<float>> _margin;
};

/// Shows the hint of its item after a press held for 0.3 s, once per hold, until the finger lifts or leaves.
class HintTouchHandler : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler {
public:
    static constexpr float HoldSeconds = 0.3f;

    void Setup(const GameItem* item) { _item = item; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    const GameItem* _item = nullptr;
    bool _isDown = false;
    Vec2 _positionDown{0};
    float _timeDown = 0;
};

/// Shows the hint of its item as soon as it is pressed, at the element's own place.
class ImmediateHintTouch : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Setup(const GameItem* item, float backgroundAlpha) {
        _item = item;
        _backgroundAlpha = backgroundAlpha;
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    const GameItem* _item = nullptr;
    float _backgroundAlpha = 0.6f;
};

}  // namespace Core
