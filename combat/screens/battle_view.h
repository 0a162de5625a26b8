#pragma once

#include "app/framework/view.h"
#include "app/top_bar/fuel_tank_view.h"
#include "app/widgets/button_highlight.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::Battle {

enum class MatchType { None, Offline, Online };

/// The choice between an online match and practice, as two cards with the chosen one's actions beneath.
class BattleView : public Framework::RegularView {
public:
    /// How far the selected outline reaches beyond its card.
    static inline const Ui::Insets Glow{-115, -66};

    void Enabled() override;
    std::vector<std::string> OnboardingSteps() const override { return {"FirstBattleStep"}; }

    FuelTankView& FuelView() const { return *fuelTankView; }
    void SetActions(MatchType type);
    void EnableStart() { startButton->Owner().SetActive(true); }
    /// Selects practice, and leaves attacking as its only choice.
    void SetupViewForFirstBattleStep();

    Event<> OnCancelClicked;
    Event<> OnOfflineClicked;
    Event<> OnOnlineClicked;
    Event<> OnStartClicked;
    Event<> OnPracticeDefendClicked;
    Event<> OnPracticeAttackClicked;
    Event<> OnFuelClicked;

    Ref<Ui::Button> cancelButton;
    Ref<Ui::Button> offlineButton;
    Ref<Ui::Button> onlineButton;
    Ref<Ui::Button> startButton;
    Ref<Ui::Button> attackButton;
    Ref<Ui::Button> defendButton;
    Ref<Ui::Button> fuelButton;
    Ref<Ui::Image> offlineButtonImage;
    Ref<Ui::Image> offlineButtonOutline;
    Ref<Ui::Image> onlineButtonImage;
    Ref<Ui::Image> onlineButtonOutline;
    Ui::Sprite offlineIdle;
    Ui::Sprite offlineSelected;
    Ui::Sprite onlineIdle;
    Ui::Sprite onlineSelected;
    Ui::Sprite idleOutline;
    Ui::Sprite selectedOutline;
    Ref<FuelTankView> fuelTankView;
    Ref<ButtonHighlight> AttackButtonHighlight;

private:
    void Select(MatchType type);
    void ShowCard(Ui::Button& card, Ui::Image& outline, bool isSelected) const;
};

}  // namespace Aerovant::Views::Battle
