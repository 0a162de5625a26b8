/*
 * Shows a list of regions and, once one is picked, fills a scrolling list with that region's
 * countries. `Show` has to supply the flag collection before a region is clicked. A click on a
 * country travels from the row's button through the row's own event to `FlagSelected`, and closing
 * is passed on as `CloseClicked`; the view itself changes no player data and waits for its owner
 * to call `Hide`.
 */
#include "menus/profile/change_flag_view.h"

namespace Aerovant::Views::inline Profile {
namespace {

constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 1;

}  // namespace

using Core::Continent;

void FlagButton::Setup(const Core::FlagData& flag) {
    // The listener keeps a reference to the flag, not a copy, so the flag data has to live as long
    // as the row.
    button->OnClick.Add(this, [this, &flag] { OnClick(flag); });
    flagImage->sprite = flag.sprite;
    name->SetPlainValue(flag.countryName);
}

void ChangeFlagView::Enabled() {
    // Ties a region button to one of the handlers without arguments; `bind_front` supplies the
    // view that the member function is called on.
    const auto relay = [this](Ui::Button& button, void (ChangeFlagView::*handler)()) {
        button.OnClick.Add(WhileEnabled(), std::bind_front(handler, this));
    };
    closeButton->OnClick.Add(WhileEnabled(), [this] { CloseClicked(); });
    backdrop->OnClick.Add(WhileEnabled(), [this] { CloseClicked(); });
    relay(*africaMiddleEastIndia, &ChangeFlagView::HandleAfricaMiddleEastIndia);
    relay(*asiaPacific, &ChangeFlagView::HandleAsiaPacific);
    relay(*europe, &ChangeFlagView::HandleEurope);
    relay(*latinAmericaCaribbean, &ChangeFlagView::HandleLatinAmericaCaribbean);
    relay(*unitedStatesCanadaPuertoRico, &ChangeFlagView::HandleUnitedStatesCanadaPuertoRico);
    relay(*other, &ChangeFlagView::HandleOther);
    backButton->OnClick.Add(WhileEnabled(), [this] { BackToContinents(); });
}

void ChangeFlagView::Show(const Core::FlagCollection& flags) {
    _flagCollection = &flags;
    // Starts from transparent, whatever alpha the layout or an earlier fade left.
    canvasGroup->alpha = 0;
    canvasGroup->isInteractable = true;
    _fade = canvasGroup->FadeTo(1, ShowSeconds);
}

void ChangeFlagView::Hide(Action onCompletion) {
    // Closing within the first half second would otherwise leave two fades pulling the same alpha
    // in opposite directions.
    _fade.Kill();
    canvasGroup->isInteractable = false;  // the choice is made
    _fade = canvasGroup->FadeTo(0, HideSeconds)
                .AppendCallback([this] { Owner().SetActive(false); })
                .OnComplete(std::move(onCompletion));
}

void ChangeFlagView::BackToContinents() const {
    popupTitle->SetValue(ChooseContinent);
    // The country rows are kept, hidden with their list, until the next region click replaces
    // them.
    continentsList->SetActive(true);
    flagsList->SetActive(false);
}

void ChangeFlagView::HandleContinentClick(Continent continent) {
    popupTitle->SetValue(ChooseCountry);
    continentsList->SetActive(false);
    flagsList->SetActive(true);
    continentName->SetValue(ContinentTitle(continent));

    // Without a collection the list is empty, and the code below then just clears the old rows.
    const std::vector<const Core::FlagData*> flags =
        _flagCollection ? _flagCollection->OfContinent(continent) : std::vector<const Core::FlagData*>();
    const float rowHeight = static_cast<float>(flagItemHeight + flagItemSpacing);
    // The height must cover all rows for them to be scrolled to. With the default sizes a row
    // takes 100 + 15 = 115, so 4 countries give 460, including the gap after the last one.
    flagsItemsContainer->SetSize({flagsItemsContainer->Size().x, static_cast<float>(flags.size()) * rowHeight});
    // The scroll position that the previous region left is not carried over.
    scrollRect->SetNormalizedPosition(1);

    for (Object* const child : flagsItemsContainer->Owner().Children()) {
        child->SetActive(false);  // it goes at the end of the frame
        child->Destroy();
    }
    for (size_t i = 0; i < flags.size(); ++i) {
        Object& row = flagsItemsContainer->Owner().Instantiate(flagButtonPrefab);
        row.SetName(flags[i]->countryCode);
        // Rows are placed by index, not by a layout component: with the defaults they start at 0,
        // 115 and 230. The step must match the height computed above.
        row.Require<Ui::Rectangle>().SetPlace(Ui::Place::Top(static_cast<float>(flagItemHeight), i * rowHeight));
        auto& flagButton = row.Require<FlagButton>();
        flagButton.Setup(*flags[i]);
        flagButton.OnClick.Add(this, &ChangeFlagView::FlagButtonClicked);
    }
}

std::string ChangeFlagView::ContinentTitle(Continent continent) {
    switch (continent) {
        case Continent::Europe: return "Europe";
        case Continent::AfricaMiddleEastAndIndia: return "Africa, Middle East and India";
        case Continent::LatinAmericaAndTheCaribbean: return "Latin America and the Caribbean";
        case Continent::AsiaPacific: return "Asia Pacific";
        case Continent::UnitedStatesCanadaAndPuertoRico: return "United States, Canada and Puerto Rico";
        // Takes in `Other` and any value without a case of its own.
        default: return "Other";
    }
}

}  // namespace Aerovant::Views::inline Profile
