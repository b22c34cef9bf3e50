#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A value in a range, shown from left to right. A change from code is reported as a drag is.
class Slider : public Control, public IDragHandler {
public:
    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max, bool wholeNumbers = false);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<float> OnValueChanged;
    Ref<Image> fill;
    Ref<RectTransform> handle;  ///< travels across its parent; without one the slider cannot be dragged

private:
    void OnEnable() override { SetValueSilently(_value); }

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}  // namespace Engine
