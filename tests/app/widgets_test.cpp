/*
 * Plays the kit's widgets the way a player would and checks what they show. A test puts a widget
 * under the screen object, sends touches, drags or keys through Driver or Input, lets frames pass
 * with Step or StepFor, and then reads positions, values or logged errors. Events queued on Input
 * are followed by a Step before the result is read, so their order in the queue is part of the
 * test.
 */
#include "content/kit/widgets.h"

#include "app/widgets/onboarding_info_view_controller.h"
#include "app/widgets/snap_scroll.h"
#include "content/kit/inputs.h"
#include "content/screens/common_screens.h"
#include "engine/core/input.h"
#include "engine/ui/slider.h"
#include "tests/support/allocations.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Aerovant::Content;
using testing::ElementsAre;

class Widgets : public WorldTest {
protected:
    Object& screen = Instantiate([](Object& root) { MakeScreen(root, "Screen"); });
};

TEST_F(Widgets, TheCarouselDragsSettlesAndAnnouncesOnce) {
    screen.SetActive(false);
    auto& carousel = AddCarousel(screen, "Carousel", Place::Sized(1700, 360));
    screen.SetActive(true);
    std::vector<Ref<Ui::Rectangle>> cards;
    for (const char* icon : {"aim", "missile", "aircraft", "hard", "gas"}) {
        Ui::Button& card = AddTapArea(carousel.Content().Owner(), icon, Place::Sized(376, 340));
        AddPanel(card.Owner(), "Face", Place::Fill());
        AddPicture(card.Owner(), "Icon", Place::Fill(90), fmt::format("icons/icon-{}", icon));
        // The index is captured by value before the card is appended, so the first card gets 0 and
        // each later one its own place in the list.
        card.OnClick.Add(this, [&carousel, index = std::ssize(cards)] { carousel.SelectedOnClick(index); });
        cards.emplace_back(card.GetRectangle());
    }
    std::vector<int> announced;
    carousel.ItemSelected.Add(this, [&](int item) { announced.push_back(item); });
    // Gives the carousel two seconds to come to rest, expects the named card near the middle of
    // the screen, and empties the list so that the next call sees only newer announcements.
    const auto settlesOn = [&](const char* card) {
        StepFor(2);
        EXPECT_NEAR(Driver::CenterOf(card).x, 960, 21) << card;
        return std::exchange(announced, {});
    };

    // With five cards, 99 is past the end. The carousel has to fall back to the first card, and
    // announces 0 twice on the way.
    carousel.SetUp(cards, 99);
    EXPECT_THAT(settlesOn("aim"), ElementsAre(0, 0));
    // This drag and the next cover the same 120 pixels. Only the extra last argument differs, and
    // it decides between sliding back and moving on.
    Driver::Drag({1000, 540}, {880, 540}, 0.2, 0.3);
    EXPECT_THAT(settlesOn("aim"), ElementsAre()) << "a short slow drag slides back";
    Driver::Drag({1000, 540}, {880, 540}, 0.2);
    EXPECT_THAT(settlesOn("missile"), ElementsAre(1)) << "the same drag as a swipe goes on";
    Driver::Tap("aircraft");
    EXPECT_THAT(settlesOn("aircraft"), ElementsAre(2));
    Driver::Screenshot("carousel");
    // The drag is 1600 pixels long, more than four card widths of 376, while only two cards are
    // left after index 2.
    Driver::Drag({1700, 540}, {100, 540});
    EXPECT_THAT(settlesOn("gas"), ElementsAre(4)) << "never past the last";
}

