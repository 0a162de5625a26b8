#pragma once

#include "app/framework/view_controller.h"
#include "menus/settings/settings_view.h"

namespace Aerovant::Views::inline Settings {

/// Shows the control settings as they were saved when it was made, and saves what it shows whenever it closes.
class SettingsViewController final : public Framework::ViewControllerImplementation<SettingsView> {
public:
    explicit SettingsViewController(const Template& viewTemplate);

    void Present() override;
    void Back() override { HandleCloseView(); }

private:
    void SetupView() const;
    void HandleCloseView();
};

}  // namespace Aerovant::Views::inline Settings
