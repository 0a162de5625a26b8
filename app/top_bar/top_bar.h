/*
 * Declares the bar, which shows player data through its setters and reports clicks through events.
 * Where a button leads is left to whoever listens, so the same bar serves different screens.
 * `TopBarView` gives controllers access to the bar inside a larger view.
 */
#pragma once

#include "app/framework/view.h"
#include "app/top_bar/fuel_tank_view.h"
#include "app/top_bar/player_views.h"
#include "metagame/caches/metagame_energy_cache.h"

namespace Aerovant::Views::inline Base {

/// The strip across the top of the hangar's screens. A template may leave out any button, and all but the balances.
class TopBar : public Component {
public:
    // An override of this must call it, or the buttons raise no events.
    void Enabled() override;

    void SetPlayerName(const std::string& playerName, Ui::Sprite flag) const;
    void SetEnergy(const Metagame::MetagameEnergyCache& energy) const;
    void SetPlayerRank(const Metagame::Rank& rank, float rankFill) const;
    void SetViewTitle(const std::string& title, bool addSpaces) const;
    void SetPlayerCurrencies(int64_t hard, int64_t soft) const;

    /// One blank between every two characters.
    static std::string AddSpacesToString(std::string_view str);

    // Each handler only raises its event, so calling one directly has the same effect as a click
    // on its button.
    void HandleBackClick() const { OnBackButtonClicked(); }
    void HandleFuelClick() const { OnFuelButtonClicked(); }
    void HandleRankingClick() const { OnRankingButtonClicked(); }
    void HandleSettingsClick() const { OnSettingsButtonClicked(); }
    void HandleChangeNameClick() const { OnChangeNameButtonClicked(); }
    void HandleChangeFlagClick() const { OnChangeFlagButtonClicked(); }
    void HandleSoftCurrencyClick() const { OnSoftCurrencyButtonClicked(); }
    void HandleHardCurrencyClick() const { OnHardCurrencyButtonClicked(); }
    void HandleRanksClick() const { OnRanksButtonClicked(); }

    // The events exist even where the template lacks the button, so a listener can subscribe to
    // all of them without checking.
    Event<> OnBackButtonClicked;
    Event<> OnFuelButtonClicked;
    Event<> OnRankingButtonClicked;
    Event<> OnSettingsButtonClicked;
    Event<> OnChangeNameButtonClicked;
    Event<> OnChangeFlagButtonClicked;
    Event<> OnSoftCurrencyButtonClicked;
    Event<> OnHardCurrencyButtonClicked;
    Event<> OnRanksButtonClicked;

    // May be empty, as may the views and title below; the matching setter then does nothing.
    Ref<PlayerNameView> playerNameView;
    Ref<PlayerRankView> playerRankView;
    Ref<FuelTankView> fuelTankView;
    Ref<Ui::Text> viewTitleText;
    Ref<Ui::Button> backButton;
    Ref<Ui::Button> fuelButton;
    Ref<Ui::Button> rankingButton;
    Ref<Ui::Button> settingsButton;
    Ref<Ui::Button> changeNameButton;
    Ref<Ui::Button> changeFlagButton;
    Ref<Ui::Button> softCurrencyButton;
    Ref<Ui::Button> hardCurrencyButton;
    Ref<Ui::Button> ranksButton;
    // Both balances are required: `SetPlayerCurrencies` dereferences them without a check.
    Ref<Ui::Text> hardCurrency;
    Ref<Ui::Text> softCurrency;
};

/// Base of the views that show the bar.
class TopBarView : public Framework::RegularView {
public:
    // Inside this class `TopBar` names this method, hence `Base::TopBar` for the type. The
    // reference must be set before the call.
    Base::TopBar& TopBar() const { return *topBar; }

    Ref<Base::TopBar> topBar;
};

}  // namespace Aerovant::Views::inline Base
