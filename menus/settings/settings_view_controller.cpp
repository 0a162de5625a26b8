/*
 * Copies the saved settings into the view on construction, and back into the shared settings on
 * closing. The back action and the view's close event both end in `HandleCloseView`, so neither
 * discards the changes.
 */
#include "menus/settings/settings_view_controller.h"

namespace Aerovant::Views::inline Settings {

using Core::ControlScheme;

SettingsViewController::SettingsViewController(const Template& viewTemplate)
    : ViewControllerImplementation(viewTemplate) {
    SetupView();
}

void SettingsViewController::Present() {
    Listen(view->OnClose, &SettingsViewController::HandleCloseView);
    view->Show();
}

void SettingsViewController::SetupView() const {
    Core::Settings::Load();
    const Core::Settings& settings = Core::Settings::Get();
    view->SetAutoCalibrateGyro(settings.AutoCalibrateGyro);
    view->SetInvertYAxis(settings.InvertYAxis);
    view->SetSpringThrustLever(settings.SpringThrustLever);
    // The scheme's number serves as the index of the choice, so the choice's values must follow
    // the enum's order.
    view->SetDefaultControlScheme(static_cast<int32_t>(settings.DefaultControlScheme));
}

// The view is read and the settings saved before the fade starts; dismissal comes after it.
void SettingsViewController::HandleCloseView() {
    Core::Settings& settings = Core::Settings::Get();
    settings.AutoCalibrateGyro = view->AutoCalibrateGyro();
    settings.InvertYAxis = view->InvertYAxis();
    settings.SpringThrustLever = view->SpringThrustLever();
    settings.DefaultControlScheme = static_cast<ControlScheme>(view->DefaultControlScheme());
    Core::Settings::Save();
    view->Hide(Bind(this, &SettingsViewController::SelfDismiss));
}

}  // namespace Aerovant::Views::inline Settings
