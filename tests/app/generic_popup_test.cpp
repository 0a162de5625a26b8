/*
 * Drives the generic popup through real taps on a loading screen that presents it. Each button
 * action writes a word into a list, so the tests can tell which choices were taken and how often.
 * The popup is set up first, then presented, and time is stepped by hand to let it appear, fade
 * and be destroyed.
 */
#include "app/widgets/generic_popup_view_controller.h"
#include "app/widgets/loading_view_controller.h"
#include "content/screens/common_screens.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using Views::GenericPopup::GenericPopupViewController;
using enum Framework::GenericPopupButtonColor;

class GenericPopup : public WorldTest {
protected:
    GenericPopup() { screen.PresentImplementation(); }

    Action Record(std::string choice) {
        return [this, choice] { choices.push_back(choice); };
    }

    Views::Loading::LoadingViewController& screen =
        Framework::Create<Views::Loading::LoadingViewController>(Content::BuildLoadingView);
    // A Ref turns false once its object is destroyed, which the tests use to see that the popup
    // has gone.
    Ref<GenericPopupViewController> popup = Framework::Create<GenericPopupViewController>(Content::BuildGenericPopup);
    std::vector<std::string> choices;
};

TEST_F(GenericPopup, TakesOneChoiceFromADoubleTapThenFadesAndFreesItself) {
    popup->SetupTwoButtons(
        {"Buy Wings II",
         "Do you confirm the purchase of this item for <sprite name=icon-hard> <color=#67D3FF>1,500</color>?"},
        {White, "CANCEL", Record("cancel")}, {Green, "CONFIRM", Record("confirm")}, Record("close"));
    screen.PresentViewController(*popup);
    StepFor(0.6);
    Driver::ScreenshotAllShapes("popup");

    // The first tap settles the choice. The second tap and the close button come while the popup
    // is still there, and neither may add to the list.
    Driver::Tap("RightButton");
    Driver::Tap("RightButton");
    Driver::Tap("CloseButton");
    EXPECT_THAT(choices, testing::ElementsAre("confirm"));

    // A quarter of a second in, the fade must be partly done; after half a second the popup must
    // be gone.
    StepFor(0.25);
    EXPECT_THAT(popup->view->canvasGroup->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    StepFor(0.25);
    EXPECT_FALSE(screen.IsPresentingViewController());
    EXPECT_FALSE(popup);

    screen.SetupProgressMessage("Connecting with servers...");
    Driver::Screenshot("loading");
}

TEST_F(GenericPopup, WithoutACloseActionItStaysAndActsOnEveryTap) {
    // With null for the close action, neither the close button nor a tap in the corner may dismiss
    // the popup, and the main button works on every tap. The empty title is what hides the header.
    popup->SetupSingleButton({"", "Please update."}, {Green, "UPDATE", Record("update")}, nullptr);
    screen.PresentViewController(*popup);
    Step();

    Driver::Tap("MainButton");
    Driver::Tap("CloseButton");
    Driver::TapAt({10, 10});
    Driver::Tap("MainButton");
    StepFor(1);

    EXPECT_THAT(choices, testing::ElementsAre("update", "update"));
    EXPECT_TRUE(screen.IsPresentingViewController());
    EXPECT_FALSE(Driver::IsShown("Header"));
    EXPECT_THROW(Driver::Tap("LeftButton"), std::runtime_error) << "hidden";
    EXPECT_THROW(Driver::Tap("Backdrop"), std::runtime_error) << "its middle is covered by the panel";
}

TEST_F(GenericPopup, ItsOwnActionMayDestroyTheScreenThatHoldsIt) {
    // The screen is held by plain reference, which cannot be asked whether its object still lives.
    // The Ref has to be taken before the tap destroys it.
    const Ref<Framework::IViewController> parent = screen;
    popup->SetupSingleButton({"Title", "Text"}, {Yellow, "OK", [this] { screen.SelfDismiss(); }}, Record("close"));
    screen.PresentViewController(*popup);
    Step();

    Driver::Tap("MainButton");
    StepFor(1);

    EXPECT_FALSE(parent);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Scenes::Get().ObjectCount(), 0);
}

}  // namespace
}  // namespace Testing
