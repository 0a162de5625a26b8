#pragma once

#include "app/data/preferences/settings.h"
#include "menus/popups/fading_popup_view.h"
#include "menus/settings/setting_widgets.h"

namespace Aerovant::Views::inline Settings {

/// The three switches and the choice of the flight controls.
class SettingsView : public FadingPopupView {
public:
    void Enabled() override;

    bool AutoCalibrateGyro() const { return autoCalibrateGyroSetting->isOn; }
    void SetAutoCalibrateGyro(bool value) const { autoCalibrateGyroSetting->isOn = value; }
    bool InvertYAxis() const { return invertYAxisSetting->isOn; }
    void SetInvertYAxis(bool value) const { invertYAxisSetting->isOn = value; }
    bool SpringThrustLever() const { return springThrustLeverSetting->isOn; }
    void SetSpringThrustLever(bool value) const { springThrustLeverSetting->isOn = value; }
    /// The choice shown, even before the frame's update has brought a step past either end round.
    int32_t DefaultControlScheme() const { return defaultControlSetting->Index(); }
    void SetDefaultControlScheme(int32_t value) const { defaultControlSetting->index = value; }

    void HandleClose() { OnClose(); }

    Event<> OnClose;

    Ref<Ui::Button> closeButton;
    Ref<Ui::Button> backdrop;
    Ref<ToggleSetting> autoCalibrateGyroSetting;
    Ref<ToggleSetting> invertYAxisSetting;
    Ref<ToggleSetting> springThrustLeverSetting;
    Ref<ChoiceSetting> defaultControlSetting;  ///< by `Core::ControlScheme`
};

}  // namespace Aerovant::Views::inline Settings
