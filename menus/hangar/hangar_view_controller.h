#pragma once

#include "app/framework/scene_wireframe.h"
#include "app/top_bar/top_bar_view_controller.h"
#include "menus/hangar/hangar_controller.h"
#include "menus/hangar/hangar_view.h"
#include "metagame/session/metagame_client.h"

namespace Aerovant::Views::inline Hangar {

/// The main menu: the selected aircraft in the hangar, and the ways to the battle and the stores.
class HangarViewController : public TopBarViewControllerImplementation<HangarView> {
public:
    HangarViewController(const Template& viewTemplate, Ref<Brakken::MetagameBase::IMetagameClient> client,
                         Core::IAppDelegate& appDelegate, Framework::ISceneWireframe& wireframe,
                         Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                         const RemoteConfigCollection& configs, const Core::FlagCollection& flags,
                         Ref<Menus::HangarController> hangarController);

    /// Restarts the game instead when the session is not connected.
    void Present() override;

private:
    using CreateScreen = Framework::IViewController& (Core::IViewControllerFactory::*)();

    void SubscribeCallbacks() override;
    void HandleBackClick() override {}
    /// Makes the event replace this screen with a new one.
    void LeadTo(Event<>& clicked, CreateScreen create);
    void SetCurrentAircraft();
    void PresentAircraft() const;

    Ref<Brakken::MetagameBase::IMetagameClient> _client;
    Core::IAppDelegate& _appDelegate;
    Ref<Framework::ISceneWireframe> _wireframe;
    Ref<Menus::HangarController> _hangarController;
    std::vector<Metagame::Aircraft> _orderedAircrafts;
    size_t _currentAircraftIndex = 0;
};

}  // namespace Aerovant::Views::inline Hangar
