/*
 * Makes the close button and the backdrop both raise the view's close event.
 */
#include "menus/settings/settings_view.h"

namespace Aerovant::Views::inline Settings {

void SettingsView::Enabled() {
    for (const Ref<Ui::Button>& button : {closeButton, backdrop}) {
        button->OnClick.Add(WhileEnabled(), [this] { HandleClose(); });
    }
}

}  // namespace Aerovant::Views::inline Settings
