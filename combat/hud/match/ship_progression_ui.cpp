/*
 * Turns ship losses, disabled jets and the convoy's progress into icons and bar widths. Setup
 * subscribes to the events, and SetColor also records the player's side, which OnJetDisabled needs
 * to pick the right roster. The width set by SetShipProgressionBar is read again when a ship is
 * lost.
 */
#include "combat/hud/match/ship_progression_ui.h"

#include <charconv>

#include "combat/replication/jet_remote_system.h"
#include "combat/replication/jet_sync_system.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

/// The number after the "J" of a jet's id. A peer chooses its own id, so there may be none.
std::optional<size_t> SlotOf(std::string_view id) {
    const size_t letter = id.find('J');
    size_t slot = 0;
    // Digits are read up to the first other character: "J12x" gives 12, while "J" and "Jx" give
    // nothing.
    if (letter == id.npos || std::from_chars(id.begin() + letter + 1, id.end(), slot).ec != std::errc()) return {};
    return slot;
}

}  // namespace

void ShipProgressionUi::Setup(std::span<Ship* const> ships) {
    JetRemoteSystem::OnRemoteDisabled().Add(this, &ShipProgressionUi::OnJetDisabled);
    JetSyncSystem::OnSyncDisabled().Add(this, &ShipProgressionUi::OnJetDisabled);
    for (Ship* ship : ships) ship->OnDestroyedShip.Add(this, [this](const auto&) { OnDestroyedShip(); });
    for (size_t i = 0; i < shipLives.size(); ++i) shipLives[i]->Owner().SetActive(i < ships.size());
}

void ShipProgressionUi::SetColor(bool isPlayerAttacker) {
    _isPlayerAttacker = isPlayerAttacker;
    // The convoy is hostile to an attacker, hence red. The rosters below keep their colours
    // whichever side the player is on.
    const Color convoy = isPlayerAttacker ? RedColor : BlueColor;
    startIcon->color = endIcon->color = hpFill->color = convoy;
    for (const Ref<Ui::Image>& image : shipLives) image->color = convoy;
    for (const Ref<Ui::Image>& image : destroyedShipsIndicator) image->color = convoy;
    teamAContainer->SetColor(BlueColor);
    teamBContainer->SetColor(RedColor);
}

void ShipProgressionUi::SetShipProgressionBar(float value) {
    // The value is squeezed into the range above the stub: 0 gives 5% of the width, 0.5 gives
    // 52.5% and 1 gives all of it.
    const Vec2 size = hpBackground->Size() * Vec2(Lerp(HpOffset, 1, value), 1);
    hpFill->GetRectangle().SetSize(size);
    shipIcon->position.x = size.x;
}

void ShipProgressionUi::SetPlayersPerTeam(int count) {
    teamAContainer->SetNumberOfPlayers(count);
    teamBContainer->SetNumberOfPlayers(count);
}

void ShipProgressionUi::OnDestroyedShip() {
    Ui::Image& marker = *destroyedShipsIndicator.at(_lastDestroyedShip);
    // The marker stays where the convoy was when it lost the ship. Markers and life icons are used
    // up by the number of losses, not by which ship sank.
    marker.GetRectangle().position.x = hpFill->GetRectangle().Size().x;
    marker.Owner().SetActive(true);
    shipLives.at(_lastDestroyedShip++)->Owner().SetActive(false);
}

void ShipProgressionUi::OnJetDisabled(const std::string& id, TeamType team, bool willRespawn) {
    const bool isAlly = team == (_isPlayerAttacker ? TeamType::Attacker : TeamType::Defender);
    const auto& icons = (isAlly ? teamAContainer : teamBContainer)->PlayerJetIcons;
    const std::optional<size_t> slot = SlotOf(id);
    // Two neighbouring slots share an index, and the team decides the roster: slots 4 and 5 both
    // give 2. Ids without a number or beyond the roster are ignored.
    if (!slot || *slot / 2 >= icons.size()) return;

    PlayerJetIcon& icon = *icons[*slot / 2];
    // A jet that will not return loses its icon altogether.
    icon.Owner().SetActive(willRespawn);
    if (willRespawn) icon.SetCountdown(playerHealthData->TimeToRespawn());
}

}  // namespace Aerovant::Gameplay::inline Hud
