#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// A value that follows the finger along the slider's rectangle, from the left or from the bottom.
class Slider : public Widget, public IPressHandler, public IDragHandler {
public:
    enum Direction { Horizontal, Vertical };

    explicit Slider(Direction direction = Horizontal) : _axis(direction) {}

    void Created() override;

    float Value() const { return Lerp(minValue, maxValue, _normalized); }
    void SetValue(float value) { SetNormalizedValue(InverseLerp(minValue, maxValue, value)); }
    float NormalizedValue() const { return _normalized; }
    void SetNormalizedValue(float value);

    void PointerDown(const Pointer& pointer) override { Drag(pointer); }
    void Drag(const Pointer& pointer) override;

    Event<float> OnValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Ref<Rectangle> handle;  ///< travels across its parent, which is also the span that the finger is measured against
    Ref<Image> fill;

private:
    void ShowValue() const;

    int _axis;
    float _normalized = 0;
};

}  // namespace Engine::Ui
