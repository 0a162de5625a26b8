/*
 * Builds the popup, loading, onboarding and quick message screens that are not tied to one part of
 * the game. Each function names and sets up the given root, adds the view component and stores in
 * its fields the widgets that the view will change. Texts that vary start empty. Showing, hiding
 * and filling them in is left to the views.
 */
#include "content/screens/common_screens.h"

#include "app/widgets/generic_popup_view.h"
#include "app/widgets/loading_view_controller.h"
#include "app/widgets/onboarding_info_view_controller.h"
#include "app/widgets/quick_message_view_controller.h"
#include "content/kit/kit.h"
#include "content/kit/motion.h"

namespace Aerovant::Content {

void BuildGenericPopup(Object& root) {
    const Popup popup = MakePopup(root, "GenericPopup", "", 1000);
    auto& view = root.Add<Views::GenericPopup::GenericPopupView>();
    // Fills the sprites in the order of ButtonColor, so a colour's value is also its index in
    // buttonColors. The enum needs a value for each slot.
    for (int color = 0; Ui::Sprite & sprite : view.buttonColors)
        sprite = ButtonSprite(static_cast<ButtonColor>(color++));
    view.backdrop = popup.backdrop;
    view.canvasGroup = popup.group;
    view.titleContainer = popup.header;
    view.titleText = popup.title;
    view.closeButton = popup.closeButton;

    Object& message = AddNode(popup.body, "MessageArea", Place::Sized(0, 170));
    view.messageText = AddLabel(message, "Message", Place::Fill({60, 0}), "", Theme::Body.Wrapped());

    const Place buttonRow = Place::Sized(0, Theme::ButtonHeight), button = Place::Sized(400, Theme::ButtonHeight);
    // Both rows are built, one button and two, and the view gets the containers so that it can
    // show the one it needs.
    view.oneButtonContainer = AddRow(popup.body, "OneButton", buttonRow).Owner();
    const LabeledButton only = AddButton(*view.oneButtonContainer, "MainButton", button, "");
    view.oneButtonComponent = only.button;
    view.oneButtonText = only.label;

    view.twoButtonContainer = AddRow(popup.body, "TwoButtons", buttonRow).Owner();
    const LabeledButton left = AddButton(*view.twoButtonContainer, "LeftButton", button, "");
    const LabeledButton right = AddButton(*view.twoButtonContainer, "RightButton", button, "");
    view.leftButtonComponent = left.button;
    view.leftButtonText = left.label;
    view.rightButtonComponent = right.button;
    view.rightButtonText = right.label;
}

void BuildLoadingView(Object& root) {
    MakeScreen(root, "LoadingView", Theme::OverlayOrder);
    Ui::Image& sky = AddPicture(root, "Sky", Place::Fill(), "loading/dusk");
    // As a hit target the sky takes the taps, so they do not reach the screens beneath while
    // loading.
    sky.stretches = sky.GetRectangle().isHitTarget = true;

    AddPicture(root, "Emblem", Place::At(Anchor::Center, {0, 200}, {420, 280}), "loading/emblem");
    Ui::TextStyle wordmark = Theme::Display.Sized(132).Shadowed();
    wordmark.letterSpacing = 0.16f;
    AddLabel(root, "Wordmark", Place::At(Anchor::Center, {10, -30}, {1400, 170}), "AEROVANT", wordmark);

    // The spinner is placed from the bottom edge but pivots on its centre; otherwise it would
    // swing round its anchor point instead of turning in place.
    Spin(AddPicture(root, "Spinner", Place::At(Anchor::Bottom, {0, 160}, {64, 64}).WithPivot(Anchor::Center),
                    "kit/spinner", Theme::Ice)
             .Owner(),
         1.1f);
    root.Add<Views::Loading::LoadingView>().loadingText =
        AddLabel(root, "LoadingText", Place::Bottom(56, 80), "", Theme::Body.Colored(Theme::Mist));
}

void BuildOnboardingInfo(Object& root) {
    MakeScreen(root, "OnboardingInfoView");
    auto& view = root.Add<Views::Onboarding::OnboardingInfoView>();
    view.backdrop = AddBackdrop(root);
    // Changes only the opacity and keeps the backdrop's colour, so the screen being explained
    // stays visible.
    view.backdrop->Owner().Require<Ui::Image>().color.a = 0.45f;

    Object& panel = AddPanel(root, "Panel", Place::At(Anchor::Bottom, {0, 70}, {1500, 380}));
    panel.Require<Ui::Rectangle>().isHitTarget = false;  // a tap anywhere turns the page
    Object& portrait = AddPlate(panel, "Portrait", Place::Left(300, 40).Inset({0, 40})).Owner();
    AddPicture(portrait, "Emblem", Place::Fill(24), "loading/emblem");

    // The left inset of 388 is the portrait's offset of 40 and width of 300, plus a gap of 48 like
    // the one on the right.
    Object& page = AddNode(panel, "Page", Place::Fill({388, 40, 48, 40}));
    view.titleText =
        AddLabel(page, "Title", Place::Top(64), "", Theme::Title.Aligned(Anchor::Left).Colored(Theme::Ice));
    // Begins 16 units below the title's 64. The 300 on the right keeps the text off the button,
    // which is 260 wide.
    view.messageText =
        AddLabel(page, "Message", Place::Fill({0, 80, 300, 0}), "", Theme::Body.Wrapped().Aligned(Anchor::TopLeft));
    view.nextButton = AddButton(page, "NextButton", Place::At(Anchor::BottomRight, {}, {260, Theme::ButtonHeight}),
                                "NEXT", ButtonColor::Yellow)
                          .button;
    // A group of its own lets the view fade the button without the rest of the page.
    view.nextButtonCanvas = view.nextButton->Owner().Add<Ui::Group>();
}

void BuildQuickMessage(Object& root) {
    MakeScreen(root, "QuickMessage");
    // The view gets no widgets from here, only the root it is attached to.
    root.Add<Views::QuickMessage::QuickMessageView>();
}

}  // namespace Aerovant::Content
