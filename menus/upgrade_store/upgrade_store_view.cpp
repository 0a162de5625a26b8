/*
 * Shows one part of one aircraft and turns button clicks into events that carry the next upgrade's
 * name. SetupView fills the state first; SelectPart then derives the next level from it and
 * redraws the button and the stats panel. NextUpgrade is the common source for the modifiers and
 * for the button's state. About once a second Update reprices the skip of the delivery under way,
 * and a skip click sends that price.
 */
#include "menus/upgrade_store/upgrade_store_view.h"

#include "services/clock/app_date_time.h"

namespace Aerovant::Views::inline UpgradeStore {
namespace {

constexpr float SkipPriceRefreshSeconds = 1;

}  // namespace

void UpgradeStoreView::Enabled() {
    upgradePurchaseButton->SetupClickHandler();
    SubscribeUpgradeButtonEvents();
}

void UpgradeStoreView::Update() {
    _elapsedTime += Time::Delta();
    if (_elapsedTime <= SkipPriceRefreshSeconds) return;
    // Subtracting the interval instead of zeroing the sum keeps the surplus: with frames of 0.6 s
    // it reaches 1.2, the price is refreshed and 0.2 carries over.
    _elapsedTime -= SkipPriceRefreshSeconds;
    _currentSkipDeliveryTimeCost = CurrentSkipPrice();
}

void UpgradeStoreView::SetupView(const Metagame::Aircraft& aircraft, const Metagame::UpgradeLevels& levels,
                                 const std::string& selectedPart, const Delivery& delivery,
                                 const Metagame::AircraftAttributes& maxAttrs, SkipPrice calculateSkipDeliveryCost) {
    _calculateSkipDeliveryCost = std::move(calculateSkipDeliveryCost);
    _currentAircraft = aircraft;
    _upgradeLevelsDict = levels;
    _currentUpgradedAttributes = aircraft.GetUpgradedAttributes(levels);
    _maxValues = maxAttrs;
    // The delivery and the fields above have to be in place before SelectPart, because the redraw
    // it starts reads them.
    UpdateOnGoingUpgradeDeliveryInfo(delivery);
    SelectPart(selectedPart);
}

void UpgradeStoreView::SelectPart(const std::string& partId) {
    _selectedPartId = partId;
    // Cleared first, so that a part at its top level shows no gain left over from the part before.
    _nextLevelModifiers = {};
    if (const Metagame::AircraftPartUpgrade* const next = NextUpgrade()) {
        _nextLevelModifiers = _currentAircraft.GetNextLevelUpgradeModifiers(partId, _upgradeLevelsDict.at(partId));
        _nextUpgradeName = next->Name;
    }
    UpdatePurchaseButton();
    UpdateUpgradePanel();
}

void UpgradeStoreView::UpdatePurchaseButton() const {
    UpgradePurchaseButton& button = *upgradePurchaseButton;
    const bool hasUpgrades = _currentAircraft.Upgrades.contains(_selectedPartId);
    button.Owner().SetActive(hasUpgrades);
    if (!hasUpgrades) return;

    const Metagame::AircraftPartUpgrade* const next = NextUpgrade();
    if (!next) {
        button.SetMaxedState();
    } else if (_readyUpgradePart == _selectedPartId) {
        button.SetClaimState();
    } else if (_currentDeliverTime && _onGoingUpgradePart == _selectedPartId) {
        button.SetUpgradingState(*_currentDeliverTime, _currentSkipDeliveryTimeCost);
    } else {
        button.SetUpgradeState(next->PurchaseInfo.Cost(), next->PurchaseInfo.Hard > 0);
    }
}

void UpgradeStoreView::UpdateUpgradePanel() const {
    statsPanel->Setup(_currentAircraft, _maxValues, _currentUpgradedAttributes, _nextLevelModifiers);
}

void UpgradeStoreView::UpdateOnGoingUpgradeDeliveryInfo(const Delivery& delivery) {
    _onGoingUpgradePart.clear();
    _readyUpgradePart.clear();
    if (!delivery) {
        _currentDeliverTime.reset();
        _currentSkipDeliveryTimeCost = 0;
    } else if (delivery->IsClaimable) {
        _readyUpgradePart = delivery->AircraftPart;
        _currentDeliverTime = Orlo::AppDateTime::UtcNow();
    } else {
        _onGoingUpgradePart = delivery->AircraftPart;
        _currentDeliverTime = delivery->ReadyAt;
    }
}

void UpgradeStoreView::UpdateSkipDeliveryCost(int64_t cost) {
    _currentSkipDeliveryTimeCost = cost;
    UpdatePurchaseButton();
}

int64_t UpgradeStoreView::CurrentSkipPrice() const {
    if (!_currentDeliverTime) return 0;
    // Counted in whole seconds, cut toward zero: 90.7 s left is priced as 90. Once the delivery
    // time has passed the count is negative, so the calculator has to accept that.
    const TimeSpan remaining = *_currentDeliverTime - Orlo::AppDateTime::UtcNow();
    return _calculateSkipDeliveryCost(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
}

void UpgradeStoreView::SubscribeUpgradeButtonEvents() {
    // Ends the earlier subscriptions, so that enabling the view again does not make one click
    // raise its event twice.
    UnsubscribeUpgradeButtonEvents();
    UpgradePurchaseButton& button = *upgradePurchaseButton;
    button.OnUpgradePurchaseButtonClicked.Add(_buttonEvents, [this] { OnUpgrade(_nextUpgradeName); });
    button.OnUpgradeClaimButtonClicked.Add(_buttonEvents, [this] { OnClaim(_nextUpgradeName); });
    button.OnUpgradeSkipDeliveryTimeButtonClicked.Add(
        _buttonEvents, [this] { OnSkipDeliveryTime(_nextUpgradeName, _currentSkipDeliveryTimeCost); });
}

const Metagame::AircraftPartUpgrade* UpgradeStoreView::NextUpgrade() const {
    const auto ladder = _currentAircraft.Upgrades.find(_selectedPartId);
    if (ladder == _currentAircraft.Upgrades.end()) return nullptr;
    // The level owned doubles as the index of the next one: with three upgrades, level 0 gives the
    // first, level 2 the last, and level 3 null. The pointer leads into _currentAircraft, so it
    // must not be kept across a SetupView.
    const auto level = static_cast<size_t>(_upgradeLevelsDict.at(_selectedPartId));
    return level < ladder->second.size() ? &ladder->second[level] : nullptr;
}

}  // namespace Aerovant::Views::inline UpgradeStore
