/*
 * Joins the battle view to the metagame caches, the remote configuration and the shared match
 * data. The selected mode is not stored here; it shows only in what the view offers, and each
 * start event leads to its own method.
 */
#pragma once

#include "combat/screens/battle_view.h"
#include "combat/screens/scene_changes.h"
#include "metagame/caches/metagame_cache_collection.h"
#include "metagame/match/match_data.h"

namespace Aerovant::Views::Battle {

/// Leads into an online search, which needs fuel, or straight into a practice match, which is free.
class BattleViewController final : public Framework::ViewControllerImplementation<BattleView> {
public:
    BattleViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                         Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                         const RemoteConfigCollection& config, Metagame::MatchData& matchData);

    void Present() override;

private:
    void Select(MatchType type);
    void RefreshFuel();
    void StartOnline();
    void ShowNotEnoughFuel();
    void StartPractice(bool isAttackMode);

    Ref<Framework::ISceneWireframe> _wireframe;
    // The factory, the configuration and the match data are held as plain references and must
    // outlive this controller.
    Core::IViewControllerFactory& _vcFactory;
    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    const RemoteConfigCollection& _configCollection;
    // StartPractice writes to it, so the change reaches whoever else holds the same object.
    Metagame::MatchData& _matchData;
};

}  // namespace Aerovant::Views::Battle
