#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// What an image and a label have in common. A disabled one is neither drawn nor touched.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Off until set. A graphic that takes touches does so over its whole rectangle, however clear it is.
    bool TakesTouches() const override { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

private:
    Color _color;
    bool _takesTouches = false;
};

}  // namespace Engine
