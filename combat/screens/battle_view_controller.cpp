/*
 * Turns the battle view's events into navigation, a fuel display and the setup of a match. Present
 * subscribes to the view and to the energy cache, then begins in online mode. An online start
 * passes a fuel check and leads to matchmaking or to a popup, while practice fills the shared
 * match data and enters the match directly.
 */
#include "combat/screens/battle_view_controller.h"

#include "services/game_analytics/analytics.h"

namespace Aerovant::Views::Battle {

using DataRetrieval::Analytics;

BattleViewController::BattleViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                                           Core::IViewControllerFactory& factory,
                                           Metagame::MetagameCacheCollection& caches,
                                           const RemoteConfigCollection& config, Metagame::MatchData& matchData)
    : ViewControllerImplementation(viewTemplate),
      _wireframe(wireframe),
      _vcFactory(factory),
      _cacheCollection(caches),
      _configCollection(config),
      _matchData(matchData) {}

void BattleViewController::Present() {
    // A change in the energy cache redraws the gauge whichever mode is selected.
    Listen(_cacheCollection->Energy().cacheChanged, [this](auto&) { RefreshFuel(); });
    Listen(view->OnCancelClicked,
           [this] { _wireframe->PresentViewController(_vcFactory.CreateHangarViewController()); });
    Listen(view->OnOfflineClicked, [this] { Select(MatchType::Offline); });
    Listen(view->OnOnlineClicked, [this] { Select(MatchType::Online); });
    Listen(view->OnStartClicked, &BattleViewController::StartOnline);
    Listen(view->OnPracticeAttackClicked, [this] { StartPractice(true); });
    Listen(view->OnPracticeDefendClicked, [this] { StartPractice(false); });
    Listen(view->OnFuelClicked, [this] { PresentViewController(_vcFactory.CreateFuelDetailsViewController()); });
    Select(MatchType::Online);
}

void BattleViewController::Select(MatchType type) {
    view->SetActions(type);
    view->EnableStart();
    if (type == MatchType::Online) RefreshFuel();
}

// What a match would use up blinks.
void BattleViewController::RefreshFuel() {
    // The call can come from the energy cache, which does not depend on the view, and without a
    // view there is no gauge to fill.
    if (!view) return;
    const auto& energy = _cacheCollection->Energy();
    const int chargesAfter = energy.Charges() - _configCollection.Energy().ChargesPerMatch();
    auto& gauge = view->FuelView();
    gauge.SetupWithTenCharges();
    gauge.ZeroFill();
    // With 10 charges at most, 7 in stock and 2 per match, this fill stands at 0.5 and the
    // blinking one at 0.7, so the strip between them is the cost of one match.
    gauge.fuelFillImage->fillAmount = InverseLerp(0, energy.MaxCharges(), chargesAfter);
    gauge.fuelBlinkingFillImage->fillAmount = InverseLerp(0, energy.MaxCharges(), energy.Charges());
}

void BattleViewController::StartOnline() {
    // The check comes before the analytics call, so a start refused for lack of fuel is not
    // counted as a requested match.
    if (!_cacheCollection->Energy().HasEnoughEnergyForPvP()) return ShowNotEnoughFuel();
    Analytics::Instance().RequestedOnlineMatch();
    PresentViewController(_vcFactory.CreateMatchmakingViewController());
}

void BattleViewController::ShowNotEnoughFuel() {
    auto& popup = _vcFactory.CreateGenericPopupViewController();
    const int required = _configCollection.Energy().ChargesPerMatch();
    popup.SetupSingleButton({"Cannot enter match", fmt::format("You don't have enough fuel!\n({} required)", required)},
                            {Framework::GenericPopupButtonColor::Yellow, "Ok", Bind(&popup, &IViewController::Back)},
                            [] {});
    PresentViewController(popup);
}

void BattleViewController::StartPractice(bool isAttackMode) {
    const auto& player = _cacheCollection->Player();
    // This assigns through the reference: the shared object is overwritten as a whole, and fields
    // not named here get their default values. EnterMatch is not handed the data, so it must be
    // written before that call. The list has a single entry, the local player, which is why the
    // index is 0.
    _matchData = {.teamSize = MatchTeamSize,
                  .playerIndex = 0,
                  .players = {{player.Name(), player.CountryCode(), player.XP()}},
                  .online = false,
                  .isAttackMode = isAttackMode};
    Analytics::Instance().RequestedPracticeMatch(isAttackMode ? "attack" : "defend");
    EnterMatch(*_wireframe, _vcFactory);
}

}  // namespace Aerovant::Views::Battle
