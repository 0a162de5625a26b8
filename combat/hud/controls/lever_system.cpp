/*
 * Keeps the throttle, the air brake and the lever's look in step with one slider. Both the
 * player's drag and the spring in Update move the slider, and HandleValueChanged derives the rest
 * from its position.
 */
#include "combat/hud/controls/lever_system.h"

#include "app/data/preferences/settings.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

constexpr double BrakeDeadZone = 0.01;
constexpr float SpringSeconds = 0.2f;

}  // namespace

void LeverSystem::Setup(JetBoosterComponent& jetBoosterComponent) {
    _data = jetBoosterComponent;
    _slider = Owner().Require<Ui::Slider>();
    _outlineDefaultSprite = outlineImage->sprite;
    _slider->SetNormalizedValue(Lerp(zero, 1, _data->input));
    _slider->OnValueChanged.Add(this, [this](float) { HandleValueChanged(); });
    HandleValueChanged();
}

void LeverSystem::Update() {
    if (!_data || _pressed) return;
    const bool isSprung = Core::Settings::Get().SpringThrustLever;
    // Without the spring setting, only a braking lever returns by itself; a throttle stays where
    // it was left.
    if (!isSprung && !_data->braking) return;
    // With zero at 0.25, the sprung lever rests at 0.625, which is half thrust.
    const float rest = isSprung ? (zero + 1) / 2 : zero;
    _slider->SetNormalizedValue(Lerp(_slider->NormalizedValue(), rest, Time::Delta() / SpringSeconds));
}

void LeverSystem::HandleValueChanged() {
    const float position = _slider->NormalizedValue();
    _data->input = InverseLerp(zero, 1, position);
    // With zero at 0.25, braking starts below 0.24, so resting at the mark does not brake.
    _data->braking = zero - BrakeDeadZone > position;

    outlineImage->sprite = _data->braking ? outlineBrakingSprite : _outlineDefaultSprite;
    labelText->color = _data->braking ? brakingColor : acceleratingColor;
    labelText->SetValue(_data->braking ? "BRAKE" : fmt::format("{}<size=20>%</size>", std::lrint(_data->input * 100)));
}

}  // namespace Aerovant::Gameplay::inline Hud
