#pragma once

#include "app/top_bar/top_bar.h"
#include "app/widgets/scroll_view_selection.h"
#include "menus/cards/aircraft_attributes_panel.h"
#include "menus/upgrade_store/upgrade_purchase_button.h"
#include "metagame/caches/metagame_pending_deliveries_cache.h"

namespace Aerovant::Views::inline UpgradeStore {

/// One part of one aircraft: what its next level adds, and what the player can do about it.
class UpgradeStoreView : public TopBarView {
public:
    using Delivery = std::optional<Metagame::MetagamePendingDelivery>;
    /// The price of skipping that many seconds.
    using SkipPrice = std::function<int64_t(int64_t)>;

    void Enabled() override;
    void Update() override;
    void Destroyed() override { UnsubscribeUpgradeButtonEvents(); }

    ScrollViewSelection& UpgradesListView() const { return *upgradeScrollView; }
    const Template& AircraftItemPrefab() const { return aircraftItemPrefab; }

    void SetupView(const Metagame::Aircraft& aircraft, const Metagame::UpgradeLevels& levels,
                   const std::string& selectedPart, const Delivery& delivery,
                   const Metagame::AircraftAttributes& maxAttrs, SkipPrice calculateSkipDeliveryCost);
    void SelectPart(const std::string& partId);
    void UpdatePurchaseButton() const;
    void UpdateUpgradePanel() const;
    void UpdateOnGoingUpgradeDeliveryInfo(const Delivery& delivery);
    void UpdateSkipDeliveryCost(int64_t cost);
    /// What skipping the delivery under way costs at this moment.
    int64_t CurrentSkipPrice() const;
    /// Of the part on show. Null at its top level, and for a part without upgrades.
    const Metagame::AircraftPartUpgrade* NextUpgrade() const;
    void SubscribeUpgradeButtonEvents();
    void UnsubscribeUpgradeButtonEvents() { _buttonEvents.End(); }

    // Each carries the upgrade id by value, since a handler moves the view on to the next level.
    Event<std::string> OnUpgrade;
    Event<std::string> OnClaim;
    Event<std::string, int64_t> OnSkipDeliveryTime;

    Ref<UpgradePurchaseButton> upgradePurchaseButton;
    Ref<AircraftAttributesPanel> statsPanel;
    Ref<ScrollViewSelection> upgradeScrollView;
    Template aircraftItemPrefab;

private:
    Metagame::Aircraft _currentAircraft;
    Metagame::UpgradeLevels _upgradeLevelsDict;
    std::string _selectedPartId;
    std::string _nextUpgradeName;
    Metagame::AircraftAttributes _currentUpgradedAttributes;
    Metagame::AircraftAttributes _nextLevelModifiers;
    Metagame::AircraftAttributes _maxValues;
    std::string _onGoingUpgradePart;
    std::string _readyUpgradePart;
    std::optional<DateTime> _currentDeliverTime;
    int64_t _currentSkipDeliveryTimeCost = 0;
    SkipPrice _calculateSkipDeliveryCost;
    float _elapsedTime = 0;
    Scope _buttonEvents;
};

}  // namespace Aerovant::Views::inline UpgradeStore
