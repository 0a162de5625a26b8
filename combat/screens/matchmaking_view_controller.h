#pragma once

#include "combat/screens/matchmaking_view.h"
#include "combat/screens/scene_changes.h"
#include "engine/core/random.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::Matchmaking {

/// Searches for an online match from the moment it is made. The fuel is taken only once a match is found.
class MatchmakingViewController final : public Framework::ViewControllerImplementation<MatchmakingView> {
public:
    MatchmakingViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                              Core::IViewControllerFactory& factory, Metagame::MetagameCacheCollection& caches,
                              Metagame::MetagameRequestorCollection& requestors, Metagame::MatchData& matchData);

    void Present() override;
    void Dismiss() override { _attempt.End(); }

    Event<> OnCanceled;

private:
    void Search();
    void HandleMatchFound(const Metagame::MatchFoundResponse& response);
    void HandleError(const std::string& code);
    void HandleCanceled();
    void Cancel();
    void Close();

    Ref<Framework::ISceneWireframe> _wireframe;
    Core::IViewControllerFactory& _viewControllerFactory;
    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    Metagame::MatchData& _matchData;
    std::string _analyticsInteractionId = Random::Guid();
    Scope _attempt;  // owns the handlers of one search: whatever ends it first silences the rest
};

}  // namespace Aerovant::Views::Matchmaking
