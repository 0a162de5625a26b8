/*
 * Declares the controller between the store's view, the player's cached aircraft and the hangar.
 * Its state is an ordered list of aircraft and one index into it: the selection handlers move the
 * index, and the display methods read it through `CurrentAircraft`. Ownership is not stored here
 * but asked of the cache each time, so it cannot go stale.
 */
#pragma once

#include "menus/aircraft_store/aircraft_store_view.h"
#include "menus/cards/aircraft_item.h"
#include "menus/hangar/hangar_controller.h"
#include "menus/hangar/sub_screen_controller.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Views::inline AircraftStore {

/// Shows every aircraft in the hangar in turn, sells those that the player lacks and equips the others.
class AircraftStoreViewController final : public SubScreenController<AircraftStoreView> {
public:
    AircraftStoreViewController(const Template& viewTemplate, Framework::ISceneWireframe& wireframe,
                                Core::IViewControllerFactory& factory, const RemoteConfigCollection& configs,
                                Metagame::MetagameCacheCollection& caches, const Core::FlagCollection& flags,
                                const Aircrafts::AircraftPrefabsCollection& aircraftPrefabs,
                                Metagame::MetagameRequestorCollection& requestors,
                                Ref<Menus::HangarController> hangarController);

    void Present() override;
    void Dismiss() override;

private:
    void SetupView() override;
    void SetupCurrentAircraft();
    void RefreshAircraftsList();
    void RefreshAircraftCardsState() const;
    void SetupAircraft() const;
    void UpdateJetPrefab(const Metagame::Aircraft& aircraft) const;

    void HandleItemSelected(int index);
    void HandleItemClicked(const std::string& itemId);
    void HandleEquipAircraftClick() const;
    void HandlePurchaseAircraftClick();
    void OnAircraftsCacheUpdated(Metagame::MetagameAircraftsCache&) const;

    // The reference points into `_orderedAircrafts` and holds only as long as that list is not
    // rebuilt. On an empty list `at` throws `std::out_of_range`.
    const Metagame::Aircraft& CurrentAircraft() const { return _orderedAircrafts.at(_currentAircraftIndex); }
    bool IsOwned(const std::string& aircraftId) const { return cacheCollection->Aircrafts().IsOwned(aircraftId); }

    // A plain reference, so the collection has to outlive this controller.
    const Aircrafts::AircraftPrefabsCollection& _aircraftPrefabsCollection;
    Ref<Menus::HangarController> _hangarController;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    // Read from the configuration once, at construction, and handed to the view along with
    // whichever aircraft is on show.
    const Metagame::AircraftAttributes _maxAttributes;
    std::vector<Metagame::Aircraft> _orderedAircrafts;
    std::vector<Ref<AircraftItem>> _aircraftItemsCompList;
    // A position in `_orderedAircrafts` and in the carousel at once, so the two have to keep the
    // same order.
    int _currentAircraftIndex = 0;
};

}  // namespace Aerovant::Views::inline AircraftStore
