/*
 * Builds the rank ladder: an overview with a row of badges and a progress bar, and under it a
 * sideways list of rank cards. BuildRanksView creates the containers and gives the view two
 * templates, BuildRankItem for the badges and BuildRankCard for the cards. A card is built with
 * its three footers, rewards, completed and experience, in one and the same place. Each helper
 * stores its footer's root in the card, so that the card can choose which one to show.
 */
#include "content/screens/rank_ladder.h"

#include "content/kit/inputs.h"
#include "content/screens/top_bar.h"
#include "menus/ranks/ranks_view.h"

namespace Aerovant::Content {
namespace {

constexpr float OverviewHeight = 210;
constexpr float RankCardHeight = 620;

/// Returns the bar, whose right anchor is the fill.
Ui::Rectangle& AddProgress(Object& parent, const Place& place) {
    return AddBar(parent, "Progress", place, Theme::Mint).GetRectangle();
}

void BuildRankItem(Object& root) {
    root.SetName("RankItem");
    // Items share the row's width equally. The row has no gaps and the same side margins as the
    // bar below it, so with five ranks the badge centres stand at 10, 30, 50, 70 and 90 percent of
    // the bar.
    root.Add<Ui::Rectangle>(Place::Flexible(1, {0, 124}));
    auto& item = root.Add<Views::RankItem>();
    // The glow is larger than the item and spills over it by (200 - 124) / 2 = 38 at the top and
    // bottom.
    item.glow = AddPicture(root, "Glow", Place::Sized(200, 200), "cards/glow", Theme::Ice.WithAlpha(0.8f)).Owner();
    item.icon = AddFill(root, "Badge", Place::Fill(), {});
}

void AddRewards(Views::RankCard& card, const Place& footer) {
    Object& area = AddPlate(card.Owner(), "Rewards", footer, Theme::Night.WithAlpha(0.6f)).Owner();
    card.rewardsArea = area;
    AddLabel(area, "Caption", Place::Top(34, 16), "REWARD", Theme::Caption.Sized(24));
    Object& row = AddRow(area, "Reward", Place::Bottom(56, 20), 14).Owner();
    AddPicture(row, "Icon", Place::Sized(48, 48), "icons/icon-hard");
    card.hardReward = AddLabel(row, "Amount", Place::Sized(0, 56), "", Theme::Heading.Colored(Theme::Ice));
    card.hardReward->fitsWidth = true;
}

void AddCompleted(Views::RankCard& card, const Place& footer) {
    Object& area = AddNode(card.Owner(), "Completed", footer);
    card.completed = area;
    Object& disc =
        AddPicture(area, "Disc", Place::At(Anchor::Top, {0, -12}, {64, 64}), "kit/disc", Theme::Mint).Owner();
    AddPicture(disc, "Check", Place::Sized(38, 38), "kit/check", Theme::Navy);
    AddLabel(area, "Caption", Place::Bottom(34, 14), "COMPLETED", Theme::Caption.Sized(24).Colored(Theme::Mint));
}

void AddExperience(Views::RankCard& card, const Place& footer) {
    Object& area = AddNode(card.Owner(), "Experience", footer);
    card.progressArea = area;
    AddLabel(area, "Caption", Place::Top(34, 16), "EXPERIENCE", Theme::Caption.Sized(24).Colored(Theme::Snow));
    // In the footer of 136 the caption ends at 50, the bar takes 60 to 78 and the numbers 88 to
    // 124, so little room is left to enlarge any of them.
    card.progressBar = AddProgress(area, Place::Top(18, 60));
    const Ui::TextStyle number = Theme::Heading.Sized(26);
    Object& numbers = AddRow(area, "Numbers", Place::Bottom(36, 12), 8).Owner();
    card.currentXp = AddLabel(numbers, "Gained", Place::Flexible(1, {0, 36}), "", number.Aligned(Anchor::Left));
    card.nextXp = AddLabel(numbers, "Needed", Place::Flexible(1, {0, 36}), "",
                           number.Aligned(Anchor::Right).Colored(Theme::Mist));
}

void BuildRankCard(Object& root) {
    // The card starts at its short width. Its parts are anchored to edges or the centre line, so
    // they follow when the width changes.
    root.Add<Ui::Rectangle>(Place::Left(Views::RankCard::ShortSize));
    auto& card = root.Add<Views::RankCard>();
    card.idleBg = Ui::Sprite("cards/idle");
    card.activeBg = Ui::Sprite("cards/selected");
    // The idle sprite must be set before this line, which uses it as the first background.
    card.bgImage = root.Add<Ui::Image>(card.idleBg);
    card.border = AddPicture(root, "Border", Place::Fill(), "kit/outline", Theme::Steel.WithAlpha(0.5f)).Owner();

    // Only the badge fades on a locked card, so that its name and its reward stay readable.
    Object& badge = AddNode(root, "Emblem", Place::At(Anchor::Top, {0, -60}, {250, 280}));
    card.canvasGroup = badge.Add<Ui::Group>();
    card.glow = AddPicture(badge, "Glow", Place::Sized(284, 284), "cards/glow", Theme::Ice).Owner();
    card.rankIcon = AddFill(badge, "Badge", Place::Fill(), {});
    card.lockIcon =
        AddPicture(root, "Lock", Place::At(Anchor::TopRight, {-28, -28}, {48, 48}), "icons/icon-lock", Theme::Mist)
            .Owner();
    // The emblem ends at 60 + 280 = 340 and the name takes 362 to 422. The footers begin at 620 -
    // 136 = 484 less the gap, so a gap of up to 62 keeps them clear of the name.
    card.rankName = AddLabel(root, "Name", Place::Top(60, 362).Inset({20, 0}), "", Theme::Title.Sized(42));

    const Place footer = Place::Bottom(136, Theme::Gap).Inset({Theme::Gap, 0});
    AddRewards(card, footer);
    AddCompleted(card, footer);
    AddExperience(card, footer);
}

}  // namespace

void BuildRanksView(Object& root) {
    MakeScreen(root, "RanksView");
    auto& view = root.Add<Views::RanksView>();
    // The band spans the full width and is centred vertically. Its height is 210 + 40 + 620 = 870;
    // with the overview at its top and the cards at its bottom, the 40 becomes the space between
    // them.
    const Place band{Anchor::Left, Anchor::Right, Anchor::Center, {}, {0, OverviewHeight + 40 + RankCardHeight}};
    Object& ladder = AddNode(AddPage(root), "Ladder", band);

    Object& overview = AddPanel(ladder, "Overview", Place::Top(OverviewHeight).Inset({Theme::Margin, 0}));
    view.ranksList = AddRow(overview, "Badges", Place::Top(124, 22).Inset({Theme::Margin, 0}), 0).Owner();
    view.rankItemPrefab = BuildRankItem;
    // The badges take 22 to 146 from the top, and the bar starts at 210 - 28 - 18 = 164.
    view.progressBar = AddProgress(overview, Place::Bottom(18, 28).Inset({Theme::Margin, 0}));

    view.scroller = AddRecyclingList(ladder, "Cards", Place::Bottom(RankCardHeight), Ui::ScrollArea::Horizontal);
    view.scroller->padding = {Theme::Margin, 0};
    view.rankCardPrefab = BuildRankCard;
    view.topBar = AddTopBar(root);
}

}  // namespace Aerovant::Content
