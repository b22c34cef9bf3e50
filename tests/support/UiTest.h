#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Testing {

/// A running engine with one canvas, on which a unit is a pixel.
class UiTest : public EngineTest {
protected:
    /// An image that takes touches, placed from its parent's lower left corner.
    static Engine::SceneObject& Box(Engine::SceneObject& parent, std::string name, Engine::Vec2 corner,
                                    Engine::Vec2 size) {
        auto& image = parent.AddChild(std::move(name)).Add<Engine::Image>();
        image.SetTakesTouches(true);
        image.Rectangle().SetAnchors({0, 0}, {0, 0});
        image.Rectangle().SetOffsets(corner, corner + size);
        return image.Object();
    }

    static Engine::RectTransform& RectOf(const Engine::SceneObject& object) {
        return object.Require<Engine::RectTransform>();
    }

    /// Presses at the first point, moves through the others a frame apart, and lifts.
    void Swipe(std::vector<Engine::Vec2> points) {
        Engine::Input::PressTouch(0, points.front());
        for (const Engine::Vec2& point : points) {
            Engine::Input::MoveTouch(0, point);
            Step();
        }
        Engine::Input::ReleaseTouch(0);
        Step(3);
    }

    void Tap(const Engine::SceneObject& object) { Swipe({RectOf(object).ScreenCenter()}); }

    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas").Add<Engine::Canvas>().Object();
};

}  // namespace Testing
