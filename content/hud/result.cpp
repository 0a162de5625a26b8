/*
 * Builds the match-end screen and the rank-up popup as node trees. The code lays out the nodes and
 * stores references to them in MatchEndView and GameplayView, while names, icons and amounts that
 * depend on the match start empty. AddResult has to run before AddRankUp: it sets view.endView,
 * and AddRankUp writes its rank icons and names through that reference.
 */
#include "content/hud/hud_parts.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

// The victory and defeat headers both take this place, 385 units above the centre, so just one of
// them can sensibly be shown at a time.
Object& AddHeader(Object& parent, std::string name, std::string title, Color color) {
    Object& header = AddRibbon(parent, std::move(name), Around(Anchor::Center, {0, 385}, {1500, 160}), Glass).Owner();
    AddRibbon(header, "TopRule", Place::Top(4), color);
    AddRibbon(header, "BottomRule", Place::Bottom(4), color);
    // Sized and Colored give a style of this header's own, so the wider letter spacing set next
    // does not reach Theme::Display.
    Ui::TextStyle style = Theme::Display.Sized(112).Colored(color);
    style.letterSpacing = 0.16f;
    AddLabel(header, "Title", Place::Fill(), std::move(title), style);
    return header;
}

// The gap runs from the parent's right edge to the plate's right edge. Diamonds at 28 reach in to
// 28 + 240 = 268, so coins at 288 leave 20 units between the two plates.
Ui::Text& AddReward(Object& parent, std::string name, float gap, std::string_view icon, Color color) {
    Object& reward = AddPlate(parent, std::move(name), Place::At(Anchor::Right, {-gap, 0}, {240, 84})).Owner();
    AddPicture(reward, "Icon", Place::At(Anchor::Left, {20, 0}, {48, 48}), icon);
    return AddLabel(reward, "Amount", Place::Fill({80, 0, 16, 0}), "", Theme::Heading.Colored(color));
}

struct RankBadge {
    Ui::Image& icon;
    Ui::Text& text;
};

// The icon sits 30 above the centre to clear the name. In a badge 280 tall, an icon of 200 begins
// 140 + 30 - 100 = 70 above the bottom, and the name takes the lowest 50.
RankBadge AddRankBadge(Object& parent, std::string name, float x, float size, Color color) {
    Object& badge = AddNode(parent, std::move(name), Around(Anchor::Center, {x, 0}, {300, 280}));
    return {AddFill(badge, "Icon", Around(Anchor::Center, {0, 30}, Vec2(size)), {}),
            AddLabel(badge, "Name", Place::Bottom(50), "", Theme::Heading.Colored(color))};
}

}  // namespace

void AddResult(Object& parent, GameplayView& view) {
    Object& root = AddFill(parent, "Result", Place::Fill(), Theme::Night.WithAlpha(0.5f)).Owner();
    auto& result = Hidden(root.Add<MatchEndView>());
    view.endView = result;
    result.victoryHeader = AddHeader(root, "Victory", "VICTORY", Theme::Yellow);
    result.defeatHeader = AddHeader(root, "Defeat", "DEFEAT", Theme::Coral);

    Object& gains = AddPanel(root, "Gains", Around(Anchor::Center, {0, 206}, {1500, 140}));
    result.rankIcon = AddFill(gains, "RankIcon", Place::At(Anchor::Left, {36, 0}, {88, 88}), {});
    // The insets leave room for the neighbours: the rank icon ends at 36 + 88 = 124 from the left,
    // and the coin plate reaches 288 + 240 = 528 in from the right.
    Object& progress = AddNode(gains, "Progress", Place::Fill({148, 26, 580, 30}));
    result.rankText = AddLabel(progress, "Rank", Place::Top(48), "", Theme::Heading.Aligned(Anchor::Left));
    // Shares the 48-unit strip of the rank label. The label is aligned left and this row right,
    // which keeps them apart while both are short.
    Object& experience = AddRow(progress, "Experience", Place::Top(48), 10, Anchor::Right).Owner();
    result.xpRewardText = AddFittedLabel(experience, "Amount", "", Theme::Heading.Colored(Theme::Mint));
    AddFittedLabel(experience, "Unit", "XP", Theme::Heading.Colored(Theme::Mist));
    result.xpProgressBar = AddBar(progress, "Gauge", Place::Bottom(20), Theme::Mint);
    result.softRewardText = AddReward(gains, "Coins", 288, "icons/icon-soft", Theme::Gold);
    result.hardRewardText = AddReward(gains, "Diamonds", 28, "icons/icon-hard", Theme::Ice);

    const Place button = Around(Anchor::Center, {0, -375}, {460, Theme::ButtonHeight});
    result.continueButton = AddButton(root, "ContinueButton", button, "CONTINUE", ButtonColor::Yellow).button;
}

void AddRankUp(Object& parent, GameplayView& view) {
    Object& root = AddNode(parent, "RankUp");
    root.SetActive(false);
    view.rankUpView = root;
    AddBackdrop(root);

    Object& panel = AddPanel(root, "Panel", Place::Sized(900, 660));
    AddLabel(panel, "Title", Place::Top(110, 36), "PROMOTED", Theme::Display.Sized(72).Colored(Theme::Yellow));
    Object& ranks = AddNode(panel, "Ranks", Around(Anchor::Center, {0, 20}, {800, 280}));
    const RankBadge before = AddRankBadge(ranks, "OldRank", -220, 130, Theme::Mist);
    const RankBadge after = AddRankBadge(ranks, "NewRank", 220, 200, Theme::Snow);
    // Raised by 30 like the badge icons, so it is level with them. The badges end 70 units either
    // side of the centre, which leaves 140 for its 64.
    AddPicture(ranks, "Arrow", Around(Anchor::Center, {0, 30}, {64, 64}), "hud/arrow", Theme::Yellow);
    view.endView->animOldRankIcon = before.icon;
    view.endView->animOldRankText = before.text;
    view.endView->animNewRankIcon = after.icon;
    view.endView->animNewRankText = after.text;

    const Place button = Place::At(Anchor::Bottom, {0, Theme::Margin}, {400, Theme::ButtonHeight});
    view.rankUpCloseButton = AddButton(panel, "CloseButton", button, "OK", ButtonColor::Yellow).button;
}

}  // namespace Aerovant::Content::HudKit
