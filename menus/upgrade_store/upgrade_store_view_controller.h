#pragma once

#include "app/data/definitions/skip_delivery_cost_data.h"
#include "menus/cards/aircraft_item.h"
#include "menus/hangar/hangar_controller.h"
#include "menus/hangar/sub_screen_controller.h"
#include "menus/upgrade_store/upgrade_store_view.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::inline UpgradeStore {

/// Sells the next level of each part of the selected aircraft. A level arrives after its delivery time, or at once
/// for diamonds, and an aircraft has one delivery at a time.
class UpgradeStoreViewController final : public SubScreenController<UpgradeStoreView> {
public:
    static constexpr const char* ScreenTitle = "UPGRADES";

    UpgradeStoreViewController(const Template& viewTemplate, Core::IViewControllerFactory& factory,
                               const RemoteConfigCollection& configs, Metagame::MetagameCacheCollection& caches,
                               const Core::FlagCollection& flags, Ref<Menus::HangarController> hangarController,
                               Metagame::MetagameRequestorCollection& requestors,
                               Framework::ISceneWireframe& wireframe);

    void Present() override;
    void Dismiss() override;

    /// In diamonds. Each stretch of the remaining seconds is priced at the rate of its tier.
    static int64_t CalculateSkipDeliveryCost(std::span<const Metagame::SkipDeliveryCost> tiers,
                                             int64_t deliveryRemainingTime);

private:
    void SetupView() override;
    void SetViewData();
    void SetAircraftData();
    void ShowSelectedPart();
    void BuildAircraftPartsList();
    void RefreshAircraftPartsCardsState() const;
    void SubscribeToEvents();
    /// Before the presentation ends, so that nothing this screen bound outlives its dismissal.
    void UnsubscribeFromEvents();

    void HandleItemClicked(const std::string& partId);
    void HandleOnUpgrade(const std::string& upgradeId);
    void HandleOnClaim(const std::string& upgradeId);
    void HandleOnSkipDeliveryTime(const std::string& upgradeId, int64_t cost);
    void OnPendingDeliveriesCacheUpdated(Metagame::MetagamePendingDeliveriesCache&);

    /// Runs `pay` once the player can afford the price and has agreed to it.
    void Offer(const Metagame::PurchaseInfo& price, Action pay);
    void CreatePendingDeliveryAndUpdateCache(const std::string& upgradeId, int64_t deliverTime);
    void ShowOnGoingUpgradeErrorPopup();
    /// Empty when the aircraft has no parts.
    std::string SelectedPart() const;
    const Metagame::AircraftPartUpgrade* GetNextUpgradeForPart() const { return view->NextUpgrade(); }
    std::optional<Metagame::UpgradePartName> GetUpgradePartName() const;

    Ref<Menus::HangarController> _hangarController;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    const Metagame::AircraftAttributes _maxAttributes;
    // Copies, since a login replaces the definitions and the caches' records.
    Metagame::Aircraft _equippedAircraft;
    Metagame::UpgradeLevels _upgradeLevels;
    UpgradeStoreView::Delivery _pendingDelivery;
    std::vector<std::string> _aircraftParts;
    std::vector<Ref<AircraftItem>> _aircraftPartsCompList;
    int _currentIndex = 0;
};

}  // namespace Aerovant::Views::inline UpgradeStore
