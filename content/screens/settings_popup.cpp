/*
 * Builds the settings popup and hands its parts to the view components that work them. Each row
 * helper adds a plate with a caption, puts a setting component on that row and fills in the
 * component's references; `BuildSettingsView` then stores the returned settings in the view that
 * sits on the root.
 */
#include "content/screens/settings_popup.h"

#include "content/kit/kit.h"
#include "menus/settings/settings_view.h"

namespace Aerovant::Content {
namespace {

constexpr float RowHeight = 112;
const Vec2 SwitchSize{144, 64};

/// A row with its caption at the left; what it sets goes at its right.
Object& AddSettingRow(Object& body, std::string name, std::string caption) {
    Object& row = AddPlate(body, std::move(name), Place::Sized(0, RowHeight), Theme::Slate).Owner();
    // The right inset of 420 keeps the caption clear of the widest control, the choice picker,
    // which is 380 wide and stands 24 from the edge: 404 in all.
    AddLabel(row, "Caption", Place::Fill({36, 0, 420, 0}), std::move(caption),
             Theme::Heading.Sized(34).Aligned(Anchor::Left));
    return row;
}

/// The whole row takes the tap.
Views::ToggleSetting& AddToggle(Object& body, std::string name, std::string caption) {
    Object& row = AddSettingRow(body, std::move(name), std::move(caption));
    row.Require<Ui::Rectangle>().isHitTarget = true;
    auto& toggle = row.Add<Views::ToggleSetting>();

    Ui::Image& track = AddPlate(row, "Switch", Place::At(Anchor::Right, {-36, 0}, SwitchSize), Theme::Night);
    toggle.background = track.GetRectangle();
    // Inset, so that the handle hides the end of the fill whichever way it is set.
    toggle.fill = AddPlate(track.Owner(), "Fill", Place::Fill(10), Theme::Ice);
    // Starts empty, to agree with the handle, which starts at the left end.
    toggle.fill->fillAmount = 0;
    // As wide as the switch is high, 64, less 6 on each side: a disc 52 across.
    toggle.handle = AddPicture(track.Owner(), "Handle", Place::At(Anchor::Left, {}, Vec2(SwitchSize.y)).Inset(6),
                               "kit/disc", Theme::Snow)
                        .GetRectangle();
    return toggle;
}

Views::ChoiceSetting& AddChoice(Object& body, std::string name, std::string caption, std::vector<std::string> values) {
    Object& row = AddSettingRow(body, std::move(name), std::move(caption));
    auto& choice = row.Add<Views::ChoiceSetting>();
    choice.values = std::move(values);

    const Place arrow = Place::Sized(76, 76);
    Object& picker = AddRow(row, "Choice", Place::At(Anchor::Right, {-24, 0}, {380, 76}), 12).Owner();
    choice.previousButton = AddIconButton(picker, "PreviousButton", arrow, "kit/back");
    // The value takes the width that the two arrows leave between them.
    choice.label = AddLabel(picker, "Value", Place::Flexible(1, {0, 76}), "", Theme::Heading.Colored(Theme::Ice));
    choice.nextButton = AddIconButton(picker, "NextButton", arrow, "kit/back");
    // Both buttons carry the same arrow picture, so this one is turned half round to point the
    // other way. The lookup relies on `AddIconButton` naming its picture "Icon".
    choice.nextButton->Owner().Find("Icon")->Require<Ui::Rectangle>().SetAngle(180);
    return choice;
}

}  // namespace

void BuildSettingsView(Object& root) {
    const Popup popup = MakePopup(root, "SettingsView", "SETTINGS", 1100);
    auto& view = root.Add<Views::SettingsView>();
    view.canvasGroup = popup.group;
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;

    Object& rows = AddColumn(popup.body, "Controls", Place::Sized(0, 0), 16).Owner();
    // The column is given no size of its own and fits its rows, so a further setting needs no new
    // height here.
    rows.Require<Ui::LineLayout>().fitsContent = true;
    view.defaultControlSetting = AddChoice(rows, "DefaultControls", "Controls", {"BASIC", "HYBRID"});
    view.autoCalibrateGyroSetting = AddToggle(rows, "AutoCalibrateGyro", "Calibrate the gyroscope by itself");
    view.invertYAxisSetting = AddToggle(rows, "InvertYAxis", "Invert the vertical axis");
    view.springThrustLeverSetting = AddToggle(rows, "SpringThrustLever", "Spring-loaded thrust lever");
}

}  // namespace Aerovant::Content
