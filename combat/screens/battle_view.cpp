/*
 * Passes button clicks on as the view's events and restyles the two mode cards. Choosing a card
 * updates both cards first and then raises the event of its mode, so a listener finds them already
 * switched. The action buttons are set separately, through SetActions.
 */
#include "combat/screens/battle_view.h"

namespace Aerovant::Views::Battle {

void BattleView::Enabled() {
    // The click handler refers to the event itself, a member of this view, so it does not depend
    // on the local `relay`, which is gone once Enabled returns.
    const auto relay = [this](Ui::Button& button, Event<>& event) {
        button.OnClick.Add(WhileEnabled(), [&event] { event(); });
    };
    relay(*cancelButton, OnCancelClicked);
    relay(*startButton, OnStartClicked);
    relay(*attackButton, OnPracticeAttackClicked);
    relay(*defendButton, OnPracticeDefendClicked);
    relay(*fuelButton, OnFuelClicked);
    offlineButton->OnClick.Add(WhileEnabled(), [this] { Select(MatchType::Offline); });
    onlineButton->OnClick.Add(WhileEnabled(), [this] { Select(MatchType::Online); });
}

// None matches neither comparison and hides all four buttons.
void BattleView::SetActions(MatchType type) {
    fuelButton->Owner().SetActive(type == MatchType::Online);
    startButton->Owner().SetActive(type == MatchType::Online);
    attackButton->Owner().SetActive(type == MatchType::Offline);
    defendButton->Owner().SetActive(type == MatchType::Offline);
}

void BattleView::SetupViewForFirstBattleStep() {
    // Has to come before the hiding: its event reaches the controller, whose SetActions call shows
    // the defend button again.
    Select(MatchType::Offline);
    onlineButton->Owner().SetActive(false);
    defendButton->Owner().SetActive(false);
}

void BattleView::Select(MatchType type) {
    const bool isOnline = type == MatchType::Online;
    offlineButtonImage->sprite = isOnline ? offlineIdle : offlineSelected;
    onlineButtonImage->sprite = isOnline ? onlineSelected : onlineIdle;
    ShowCard(*offlineButton, *offlineButtonOutline, !isOnline);
    ShowCard(*onlineButton, *onlineButtonOutline, isOnline);
    (isOnline ? OnOnlineClicked : OnOfflineClicked)();
}

void BattleView::ShowCard(Ui::Button& card, Ui::Image& outline, bool isSelected) const {
    Tween::Scale(card.Owner(), isSelected ? Vec3(1) : Vec3(0.92f, 0.92f, 1), 0.25f);
    outline.sprite = isSelected ? selectedOutline : idleOutline;
    outline.GetRectangle().SetPlace(Ui::Place::Fill(isSelected ? Glow : Ui::Insets()));
}

}  // namespace Aerovant::Views::Battle
