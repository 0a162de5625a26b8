/*
 * Runs the match screen from the binding of the HUD to the result. Present finds the player's jet,
 * keeps its team, id and health parts, and hooks up the view and health events before it starts
 * the match, whose own events drive the rest. Respawn events and purchase replies hang on
 * `_untilMatchEnd` and stop with the match. An instant respawn goes from the button through a
 * server request to the reply handler.
 */
#include "combat/screens/gameplay_view_controller.h"

#include "app/data/preferences/env_player_prefs.h"
#include "combat/match/match_controller.h"
#include "engine/core/scenes.h"

namespace Aerovant::Views::Gameplay {
namespace {

// A Hard price is taken from the hard balance and any other type from the soft one. The amount is
// added with its sign turned, so a price of 50 becomes -50.
void Charge(Metagame::MetagamePlayerCache& player, const Metagame::Price& price) {
    if (price.Currency().Type == Metagame::CurrencyType::Hard) {
        player.AddHardCurrency(-price.Value());
    } else {
        player.AddSoftCurrency(-price.Value());
    }
}

}  // namespace

GameplayViewController::GameplayViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                                               Core::IViewControllerFactory& factory,
                                               Metagame::MetagameCacheCollection& caches,
                                               Metagame::MetagameRequestorCollection& requestors,
                                               const RemoteConfigCollection& config,
                                               const Aircrafts::AircraftPrefabsCollection& aircraftPrefabs,
                                               const Metagame::MatchData& matchData)
    : ViewControllerImplementation(viewTemplate),
      _wireframe(wireframe),
      _viewControllerFactory(factory),
      _cacheCollection(caches),
      _requestorCollection(requestors),
      _configCollection(config),
      _aircraftPrefabsCollection(aircraftPrefabs),
      _matchData(matchData) {}

void GameplayViewController::Present() {
    // The player's jet must exist before this screen is presented. The team is stored before
    // BindHud, which dereferences it.
    Object& jet = ComponentsContainer<PlayerJetComponent>::First().Owner();
    _playerTeamComponent = jet.Require<TeamComponent>();
    _playerIdComponent = jet.Require<IdComponent>();
    _healthSystem = jet.Require<JetHealthSystem>();
    BindHud(jet);

    Listen(view->OnReturnToMenu, &GameplayViewController::HandleReturnToMenu);
    Listen(view->OnInstantRespawn, &GameplayViewController::HandleInstantRespawn);
    // Tied to the match rather than to the screen, so that a late respawn event does not open its
    // panel over the result.
    _healthSystem->OnJetStartRespawn.Add(_untilMatchEnd,
                                         std::bind_front(&GameplayViewController::HandleStartRespawn, this));
    _healthSystem->OnJetRespawned.Add(_untilMatchEnd, [this] { view->HideRespawn(); });
    StartMatch();
}

void GameplayViewController::BindHud(Object& jet) {
    auto& camera = ComponentsContainer<MainCameraComponent>::First().Owner().Require<Camera>();
    auto& health = jet.Require<HealthComponent>();
    auto& launchers = jet.Require<MissileReloadComponent>();
    auto& aim = jet.Require<TargetAimComponent>();
    TeamComponent& team = *_playerTeamComponent;

    // A configuration without the respawn product throws here, before the match has been started.
    view->Setup(jet.Require<BasicMoveSystem>(), jet.Require<HybridMoveSystem>(), health, launchers,
                jet.Require<JetCameraSystem>(), _configCollection.Ranks(), InstantRespawnProduct());
    view->targetScreen->Setup(jet.Require<PlayerJetComponent>(), aim, jet.Require<JetTargetSystem>(),
                              jet.Require<AnimationSystem>(), team, camera);
    view->hpAnimation->Setup(health);
    view->shipProgressionUi->Setup(ComponentsContainer<Ship>::List());
    view->radarSystem->Setup(team, camera);
    view->deathLogView->Setup(team);
    view->damageOverlay->Setup(health);
    view->analogStickSystem->Setup(jet.Require<JetSteerComponent>());
    view->missileButton->Setup(jet.Require<JetMissileSystem>(), launchers, aim);
    view->flareButton->Setup(jet.Require<JetFlareSystem>());
    view->leverSystem->Setup(jet.Require<JetBoosterComponent>());
}

