/*
 * Builds the two popups that change a player's name and flag. Both start from the common popup
 * frame and pass its parts to their view before filling the body. The name popup is a text field,
 * a message and a submit button with a free and a paid face. The flag popup holds two pages,
 * regions and countries, of which only the regions are active at first; the country list is filled
 * from BuildFlagButton.
 */
#include "content/screens/profile_popups.h"

#include "content/kit/inputs.h"
#include "content/kit/kit.h"
#include "menus/profile/change_flag_view.h"
#include "menus/profile/change_name_view.h"

namespace Aerovant::Content {
namespace {

constexpr float RegionButtonWidth = 560;
constexpr float RegionButtonHeight = 124;
constexpr float CountryListHeight = 480;

// Builds one button with two faces over the same area: the label for a free change, and a row with
// caption, icon and price for a paid one. The view gets each face as a whole object and has to
// show just one; neither is hidden here.
void AddSubmitButton(Views::ChangeNameView& view, Object& parent) {
    const LabeledButton submit = AddButton(parent, "SubmitButton", Place::Sized(520, Theme::ButtonHeight),
                                           "CHANGE FOR FREE", ButtonColor::Yellow);
    view.submitButton = submit.button;
    view.submitButton->SetInteractable(false);  // until something is typed
    view.submitText = submit.label.Owner();

    const Ui::TextStyle caption = Theme::Heading.Colored(Theme::Navy);
    Object& pay = AddRow(submit.button.Owner(), "Pay", Place::Fill({20, 6, 20, 10}), 12).Owner();
    view.paySection = pay;
    AddLabel(pay, "Caption", Place::Sized(0, 60), "CHANGE FOR", caption).fitsWidth = true;
    AddPicture(pay, "Icon", Place::Sized(44, 44), "icons/icon-hard");
    // Caption and price both fit their width to their text, so the row stays tight when the price
    // grows from one digit to four.
    view.payText = AddLabel(pay, "Price", Place::Sized(0, 60), "", caption);
    view.payText->fitsWidth = true;
}

// The root's rectangle gets no place here, so its size has to come from whoever creates the
// button. The plate inside fills it and carries the click. The flag ends at 28 + 104 = 132, and
// the name starts 32 further on.
void BuildFlagButton(Object& root) {
    root.Add<Ui::Rectangle>();
    auto& flagButton = root.Add<Views::FlagButton>();
    flagButton.button = AddPlate(root, "Row", Place::Fill()).Owner().Add<Ui::Button>();
    Object& row = flagButton.button->Owner();
    flagButton.flagImage = AddPicture(row, "Flag", Place::At(Anchor::Left, {28, 0}, {104, 78}), "flags/default");
    AddPicture(flagButton.flagImage->Owner(), "Outline", Place::Fill(-2), "kit/outline", Theme::Steel);
    flagButton.name =
        AddLabel(row, "Name", Place::Fill({164, 0, 28, 0}), "", Theme::Heading.Sized(34).Aligned(Anchor::Left));
}

// The continent only chooses the caption. The view knows the button by the field it is stored in,
// so each call must pair the field with the matching continent, or a button would be titled with
// the wrong region.
Ui::Button& AddRegion(Object& row, std::string name, Core::Continent continent) {
    const LabeledButton region = AddButton(row, std::move(name), Place::Sized(RegionButtonWidth, RegionButtonHeight),
                                           Views::ChangeFlagView::ContinentTitle(continent));
    region.label.SetStyle(Theme::Heading.Sized(34).Wrapped());
    return region.button;
}

void AddRegionPage(Views::ChangeFlagView& view, Object& body) {
    using Core::Continent;
    // Three rows of 124 and the two gaps between them. A fourth row would need this height raised
    // as well, since the page does not fit its content.
    const float height = 3 * RegionButtonHeight + 2 * Theme::Gap;
    Object& page = AddColumn(body, "Regions", Place::Sized(0, height), Theme::Gap).Owner();
    view.continentsList = page;
    const auto addRow = [&page](std::string name) -> Object& {
        return AddRow(page, std::move(name), Place::Sized(0, RegionButtonHeight)).Owner();
    };
    Object& first = addRow("First");
    view.europe = AddRegion(first, "Europe", Continent::Europe);
    view.africaMiddleEastIndia = AddRegion(first, "AfricaMiddleEastIndia", Continent::AfricaMiddleEastAndIndia);
    Object& second = addRow("Second");
    view.asiaPacific = AddRegion(second, "AsiaPacific", Continent::AsiaPacific);
    view.latinAmericaCaribbean = AddRegion(second, "LatinAmericaCaribbean", Continent::LatinAmericaAndTheCaribbean);
    Object& third = addRow("Third");
    view.unitedStatesCanadaPuertoRico =
        AddRegion(third, "UnitedStatesCanadaPuertoRico", Continent::UnitedStatesCanadaAndPuertoRico);
    view.other = AddRegion(third, "Other", Continent::Other);
}

void AddCountryPage(Views::ChangeFlagView& view, Object& body) {
    constexpr float headerHeight = 84;
    Object& page = AddNode(body, "Countries", Place::Sized(0, headerHeight + Theme::Gap + CountryListHeight));
    // The popup opens on the regions, in line with the title it is built with.
    page.SetActive(false);
    view.flagsList = page;

    // The header hangs from the top and the list from the bottom of a page that is one gap taller
    // than both, so the gap between them needs no place of its own.
    Object& header = AddNode(page, "Region", Place::Top(headerHeight));
    view.backButton = AddIconButton(header, "BackButton", Place::Left(headerHeight + 4), "kit/back");
    view.continentName = AddLabel(header, "RegionName", Place::Fill({headerHeight + 28, 0, 0, 0}), "",
                                  Theme::Heading.Colored(Theme::Ice).Aligned(Anchor::Left));

    Object& frame = AddPlate(page, "List", Place::Bottom(CountryListHeight), Theme::Night.WithAlpha(0.5f)).Owner();
    view.scrollRect = AddScrollArea(frame, "Scroll", Place::Fill(16), Ui::ScrollArea::Vertical);
    // No layout is added to the content here, unlike in the leaderboard, so placing the flag
    // buttons is left to the view.
    view.flagsItemsContainer = view.scrollRect->content;
    view.flagButtonPrefab = BuildFlagButton;
}

}  // namespace

void BuildChangeNameView(Object& root) {
    const Popup popup = MakePopup(root, "ChangeNameView", "CHANGE NAME", 1000);
    auto& view = root.Add<Views::ChangeNameView>();
    view.canvasGroup = popup.group;
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;
    // The message label below starts empty and in its own style; these two colours are for the
    // view to apply.
    view.ErrorColor = Theme::Coral;
    view.InfoColor = Theme::Snow;

    view.inputField = AddTextInput(popup.body, "NameInput", Place::Sized(0, 112), "Your new name");
    view.messageText = AddLabel(popup.body, "Message", Place::Sized(0, 44), "", Theme::Body.Sized(30));
    AddSubmitButton(view, AddRow(popup.body, "Actions", Place::Sized(0, Theme::ButtonHeight)).Owner());
}

void BuildChangeFlagView(Object& root) {
    const Popup popup = MakePopup(root, "ChangeFlagView", Views::ChangeFlagView::ChooseContinent, 1240);
    auto& view = root.Add<Views::ChangeFlagView>();
    view.canvasGroup = popup.group;
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;
    view.popupTitle = popup.title;
    AddRegionPage(view, popup.body);
    AddCountryPage(view, popup.body);
}

}  // namespace Aerovant::Content
