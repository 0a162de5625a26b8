#pragma once

#include "app/framework/scene_wireframe.h"
#include "app/top_bar/top_bar_view_controller.h"

namespace Aerovant::Views::inline Hangar {

/// A top-bar screen whose back button returns to the screen that opened it, or else to a new main menu.
template <class TView>
class SubScreenController : public TopBarViewControllerImplementation<TView> {
protected:
    SubScreenController(const Template& viewTemplate, std::string title, Framework::ISceneWireframe& wireframe,
                        Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                        const RemoteConfigCollection& configs, const Core::FlagCollection& flags)
        : TopBarViewControllerImplementation<TView>(viewTemplate, std::move(title), factory, caches, configs, flags),
          _wireframe(wireframe) {}

    void HandleBackClick() override {
        if (this->Presented()) return this->SelfDismiss();
        _wireframe->PresentViewController(this->vcFactory.CreateHangarViewController());
    }

private:
    Ref<Framework::ISceneWireframe> _wireframe;
};

}  // namespace Aerovant::Views::inline Hangar
