/*
 * Hands the rank definitions and the player's XP to the ranks view when the screen is presented.
 */
#pragma once

#include "menus/hangar/sub_screen_controller.h"
#include "menus/ranks/ranks_view.h"

namespace Aerovant::Views::inline Ranks {

/// The rank ladder, as it stands when it is opened.
class RanksViewController final : public SubScreenController<RanksView> {
public:
    RanksViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                        Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                        const RemoteConfigCollection& configs, const Core::FlagCollection& flags)
        : SubScreenController(viewTemplate, "RANKS", wireframe, factory, caches, configs, flags) {}

    // The XP is passed as a plain number, so XP gained while the screen is open does not move the
    // badges or the cards.
    void Present() override {
        SubScreenController::Present();
        view->Setup(configCollection.Ranks(), cacheCollection->Player().XP());
    }

private:
    // Does nothing, since this screen already is the one for ranks.
    void HandleRanksClick() override {}
};

}  // namespace Aerovant::Views::inline Ranks