TEST_F(Widgets, AScrollAreaGlidesAfterAFlickAndSnapsToTheEvenStop) {
    Ui::ScrollArea& area = AddScrollArea(screen, "Area", Place::Sized(1000, 300), Ui::ScrollArea::Horizontal);
    area.content->SetPlace(Place::Left(3000));
    Driver::Drag({1200, 540}, {1000, 540}, 0.2);
    StepFor(2);
    // The finger moved only 200 pixels, so an offset above 400 must come from gliding on after the
    // release.
    EXPECT_GT(area.Offset(), 400);

    auto& snap = area.Owner().Add<Views::Base::SnapScroll>();
    snap.scrollRect = area;
    snap.itemCount = 5;
    // Five items have stops at 0, 0.25, 0.5, 0.75 and 1. Position 0.375 is item 1.5 and 0.625 is
    // item 2.5; both ties go to the even item 2, at 0.5. Position 0.1 is item 0.4 and goes to 0.
    for (const auto& [released, stop] : {std::pair{0.375f, 0.5f}, {0.625f, 0.5f}, {0.1f, 0.f}}) {
        area.SetNormalizedPosition(released);
        snap.EndDrag({});
        StepFor(0.5);
        EXPECT_NEAR(area.NormalizedPosition(), stop, 1e-4) << released;
    }
    snap.itemCount = 0;
    snap.EndDrag({});
    EXPECT_EQ(log.TakeErrors("Item count can not be zero"), 1);
}

TEST_F(Widgets, ARecyclingListKeepsOnlyTheCellsInView) {
    struct Numbers : Tracked, Ui::IListDataSource {
        int GetNumberOfCells(Ui::RecyclingList&) override { return 1000; }
        float GetCellViewSize(Ui::RecyclingList&, int) override { return 76; }
        Object& GetCellView(Ui::RecyclingList& list, int index, int) override {
            Object& cell = list.TakeCell([](Object& root) { root.Add<Ui::Rectangle>(); });
            // A recycled cell may have shown another index before, so the name is set on each call
            // and not in the builder.
            cell.SetName(std::to_string(index));
            return cell;
        }
    } numbers;
    Ui::RecyclingList& list = AddRecyclingList(screen, "List", Place::Sized(400, 500), Ui::ScrollArea::Vertical);
    list.SetDataSource(numbers);
    Step();
    list.SetScrollPosition(list.ScrollPositionOf(700));

    // The list is 500 high around y 540, so its top edge is at 790. Cell 700 is 76 high and flush
    // with that edge, which puts its centre 38 lower, at 752.
    EXPECT_NEAR(Driver::CenterOf("700").y, 540 + 250 - 38, 0.1);
    EXPECT_FALSE(Driver::Find("0"));
    EXPECT_LE(Driver::Require("List/Content").Children().size(), 6);
}

TEST_F(Widgets, TwoFingersWorkASliderAndAButtonAtOnce) {
    auto& slider = AddNode(screen, "Lever", Place::Left(200)).Add<Ui::Slider>(Ui::Slider::Vertical);
    int clicks = 0;
    AddButton(screen, "Fire", Place::Right(200), "FIRE").button.OnClick.Add(this, [&] { ++clicks; });

    Input& input = Input::Get();
    // The two touches overlap. Finger 1 starts on the slider and strays to the button's side, but
    // still moves the slider: height 810 of 1080 gives 0.75. Only finger 2, which began and ended
    // on the button, clicks.
    input.QueueTouch(1, TouchPhase::Began, {100, 100});
    input.QueueTouch(2, TouchPhase::Began, {1800, 500});
    input.QueueTouch(1, TouchPhase::Moved, {1800, 810});
    input.QueueTouch(2, TouchPhase::Ended, {1800, 500});
    input.QueueTouch(1, TouchPhase::Ended, {1800, 810});
    Step(3);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TypingEditsWholeCharactersAndTagsStayPlain) {
    Ui::TextInput& field = AddTextInput(screen, "Name", Place::Sized(600, 100), "Your name");
    // Nothing has focus before the tap, so this text must not reach the field.
    Driver::Type("ignored");
    Driver::Tap("Name");
    Driver::Type("<b>Жé");
    // Left puts the caret between the last two letters, and Backspace then removes the whole Ж,
    // although it takes two bytes in UTF-8.
    for (const Key key : {Key::Left, Key::Backspace}) {
        Input::Get().QueueKey(key, true);
        Input::Get().QueueKey(key, false);
    }
    Step(3);
    EXPECT_EQ(field.Value(), "<b>é");
    // The marks are the three characters of the tag and the é: typed tags are shown, not obeyed.
    EXPECT_EQ(field.label->LayoutFor({600, 100}).Marks().size(), 4);
}

