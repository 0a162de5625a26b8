/*
 * Runs the upgrade screen: it copies the selected aircraft, its levels and its pending delivery
 * out of the caches, feeds them to the view and answers the view's events. Purchases and skips
 * pass through Offer before a requestor is called, while a claim goes straight to one. All three
 * then edit the pending-deliveries cache, whose observer callback reads everything again and
 * redraws. _currentIndex ties the carousel, the hangar camera and the view to the same part.
 */
#include "menus/upgrade_store/upgrade_store_view_controller.h"

#include "app/data/definitions/aircraft_data.h"
#include "app/data/utils/format_utils.h"
#include "app/data/utils/game_utils.h"
#include "services/clock/app_date_time.h"

namespace Aerovant::Views::inline UpgradeStore {

using Utils::FormatUtils::FirstCharToUpper;

UpgradeStoreViewController::UpgradeStoreViewController(
    const Template& viewTemplate, Core::IViewControllerFactory& factory, const RemoteConfigCollection& configs,
    Metagame::MetagameCacheCollection& caches, const Core::FlagCollection& flags,
    Ref<Menus::HangarController> hangarController, Metagame::MetagameRequestorCollection& requestors,
    Framework::ISceneWireframe& wireframe)
    : SubScreenController(viewTemplate, ScreenTitle, wireframe, factory, caches, configs, flags),
      _hangarController(std::move(hangarController)),
      _requestorCollection(requestors),
      _maxAttributes(configs.Aircrafts().GetAttributesMaxValues()) {}

void UpgradeStoreViewController::Present() {
    SubScreenController::Present();
    // Needs the view and the levels that SetupView reads from the caches, so both must be there by
    // this point.
    BuildAircraftPartsList();
    SubscribeToEvents();
    _hangarController->CameraFocusManager->ChangeFocusToUpgrades();
    _hangarController->UpgradeCamera->SetPartView(Metagame::UpgradePartName::Cockpit);
}

void UpgradeStoreViewController::Dismiss() {
    SubScreenController::Dismiss();
    UnsubscribeFromEvents();
    if (_hangarController && _hangarController->UpgradeCamera) _hangarController->UpgradeCamera->ResetCamera();
}

// Prices the seconds above each tier's threshold, then lowers the remaining time to that threshold
// for the next tier. With tiers of 60 s at 0.5 and 0 s at 1, 90 s cost 30 * 0.5 + 60 * 1 = 75. The
// tiers must come in descending order of time: reversed, the 0 s tier would take all 90 s and give
// 90.
int64_t UpgradeStoreViewController::CalculateSkipDeliveryCost(std::span<const Metagame::SkipDeliveryCost> tiers,
                                                              int64_t deliveryRemainingTime) {
    float cost = 0;
    for (const Metagame::SkipDeliveryCost& tier : tiers) {
        // A threshold at or above the remaining time adds nothing, so with thresholds of zero or
        // more, a zero or negative time costs 0.
        if (tier.TimeSec >= deliveryRemainingTime) continue;
        cost += tier.CostSeconds * static_cast<float>(deliveryRemainingTime - tier.TimeSec);
        deliveryRemainingTime = tier.TimeSec;
    }
    // Rounds up, so a fraction of a diamond costs a whole one: 14.2 becomes 15.
    return static_cast<int64_t>(std::ceil(cost));
}

void UpgradeStoreViewController::SetupView() {
    SubScreenController::SetupView();
    SetViewData();
}

void UpgradeStoreViewController::SetViewData() {
    SetAircraftData();
    const auto* const delivery = cacheCollection->PendingDeliveries().GetAircraftPendingDelivery(_equippedAircraft.Id);
    _pendingDelivery = delivery ? std::optional(*delivery) : std::nullopt;
    ShowSelectedPart();
    // Only after ShowSelectedPart does the view hold the calculator and the delivery time that
    // CurrentSkipPrice needs. The update also redraws the button, which ShowSelectedPart drew with
    // the earlier price.
    if (delivery && !delivery->IsClaimable) view->UpdateSkipDeliveryCost(view->CurrentSkipPrice());
}

void UpgradeStoreViewController::SetAircraftData() {
    const Metagame::MetagameAircraft* const selected = cacheCollection->Aircrafts().SelectedAircraft();
    const Metagame::Aircraft* const definition =
        selected ? configCollection.Aircrafts().GetAircraftById(selected->AircraftId) : nullptr;
    // Leaves the former copies as they were, so the screen goes on with the last aircraft it read.
    if (!definition) return Log::Warning("The selected aircraft is not among the configured ones");
    _equippedAircraft = *definition;
    _upgradeLevels = selected->Upgrades;
    // HandleItemClicked looks up positions in this list, while the cards are laid out by iterating
    // _upgradeLevels, so the two must keep the same order.
    _aircraftParts = Utils::CollectionUtils::GetKeysListFormDict(_upgradeLevels);
}

void UpgradeStoreViewController::ShowSelectedPart() {
    view->SetupView(
        _equippedAircraft, _upgradeLevels, SelectedPart(), _pendingDelivery, _maxAttributes,
        std::bind_front(CalculateSkipDeliveryCost, configCollection.SkipDeliveryCosts().SkipDeliveryCostsList()));
}

void UpgradeStoreViewController::BuildAircraftPartsList() {
    ScrollViewSelection& carousel = view->UpgradesListView();
    std::vector<Ref<Ui::Rectangle>> rects;
    for (const auto& [part, level] : _upgradeLevels) {
        auto& card = carousel.Content().Owner().Instantiate(view->AircraftItemPrefab()).Require<AircraftItem>();
        card.SetupAircraftPart(part, FirstCharToUpper(part), level, part == SelectedPart(), {});
        Listen(card.ItemSelected, &UpgradeStoreViewController::HandleItemClicked);
        _aircraftPartsCompList.emplace_back(card);
        rects.emplace_back(card.GetRectangle());
    }
    carousel.SetUp(std::move(rects), _currentIndex);
}

void UpgradeStoreViewController::RefreshAircraftPartsCardsState() const {
    for (const Ref<AircraftItem>& card : _aircraftPartsCompList) {
        // Expects a level for each card built, so a part must not vanish from the levels while its
        // card is in use.
        card->RefreshUpgradePart(card->ItemId() == SelectedPart(), _upgradeLevels.at(card->ItemId()));
    }
}

void UpgradeStoreViewController::SubscribeToEvents() {
    Listen(view->OnUpgrade, &UpgradeStoreViewController::HandleOnUpgrade);
    Listen(view->OnClaim, &UpgradeStoreViewController::HandleOnClaim);
    Listen(view->OnSkipDeliveryTime, &UpgradeStoreViewController::HandleOnSkipDeliveryTime);
    cacheCollection->PendingDeliveries().AddCacheObserverCallback(
        WhilePresented(), std::bind_front(&UpgradeStoreViewController::OnPendingDeliveriesCacheUpdated, this));
}

void UpgradeStoreViewController::UnsubscribeFromEvents() {
    if (view) {  // it may have gone with its scene
        view->OnUpgrade.Remove(WhilePresented());
        view->OnClaim.Remove(WhilePresented());
        view->OnSkipDeliveryTime.Remove(WhilePresented());
    }
    if (cacheCollection) cacheCollection->PendingDeliveries().RemoveObserverCallback(WhilePresented());
}

void UpgradeStoreViewController::HandleItemClicked(const std::string& partId) {
    // Set before the camera and the view are updated, since both go through SelectedPart. An
    // unknown part gives an index equal to the list's size, which the bounds check in SelectedPart
    // catches.
    _currentIndex = static_cast<int>(std::ranges::find(_aircraftParts, partId) - _aircraftParts.begin());
    view->UpgradesListView().SelectedOnClick(_currentIndex);
    if (const auto part = GetUpgradePartName()) {
        _hangarController->UpgradeCamera->SetPartView(*part);
    } else {
        Log::Warning("The hangar has no view of the part \"{}\"", partId);
    }
    ShowSelectedPart();
    RefreshAircraftPartsCardsState();
}

void UpgradeStoreViewController::HandleOnUpgrade(const std::string& upgradeId) {
    // The record is looked up by aircraft, so a delivery of another part blocks this purchase too.
    if (_pendingDelivery) return ShowOnGoingUpgradeErrorPopup();
    const Metagame::AircraftPartUpgrade* const next = GetNextUpgradeForPart();
    if (!next) return;
    // The id and the delivery time are captured by value: the confirmation comes later, and by
    // then a cache update may have replaced the aircraft that `next` points into.
    Offer(next->PurchaseInfo, [this, upgradeId, deliverTime = next->PurchaseInfo.DeliverTime] {
        _requestorCollection->Purchase().PurchaseAircraftUpgrade(upgradeId);
        CreatePendingDeliveryAndUpdateCache(upgradeId, deliverTime);
    });
}

void UpgradeStoreViewController::HandleOnClaim(const std::string& upgradeId) {
    _requestorCollection->Delivery().ClaimAircraftUpgrade(upgradeId);
    cacheCollection->PendingDeliveries().RemovePendingDelivery(upgradeId);
}

void UpgradeStoreViewController::HandleOnSkipDeliveryTime(const std::string& upgradeId, int64_t cost) {
    Metagame::PurchaseInfo price;
    price.Hard = cost;
    // The cost is the one from the click, so the player confirms and pays the same amount even
    // though the delivery has come closer meanwhile.
    Offer(price, [this, upgradeId, cost] {
        _requestorCollection->Purchase().PurchaseAircraftUpgradeSkipDeliveryTime(upgradeId, cost);
        cacheCollection->PendingDeliveries().RemovePendingDelivery(upgradeId);
    });
}

void UpgradeStoreViewController::OnPendingDeliveriesCacheUpdated(Metagame::MetagamePendingDeliveriesCache&) {
    if (!view) return;
    // Comes first, because the cards read the levels that it refreshes.
    SetViewData();
    RefreshAircraftPartsCardsState();
}

void UpgradeStoreViewController::Offer(const Metagame::PurchaseInfo& price, Action pay) {
    if (!cacheCollection->Player().CanPurchase(price)) return HandleNotEnoughCurrency(price);
    HandleConfirmPurchase(_equippedAircraft.Name, price, Bind(WhilePresented(), std::move(pay)));
}

void UpgradeStoreViewController::CreatePendingDeliveryAndUpdateCache(const std::string& upgradeId,
                                                                     int64_t deliverTime) {
    // The delivery starts at the app clock's time when the purchase is confirmed, not when the
    // button was clicked.
    cacheCollection->PendingDeliveries().AddPendingDelivery(
        Metagame::MetagamePendingDelivery::Starting(upgradeId, deliverTime, Orlo::AppDateTime::UtcNow()));
}

void UpgradeStoreViewController::ShowOnGoingUpgradeErrorPopup() {
    Framework::IGenericPopupViewController& popup = vcFactory.CreateGenericPopupViewController();
    popup.SetupSingleButton(
        {"Upgrade failed",
         "You have an upgrade in progress for this aircraft. Please skip the delivery time or wait for it."},
        {Framework::GenericPopupButtonColor::Yellow, "Ok", Bind(popup, [&popup] { popup.Back(); })}, [] {});
    PresentViewController(popup);
}

std::string UpgradeStoreViewController::SelectedPart() const {
    return _currentIndex < std::ssize(_aircraftParts) ? _aircraftParts[_currentIndex] : "";
}

std::optional<Metagame::UpgradePartName> UpgradeStoreViewController::GetUpgradePartName() const {
    // Raises the first letter before parsing, so the id "cockpit" is looked up as "Cockpit".
    // Without a match the result is empty, and HandleItemClicked then skips only the camera move.
    return Menus::ParseUpgradePartName(FirstCharToUpper(SelectedPart()));
}

}  // namespace Aerovant::Views::inline UpgradeStore
