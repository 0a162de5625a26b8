#pragma once

#include "app/data/catalogues/flag_collection.h"
#include "app/framework/view_controller.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Profile {

/// One country of the list: its flag and its name.
class FlagButton : public Component {
public:
    void Setup(const Core::FlagData& flag);

    Event<const Core::FlagData&> OnClick;

    Ref<Ui::Button> button;
    Ref<Ui::Image> flagImage;
    Ref<Ui::Text> name;
};

/// The flag popup: the player picks a region, then a country of it.
class ChangeFlagView : public Framework::RegularView {
public:
    static constexpr const char* ChooseContinent = "CHOOSE YOUR REGION!";
    static constexpr const char* ChooseCountry = "CHOOSE YOUR COUNTRY!";

    void Enabled() override;

    /// Fades in; the region page is the one the layout shows.
    void Show(const Core::FlagCollection& flags);
    /// Fades out and deactivates the view, then runs `onCompletion`.
    void Hide(Action onCompletion);
    void HandleContinentClick(Core::Continent continent);
    void HandleAfricaMiddleEastIndia() { HandleContinentClick(Core::Continent::AfricaMiddleEastAndIndia); }
    void HandleAsiaPacific() { HandleContinentClick(Core::Continent::AsiaPacific); }
    void HandleEurope() { HandleContinentClick(Core::Continent::Europe); }
    void HandleLatinAmericaCaribbean() { HandleContinentClick(Core::Continent::LatinAmericaAndTheCaribbean); }
    void HandleUnitedStatesCanadaPuertoRico() {
        HandleContinentClick(Core::Continent::UnitedStatesCanadaAndPuertoRico);
    }
    void HandleOther() { HandleContinentClick(Core::Continent::Other); }
    void BackToContinents() const;
    void FlagButtonClicked(const Core::FlagData& flag) { FlagSelected(flag); }

    static std::string ContinentTitle(Core::Continent continent);

    Event<const Core::FlagData&> FlagSelected;
    Event<> CloseClicked;

    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Text> popupTitle;
    Ref<Ui::Button> closeButton;
    Ref<Ui::Button> backdrop;
    Ref<Object> continentsList;
    Ref<Ui::Button> africaMiddleEastIndia;
    Ref<Ui::Button> asiaPacific;
    Ref<Ui::Button> europe;
    Ref<Ui::Button> latinAmericaCaribbean;
    Ref<Ui::Button> unitedStatesCanadaPuertoRico;
    Ref<Ui::Button> other;
    Ref<Object> flagsList;
    Ref<Ui::Text> continentName;
    Ref<Ui::ScrollArea> scrollRect;
    Ref<Ui::Rectangle> flagsItemsContainer;
    Ref<Ui::Button> backButton;
    Template flagButtonPrefab;
    int32_t flagItemHeight = 100;
    int32_t flagItemSpacing = 15;

private:
    const Core::FlagCollection* _flagCollection = nullptr;  // a catalogue: it outlives every screen
    Tween _fade;
};

}  // namespace Aerovant::Views::inline Profile
