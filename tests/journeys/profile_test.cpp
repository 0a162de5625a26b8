/*
 * Plays the hangar's name and flag popups as a player would, by tapping and typing, and compares
 * what they show with what the player cache holds. The fixture's helpers find widgets by path in
 * the running game, so they work only after a launch and, for the name popup, only while it is
 * open. The name tests set the backend's tuning before they launch, then use up the free changes
 * to reach the paid or refused one. Two of the tests relaunch to show that the choice was stored
 * and not just displayed.
 */
#include "content/catalogues/flags.h"
#include "content/kit/theme.h"
#include "engine/core/input.h"
#include "engine/ui/text_input.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

using namespace Driver;

class Profile : public MatchJourney {
protected:
    // Leaves the popup open with the text typed in, so that a test can look at the button and the
    // message before it submits or closes.
    static void OpenNamePopup(std::string_view text) {
        TapWhenReady("HangarView/ChangeNameButton");
        WaitFor("ChangeNameView");
        Type(std::string(text));
    }

    /// Confirms the name typed into the popup.
    static void Submit() {
        // The first tap only brings up a question, whose right button agrees and whose left one
        // declines. Use this only where the change is expected to succeed, as it waits for the
        // name popup to go.
        Tap("SubmitButton");
        TapWhenReady("GenericPopup/RightButton");
        WaitUntilGone("ChangeNameView");
    }

    static bool CanSubmit() { return Require("SubmitButton").Require<Ui::Button>().IsInteractable(); }
    static std::string Message() { return TextOf("ChangeNameView/Message"); }
    static Color MessageColor() { return Require("ChangeNameView/Message").Require<Ui::Text>().color; }

    const Metagame::MetagamePlayerCache& Player() const { return game.Caches().Player(); }
};

TEST_F(Profile, TwoNameChangesAreFreeTheNextArePaidAndAllOutlastARestart) {
    // Enough for one paid change at 25 but not for two: 30 - 25 leaves 5.
    backendOptions.tuning = R"({"new_player": {"HardCurrency": 30}})";
    LaunchToHangar();
    OpenNamePopup("Viper");
    Submit();
    EXPECT_EQ(TextOf("HangarView/ChangeNameButton"), "Viper");

    // Typing adds to what is there: "Vi" is one letter short of the minimum, "per" makes it the
    // current name "Viper", and "s" makes "Vipers", the first text that may be submitted.
    OpenNamePopup("Vi");
    EXPECT_FALSE(CanSubmit());
    EXPECT_EQ(Message(), "Min 3 Max 12 characters.");
    EXPECT_EQ(MessageColor(), Content::Theme::Coral);
    Type("per");
    EXPECT_FALSE(CanSubmit());
    EXPECT_EQ(Message(), "To change nickname input one that is different than the current one");
    EXPECT_EQ(MessageColor(), Content::Theme::Snow);
    Type("s");
    Tap("SubmitButton");
    // Declining closes the question alone. The name popup keeps its text, so the Submit below
    // needs no new typing.
    TapWhenReady("GenericPopup/LeftButton");
    WaitUntilGone("GenericPopup");
    EXPECT_EQ(Player().Name(), "Viper");
    EXPECT_TRUE(IsShown("ChangeNameView"));
    Submit();
    EXPECT_EQ(Player().Name(), "Vipers");
    // This was the second change and still cost nothing.
    EXPECT_EQ(Player().HardCurrency(), 30);

    OpenNamePopup("Iceman");
    // From the third change on, the plain label gives way to the price.
    EXPECT_FALSE(IsShown("SubmitButton/Label"));
    EXPECT_EQ(TextsIn(Require("SubmitButton/Pay")), "CHANGE FOR 25");
    EXPECT_TRUE(CanSubmit());
    EXPECT_EQ(Message(), "Change nickname limit reached!");
    EXPECT_EQ(MessageColor(), Content::Theme::Coral);
    StepFor(0.6);
    ScreenshotAllShapes("change-name-paid");
    Submit();
    EXPECT_EQ(Player().Name(), "Iceman");
    EXPECT_EQ(Player().HardCurrency(), 5);

    Relaunch();
    EXPECT_EQ(Player().Name(), "Iceman");
    // Free and paid changes count alike: Viper, Vipers, Iceman.
    EXPECT_EQ(Player().NameChanges(), 3);
    EXPECT_EQ(Player().HardCurrency(), 5);
    OpenNamePopup("Maverick");
    // A bare tap, since Submit would wait for a question that does not come when 5 is held and 25
    // is asked.
    Tap("SubmitButton");
    EXPECT_EQ(Message(), "Not Enough Currency to purchase name change!");
    EXPECT_FALSE(Find("GenericPopup"));
    Tap("ChangeNameView/CloseButton");
    WaitUntilGone("ChangeNameView");
    EXPECT_EQ(Player().Name(), "Iceman");
}