void GameplayViewController::StartMatch() {
    const Ref<MatchController> match = Scenes::Get().FindComponent<MatchController>();
    // The listeners go in ahead of Setup, so an outcome reported during that call would still be
    // heard.
    Listen(match->OnStartFailed, &GameplayViewController::HandleStartFailed);
    Listen(match->OnMatchStarted, &GameplayViewController::HandleMatchStarted);
    Listen(match->OnMatchEnded, &GameplayViewController::HandleMatchEnded);
    match->Setup(_configCollection, _aircraftPrefabsCollection, *_cacheCollection, *view,
                 static_cast<int>(_cacheCollection->Player().XP()));
}

void GameplayViewController::HandleStartFailed() {
    // The popup is given HandleReturnToMenu, so a failed start leads back to the hangar.
    PresentViewController(
        _viewControllerFactory.CreateNetworkFailPopup(Bind(this, &GameplayViewController::HandleReturnToMenu)));
}

void GameplayViewController::HandleMatchStarted() {
    view->scoreTableController->Setup(_playerIdComponent->id, *_playerTeamComponent,
                                      ComponentsContainer<ScoreComponent>::List());
}

void GameplayViewController::HandleStartRespawn(float delay, const Culprit& source) {
    const Metagame::Price& price = InstantRespawnProduct().Price;
    const auto& player = _cacheCollection->Player();
    const bool isHard = price.Currency().Type == Metagame::CurrencyType::Hard;
    // Only the balance in the price's own currency counts, and an equal one is enough: 50 held
    // against a price of 50 will do. The answer is worked out once, as the wait begins.
    view->ShowRespawn(delay, source, (isHard ? player.HardCurrency() : player.SoftCurrency()) >= price.Value());
}

void GameplayViewController::HandleInstantRespawn() {
    // The exchange returns the old flag. The first press gets false and goes on; further presses
    // get true and stop until the reply clears it, so one wait is not paid for twice.
    if (std::exchange(_isBuyingRespawn, true)) return;
    const auto onReply = Bind(_untilMatchEnd, [this](bool isGranted) { HandleInstantRespawnReply(isGranted); });

    // The server has taken the price, whatever has become of the jet or of this screen meanwhile.
    _requestorCollection->Match().InstantRespawn(
        [onReply = onReply, caches = _cacheCollection, price = InstantRespawnProduct().Price]() mutable {
            // Uses only what the lambda has captured and stays outside `onReply`, which is bound
            // to the match, so the cached balance is corrected even when the reply comes after the
            // end.
            Charge(caches->Player(), price);
            onReply(true);
        },
        [onReply = onReply](const auto&...) mutable { onReply(false); });
}

void GameplayViewController::HandleInstantRespawnReply(bool isGranted) {
    // Cleared on a refusal too, so that the player can try again.
    _isBuyingRespawn = false;
    // The countdown may have run out while the request was under way. A jet that is no longer
    // waiting must not be respawned a second time.
    if (isGranted && _healthSystem && _healthSystem->IsWaitingToRespawn()) _healthSystem->RespawnJet();
}

void GameplayViewController::HandleMatchEnded(TeamType winner, int xpGain, int hardCurrencyGain, int softCurrencyGain) {
    // Ends the scope before anything is shown, so respawn events and purchase replies no longer
    // act on a finished match.
    _untilMatchEnd.End();
    const bool won = winner == _playerTeamComponent->TeamType;
    // Practice earns nothing: the view gets zeros, and neither the stored last result nor the
    // server is touched.
    if (!_matchData.online) return view->EndMatch(won, 0, 0, 0, 0);

    Core::EnvPlayerPrefs::SetWonLastBattle(won);
    const auto& player = _cacheCollection->Player();
    // A copy taken before the report, so that the rank test and the view both start from the total
    // without this match's gain.
    const int64_t xp = player.XP();
    const RankData& ranks = _configCollection.Ranks();
    // With a rank boundary at 1000 XP, a total of 950 and a gain of 100 make a rank up, while 900
    // and 50 do not.
    const bool rankUp = ranks.GetByXp(xp) != ranks.GetByXp(xp + xpGain);
    // Which also sends the score to the leaderboard, and keeps both until they have arrived.
    _requestorCollection->Match().EndMatch(won, rankUp, xpGain, hardCurrencyGain, softCurrencyGain);
    view->EndMatch(won, xpGain, hardCurrencyGain, softCurrencyGain, xp);
}

const Metagame::Product& GameplayViewController::InstantRespawnProduct() const {
    const Metagame::Product* const product = _configCollection.Purchasables().GetProductById(InstantRespawnProductId);
    // Callers read the price straight from the returned reference, so a missing product has to
    // stop here instead of going on as a null pointer.
    if (!product) throw std::out_of_range(fmt::format("The configuration has no product {}", InstantRespawnProductId));
    return *product;
}

}  // namespace Aerovant::Views::Gameplay
