#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Settings {

/// An on and off switch. A tap anywhere on it flips it, and its handle slides over in about a tenth of a second.
class ToggleSetting : public Ui::Widget, public Ui::IPressHandler {
public:
    static constexpr float SlideSeconds = 0.1f;

    void Clicked(const Ui::Pointer& pointer) override { OnPointerClick(pointer); }
    void OnPointerClick(const Ui::Pointer&) { isOn = !isOn; }
    void Update() override;

    Ref<Ui::Rectangle> handle;  ///< anchored at the background's left edge
    Ref<Ui::Rectangle> background;
    Ref<Ui::Image> fill;  ///< reaches the handle's middle
    bool isOn = false;
};

/// One of several values, stepped through with two buttons; it wraps round at either end.
class ChoiceSetting : public Component {
public:
    void Enabled() override;
    void Update() override;

    /// `index` brought into the range of the values.
    int32_t Index() const { return values.empty() ? index : Mod(index, static_cast<int32_t>(values.size())); }
    void HandleClickPrevious() { --index; }
    void HandleClickNext() { ++index; }
    static int32_t Mod(int32_t a, int32_t b);

    Ref<Ui::Button> previousButton;
    Ref<Ui::Button> nextButton;
    Ref<Ui::Text> label;
    std::vector<std::string> values;  ///< one for each choice, in order
    int32_t index = 0;
};

}  // namespace Aerovant::Views::inline Settings
