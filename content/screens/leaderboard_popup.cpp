/*
 * Builds the leaderboard popup: a header line and, under it, a scrolling list that the view fills
 * from a row template. AddColumns lays out both the header and the rows, so their columns keep the
 * same widths and order. BuildRankingRow binds the columns to a member view, while the header's
 * texts are set once here.
 */
#include "content/screens/leaderboard_popup.h"

#include "content/kit/inputs.h"
#include "menus/ranking/ranking_view.h"
#include "metagame/ranking/ranking_member_view.h"

namespace Aerovant::Content {
namespace {

constexpr float RowHeight = 84;
constexpr float PositionWidth = 150;
constexpr float ScoreWidth = 220;

/// The columns of a row, and of the header above the rows.
struct Columns {
    Ui::Text& position;
    Ui::Text& name;
    Ui::Text& score;
};

Columns AddColumns(Object& row, float height, const Ui::TextStyle& style) {
    Object& line = AddRow(row, "Columns", Place::Fill({28, 0}), Theme::Gap).Owner();
    // Braces evaluate their items from left to right, so the labels join the row as position, name
    // and score. The same order has to match the fields of Columns.
    return {AddLabel(line, "Position", Place::Sized(PositionWidth, height), "", style.Aligned(Anchor::Left)),
            AddLabel(line, "Name", Place::Flexible(1, {0, height}), "", style.Aligned(Anchor::Left)),
            AddLabel(line, "Score", Place::Sized(ScoreWidth, height), "", style.Aligned(Anchor::Right))};
}

void BuildRankingRow(Object& root) {
    root.SetName("Member");
    root.Add<Ui::Rectangle>(Place::Sized(0, RowHeight));
    root.Add<Ui::Image>(Ui::Sprite("kit/plate"), Theme::Slate);
    auto& member = root.Add<Metagame::RankingMemberView>();
    const Columns columns = AddColumns(root, RowHeight, Theme::Heading.Sized(32));
    member.positionText = columns.position;
    // All columns get one style from AddColumns, so single colours are set afterwards.
    member.positionText->color = Theme::Ice;
    member.nameText = columns.name;
    member.scoreText = columns.score;
    member.scoreText->color = Theme::Gold;
}

}  // namespace

void BuildRankingView(Object& root) {
    const Popup popup = MakePopup(root, "RankingView", "TODAY'S BEST", 1100);
    auto& view = root.Add<Views::RankingView>();
    view.canvasGroup = popup.group;
    view.backdrop = popup.backdrop;
    view.closeButton = popup.closeButton;

    Object& header = AddNode(popup.body, "Header", Place::Sized(0, 40));
    const Columns titles = AddColumns(header, 40, Theme::Caption);
    titles.position.SetValue("POSITION");
    titles.name.SetValue("PILOT");
    titles.score.SetValue("SCORE");

    // Shows five rows and the four gaps between them: 5 * 84 + 4 * 12 = 468. The 12 is the spacing
    // of the layout below.
    Ui::ScrollArea& list =
        AddScrollArea(popup.body, "Members", Place::Sized(0, 5 * RowHeight + 4 * 12), Ui::ScrollArea::Vertical);
    auto& rows = list.content->Owner().Add<Ui::LineLayout>(Ui::LineLayout::Column, 12);
    // Rows are placed with width 0 and need the stretch to be seen. Fitting the content lets the
    // list scroll: ten members take 10 * 84 + 9 * 12 = 948.
    rows.stretchesChildren = rows.fitsContent = true;
    view.layout = list.content->Owner();
    view.rankingMemberPrefab = BuildRankingRow;
}

}  // namespace Aerovant::Content