TEST_F(Profile, WithoutTheProductOnlyTheFreeChangesAreOffered) {
    // The null takes the product out of the tuning, so there is nothing to sell once the free
    // changes are spent.
    backendOptions.tuning = R"({"purchasables": {"DirectPurchases": {"name.change": null}}})";
    LaunchToHangar();
    for (const char* name : {"Viper", "Vipers"}) {
        OpenNamePopup(name);
        Submit();
    }
    OpenNamePopup("Iceman");
    EXPECT_FALSE(CanSubmit());
    EXPECT_EQ(Message(), "Change nickname limit reached!");
    Tap("SubmitButton");
    EXPECT_FALSE(Find("GenericPopup"));
    // The popup has been opened three times by now, for Viper, Vipers and Iceman, and the log has
    // to hold as many errors.
    EXPECT_EQ(log.TakeErrors("the product name.change is missing"), 3);
    Tap("ChangeNameView/CloseButton");
    WaitUntilGone("ChangeNameView");
    EXPECT_EQ(Player().Name(), "Vipers");
}

TEST_F(Profile, AFlagIsChosenByRegionThenCountryAndOutlastsARestart) {
    LaunchToHangar();
    TapWhenReady("HangarView/ChangeFlagButton");
    WaitFor("ChangeFlagView");
    EXPECT_EQ(TextOf("ChangeFlagView/Title"), "CHOOSE YOUR REGION!");
    StepFor(0.6);
    ScreenshotAllShapes("change-flag-regions");

    Tap("UnitedStatesCanadaPuertoRico");
    EXPECT_EQ(TextOf("ChangeFlagView/Title"), "CHOOSE YOUR COUNTRY!");
    EXPECT_EQ(TextOf("RegionName"), "United States, Canada and Puerto Rico");
    const auto american = Content::Flags().OfContinent(Core::Continent::UnitedStatesCanadaAndPuertoRico);
    EXPECT_EQ(Require("Countries/Scroll/Content").Children().size(), american.size());
    // Back leads from the countries to the regions and keeps the popup open, so another region can
    // be chosen.
    Tap("ChangeFlagView/BackButton");
    EXPECT_EQ(TextOf("ChangeFlagView/Title"), "CHOOSE YOUR REGION!");
    EXPECT_FALSE(IsShown("Countries"));

    Tap("Europe");
    Step();
    const auto european = Content::Flags().OfContinent(Core::Continent::Europe);
    ASSERT_GT(european.size(), 8);
    const Object& rows = Require("Countries/Scroll/Content");
    EXPECT_EQ(rows.Children().size(), european.size());
    // Rows are 115 high with nothing between or around them, so ten flags would make 1150.
    EXPECT_EQ(rows.Require<Ui::Rectangle>().Size().y, 115.0f * static_cast<float>(european.size()));
    ScreenshotAllShapes("change-flag-countries");
    const Vec2 list = CenterOf("Countries/Scroll");
    Drag(list, list + Vec2(0, 200), 0.3, 0.2);  // four rows up, in window pixels
    StepFor(0.5);
    const Core::FlagData* chosen = nullptr;
    for (const Core::FlagData* const flag : european) {
        // Takes the first flag, in catalogue order, that can be tapped where the list now stands.
        if (!chosen && CanTap("Countries/Scroll/Content/" + flag->countryCode)) chosen = flag;
    }
    ASSERT_TRUE(chosen);
    // Were the first row still within reach, the drag would not have moved the list.
    ASSERT_NE(chosen, european.front());
    EXPECT_EQ(TextOf("Countries/Scroll/Content/" + chosen->countryCode), chosen->countryName);
    Tap("Countries/Scroll/Content/" + chosen->countryCode);
    // Choosing a country closes the popup by itself, with no question in between.
    WaitUntilGone("ChangeFlagView");
    EXPECT_EQ(Player().CountryCode(), chosen->countryCode);
    EXPECT_EQ(Require("HangarView/ChangeFlagButton/Flag").Require<Ui::Image>().sprite, chosen->sprite);

    const std::string code = chosen->countryCode;  // the flags go with this world
    Relaunch();
    EXPECT_EQ(Player().CountryCode(), code);
    EXPECT_EQ(Require("HangarView/ChangeFlagButton/Flag").Require<Ui::Image>().sprite,
              Content::Flags().GetByCountryCode(code).sprite);
}

}  // namespace
}  // namespace Testing
