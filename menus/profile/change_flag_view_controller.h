#pragma once

#include "menus/profile/change_flag_view.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::inline Profile {

/// Gives the player the flag of the country chosen in the popup. The top bar shows it at once.
class ChangeFlagViewController final : public Framework::ViewControllerImplementation<ChangeFlagView> {
public:
    /// The flag reaches the player cache through the requestor.
    ChangeFlagViewController(const Template& viewTemplate, Metagame::MetagameCacheCollection& /*caches*/,
                             Metagame::MetagameRequestorCollection& requestors, const Core::FlagCollection& flags)
        : ViewControllerImplementation(viewTemplate), _requestorCollection(requestors), _flagCollection(flags) {}

    void Present() override;

    void HandleFlagSelected(const Core::FlagData& flag);
    void HandleCloseClicked();

private:
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    const Core::FlagCollection& _flagCollection;
};

}  // namespace Aerovant::Views::inline Profile
