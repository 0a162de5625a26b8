/*
 * Builds the screen for choosing a battle and the one shown while searching for a match. Each
 * function adds its view component to the root, then creates the widgets and stores them in the
 * view's fields; what the buttons do is left to the views. The battle screen is two halves made by
 * the same helpers, practice starting out idle and online selected. The matchmaking screen has a
 * waiting and an error panel in the same place.
 */
#include "content/screens/battle_screens.h"

#include "combat/screens/battle_view.h"
#include "combat/screens/matchmaking_view.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/screens/top_bar.h"

namespace Aerovant::Content {
namespace {

using Views::Battle::BattleView;

const Vec2 CardSize{700, 520};

// Refers to widgets owned by the object tree, so it is only a means of passing them from AddCard
// to its caller.
struct Card {
    Ui::Button& button;
    Ui::Image& image;
    Ui::Image& outline;
};

/// One half of the screen: a card above a row of actions.
Object& AddSide(Object& parent, std::string name, float x) {
    // Centres at -400 and 400 with a width of 700 leave 100 units between the halves. Of the
    // height of 690, the card takes 520 and the actions 116, which leaves 54 between them.
    return AddNode(parent, std::move(name), Place::At(Anchor::Center, {x, -50}, {CardSize.x, 690}));
}

Card AddCard(Object& side, std::string name, std::string_view art, std::string title, std::string caption) {
    // Hangs from the top of its side but pivots on its middle, so that scaling the card shrinks it
    // evenly instead of towards the top edge.
    Ui::Button& button =
        AddTapArea(side, std::move(name), Place::At(Anchor::Top, {}, CardSize).WithPivot(Anchor::Center));
    Object& card = button.Owner();
    // Sky and outline get no sprite here; the caller sets both. The outline is added last and so
    // lies over the art and the labels.
    Ui::Image& image = AddFill(card, "Sky", Place::Fill(), {});
    AddPicture(card, "Art", Place::Fill(), art);
    AddLabel(card, "Title", Place::Bottom(80, 84), std::move(title), Theme::Display.Sized(64));
    AddLabel(card, "Caption", Place::Bottom(44, 38).Inset({30, 0}), std::move(caption), Theme::Caption.Sized(28));
    return {button, image, AddFill(card, "Outline", Place::Fill(), {})};
}

Object& AddActions(Object& side) {
    return AddRow(side, "Actions", Place::Bottom(116)).Owner();
}

void AddPractice(Object& side, BattleView& view) {
    const Card card =
        AddCard(side, "PracticeButton", "battle/range", "PRACTICE", "Fly with bots. No fuel, no rewards.");
    view.offlineButton = card.button;
    view.offlineButtonImage = card.image;
    view.offlineButtonOutline = card.outline;
    // The view keeps the idle sprite and the card shows it from the start. The selected one is
    // only stored, for the view to use.
    view.offlineIdle = card.image.sprite = Ui::Sprite("battle/noon-idle");
    view.offlineSelected = Ui::Sprite("battle/noon");
    view.idleOutline = card.outline.sprite = Ui::Sprite("battle/idle");
    // Matches the idle look: the card of 700 by 520 is drawn at 644 by 478.4.
    card.button.Owner().SetLocalScale({0.92f, 0.92f, 1});

    Object& actions = AddActions(side);
    // Two buttons of 338 take 676 of the row's 700 units, leaving 24 for the gap.
    const Place action = Place::Sized(338, 116);
    view.attackButton = AddButton(actions, "AttackButton", action, "ATTACK", ButtonColor::Red).button;
    view.defendButton = AddButton(actions, "DefendButton", action, "DEFEND", ButtonColor::White).button;
    view.AttackButtonHighlight = AddHighlight(view.attackButton->Owner());
}

void AddOnline(Object& side, BattleView& view) {
    // It lies beneath the card, and shows when the tutorial takes that away.
    Object& advice =
        AddPlate(side, "Advice", Place::Top(CardSize.y).Inset({40, 30}), Theme::Navy.WithAlpha(0.7f)).Owner();
    AddLabel(advice, "Text", Place::Fill(60), "New here?\nFly a practice match first.",
             Theme::Body.Colored(Theme::Mist));

    const Card card =
        AddCard(side, "OnlineButton", "battle/squadrons", "ONLINE", "Three against three, for rank and coins.");
    view.onlineButton = card.button;
    view.onlineButtonImage = card.image;
    view.onlineButtonOutline = card.outline;
    view.onlineIdle = Ui::Sprite("battle/dusk-idle");
    // The reverse of the practice card: here the selected sprite is the one on show, and the card
    // keeps its full size.
    view.onlineSelected = card.image.sprite = Ui::Sprite("battle/dusk");
    view.selectedOutline = card.outline.sprite = Ui::Sprite("battle/selected");
    // The selected outline takes its margins from the view's Glow, while the practice outline
    // keeps to the card's edges.
    card.outline.GetRectangle().SetPlace(Place::Fill(BattleView::Glow));

    Object& actions = AddActions(side);
    const Place action = Place::Sized(338, 116);
    view.fuelButton = AddButton(actions, "FuelButton", action, "").button;
    AddPicture(view.fuelButton->Owner(), "Icon", Place::At(Anchor::Left, {22, 2}, {52, 52}), "icons/icon-gas");
    // Starts 88 from the left, clear of the icon, which ends at 22 + 52 = 74. The button has no
    // text, so the two fill it.
    view.fuelTankView = AddFuelTank(view.fuelButton->Owner(), "Tank", Place::Fill({88, 36, 26, 40}));
    view.startButton = AddButton(actions, "StartButton", action, "PLAY ONLINE", ButtonColor::Yellow).button;
}

// Called for both the waiting and the error panel, which therefore cover each other exactly. The
// view is given both objects to choose between.
Object& AddSearchPanel(Object& root, std::string name, std::string title) {
    Object& panel = AddPanel(root, std::move(name), Place::Sized(960, 640));
    AddLabel(panel, "Title", Place::Top(90, 36), std::move(title), Theme::Title);
    return panel;
}

}  // namespace

void BuildBattleView(Object& root) {
    MakeScreen(root, "BattleView");
    auto& view = root.Add<BattleView>();
    AddBackdrop(root).Owner().Require<Ui::Image>().color = Theme::Night.WithAlpha(0.88f);
    view.cancelButton = AddIconButton(
        root, "BackButton", Place::At(Anchor::TopLeft, {Theme::Margin, -Theme::Margin}, {96, 96}), "kit/back");
    AddLabel(root, "Title", Place::Top(96, Theme::Margin), "CHOOSE YOUR BATTLE", Theme::Display.Sized(56));
    AddPractice(AddSide(root, "Practice", -400), view);
    AddOnline(AddSide(root, "Online", 400), view);
}

void BuildMatchmakingView(Object& root) {
    MakeScreen(root, "MatchmakingView");
    auto& view = root.Add<Views::Matchmaking::MatchmakingView>();
    view.canvasGroup = root.Add<Ui::Group>();
    // The whole screen starts out invisible, and stays so until the group's alpha is raised.
    view.canvasGroup->alpha = 0;
    AddBackdrop(root);
    const Place buttonRow = Place::Bottom(Theme::ButtonHeight, Theme::Margin);
    const Place button = Place::Sized(400, Theme::ButtonHeight);
    const Place middle = Place::At(Anchor::Center, {0, 10}, {280, 280});

    Object& waiting = AddSearchPanel(root, "Waiting", "SEARCHING FOR PILOTS");
    view.waitingView = waiting;
    AddPicture(waiting, "Scope", middle, "battle/scope", Theme::Ice);
    Ui::Image& sweep = AddPicture(waiting, "Sweep", middle, "kit/disc", Theme::Ice.WithAlpha(0.3f));
    // A wedge of 0.14 of the disc, about 50 degrees, which Spin turns over the scope. Both share
    // `middle`, so the wedge turns about the scope's centre.
    sweep.fillMethod = Ui::FillMethod::Radial;
    sweep.fillAmount = 0.14f;
    Spin(sweep.Owner(), 2);
    // Added after the sweep so that the digits stay on top of it.
    view.timerText = AddLabel(waiting, "Seconds", middle, "00s", Theme::Title.Sized(56).Shadowed());
    view.cancelButton =
        AddButton(AddRow(waiting, "Buttons", buttonRow).Owner(), "CancelButton", button, "CANCEL").button;

    Object& error = AddSearchPanel(root, "Error", "NO MATCH FOUND");
    view.errorView = error;
    AddPicture(error, "Icon", Place::At(Anchor::Center, {0, 80}, {130, 130}), "hud/warning", Theme::Coral);
    AddLabel(error, "Message", Place::At(Anchor::Center, {0, -60}, {840, 100}),
             "The search has ended without a match.\nNo fuel was used.", Theme::Body.Wrapped());
    Object& choices = AddRow(error, "Buttons", buttonRow).Owner();
    view.homeButton = AddButton(choices, "HomeButton", button, "BACK").button;
    view.tryAgainButton = AddButton(choices, "TryAgainButton", button, "TRY AGAIN", ButtonColor::Yellow).button;
}

}  // namespace Aerovant::Content