TEST_F(Widgets, TextWrapsBetweenWordsShrinksToFitAndReadsItsTags) {
    Ui::Text& text =
        AddLabel(screen, "Text", {}, "one <color=#FF0000>two</color> <size=68>A</size><sprite name=icon-hard>漢Ж <x>",
                 Theme::Body.Wrapped());
    const auto marks = text.LayoutFor({110, 900}).Marks();
    // Known tags leave no marks of their own, the sprite counts as one, and the unknown <x> stays
    // as three plain characters. Index 4 is therefore the t of "two", 8 the A, 9 the icon and 10
    // the 漢.
    ASSERT_EQ(marks.size(), 16);
    EXPECT_EQ(marks[4].color, Color::Hex(0xFF0000));
    // In a width of 110 "two" moves to a lower line, and its first and last letters share that
    // line, so the word is not split.
    EXPECT_LT(marks[4].pen.y, marks[2].pen.y);
    EXPECT_EQ(marks[4].pen.y, marks[6].pen.y);
    EXPECT_EQ(marks[8].size, 68);
    EXPECT_EQ(marks[9].icon, Ui::Sprite("icons/icon-hard"));
    EXPECT_NE(marks[10].glyph.face, marks[0].glyph.face) << "from the fallback";

    const Vec2 size = text.LayoutFor({200, 60}).Size();
    EXPECT_LE(size.y * text.FittedScale(), 60.5f);
}

TEST_F(Widgets, EachOnboardingPageWaitsForItsNextButton) {
    const Ref message = Framework::Create<Views::Onboarding::OnboardingInfoViewController>(
        BuildOnboardingInfo, "Welcome, pilot",
        std::vector<std::string>{"This is your hangar. Between battles you can upgrade your aircraft here.", "Second"},
        1.f);
    message->PresentImplementation();
    StepFor(1.4);
    // After 1.4 seconds the button does not respond yet and the first page stays; 0.1 seconds
    // later the same tap turns it.
    Driver::Tap("NextButton");
    EXPECT_NE(Driver::TextOf("Message"), "Second");
    StepFor(0.1);
    Driver::Screenshot("onboarding-message");
    Driver::Tap("NextButton");
    // The second page has its own wait. A tap right away leaves it open, and one after 1.5 seconds
    // ends the view, which the Ref shows by turning false.
    Driver::Tap("Backdrop");
    EXPECT_EQ(Driver::TextOf("Message"), "Second");
    StepFor(1.5);
    Driver::Tap("Backdrop");
    EXPECT_FALSE(message);
}

TEST_F(Widgets, AnIdleFrameAllocatesNothing) {
    struct Ticker : Component {
        void FixedUpdate() override {}
        void Update() override {}
        Routine Idle() {
            for (;;) co_await NextFrame();
        }
    };
    Instantiate(BuildLoadingView);
    Instantiate(BuildGenericPopup);
    Ticker& ticker = screen.Add<Ticker>();
    ticker.StartRoutine(ticker.Idle());
    // These frames take the allocations of starting up, so that the count below covers only the
    // idle state.
    Step(3);

    EXPECT_EQ(CountAllocations([] { Step(100); }), 0);
    // Guards against a counter that reads zero whatever happens.
    EXPECT_GT(CountAllocations([] { NewObject(); }), 0) << "the counter counts";
}

}  // namespace
}  // namespace Testing
