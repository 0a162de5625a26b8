/*
 * Builds the score table: a panel with a half for either team, a respawn strip along its bottom
 * and a button that toggles the whole. AddScoreTable adds a ScoreTableController and hands it the
 * rows, headings and panel that the helpers return; the texts and icons about players start empty.
 * It reads view.hud for the button's parent, so that must be set before the call.
 */
#include "content/hud/hud_parts.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

// Three rows of 84 with two gaps of 10 take 272 units. With the header's 100 that is 372 of the
// table's 400, so a fourth row would not fit without a taller table.
constexpr int RowsPerTeam = 3;
constexpr float HeaderHeight = 100;
constexpr float RowHeight = 84;

/// Columns count from the right edge.
Place Cell(int column) {
    // Column 0 ends 6 units from the edge, and column 3 covers 246 to 326. That is why the
    // player's name in a row keeps an inset of 330 on the right. Headings and rows both use this
    // function and so stay in line.
    return Place::Right(80, 6 + 80 * column);
}

ScorePlayerInfo& AddScoreRow(Object& parent, Color color) {
    // A width of 0 is enough here, because the rows go into a column that stretches its children
    // to its own width.
    Object& root = AddPlate(parent, "Row", Place::Sized(0, RowHeight)).Owner();
    auto& row = root.Add<ScorePlayerInfo>();
    // Both highlights cover the full row and start hidden. They are added ahead of the icons and
    // labels that share their area.
    row.localPlayerHighlight = Hidden(AddPlate(root, "You", Place::Fill(), Theme::Ice.WithAlpha(0.25f))).Owner();
    row.killerHighlight = Hidden(AddPlate(root, "Killer", Place::Fill(), Theme::Coral.WithAlpha(0.35f))).Owner();

    row.rankIcon = AddFill(root, "Rank", Place::At(Anchor::Left, {14, 0}, {52, 52}), {});
    row.flag = AddFill(root, "Flag", Place::At(Anchor::Left, {76, 0}, {48, 36}), {});
    row.playerName = AddLabel(root, "Name", Place::Fill({138, 0, 330, 0}), "",
                              Theme::Heading.Sized(30).Aligned(Anchor::Left).Colored(color));
    row.objectivesText = AddLabel(root, "Objectives", Cell(3), "", Theme::Body);
    row.killsText = AddLabel(root, "Kills", Cell(2), "", Theme::Heading);
    row.deathsText = AddLabel(root, "Deaths", Cell(1), "", Theme::Body);
    row.livesText = AddLabel(root, "Lives", Cell(0), "", Theme::Body);
    // The hider gets the objectives cell of this row. The heading above that cell belongs to the
    // team and reaches the controller separately, through TeamPart.
    root.Add<ScoreColumnHider>().column = row.objectivesText->Owner();
    return row;
}

struct TeamPart {
    std::vector<Ref<ScorePlayerInfo>> rows;
    Ref<Object> objectivesHeading;
};

TeamPart AddTeam(Object& table, std::string name, const Place& place, std::string title, Color color) {
    Object& team = AddNode(table, std::move(name), place);
    Object& header = AddNode(team, "Header", Place::Top(HeaderHeight));
    AddLabel(header, "Title", Place::Left(340, 14), std::move(title),
             Spaced.Sized(30).Colored(color).Aligned(Anchor::Left));
    // Listed from right to left, as Cell counts. The order must match the cells in AddScoreRow
    // (lives 0, deaths 1, kills 2, objectives 3), and the objectives entry must stay last because
    // the loop keeps its final cell as the objectives heading.
    const std::pair<const char*, const char*> columns[] = {{"icons/icon-heart", "LIVES"},
                                                           {"icons/icon-death", "DEATHS"},
                                                           {"icons/icon-aim", "KILLS"},
                                                           {"hud/ship", "TARGETS"}};
    TeamPart part;
    for (int column = 0; const auto& [icon, caption] : columns) {
        // The caption serves both as the node's name and, below, as the visible text.
        Object& cell = AddNode(header, caption, Cell(column++));
        AddPicture(cell, "Icon", Place::At(Anchor::Top, {0, -26}, {34, 30}), icon, Theme::Mist);
        AddLabel(cell, "Caption", Place::Bottom(26, 12), caption, Theme::Caption.Sized(16));
        part.objectivesHeading = cell;  // the last, over the rows' objectives
    }

    Object& list = AddColumn(team, "Rows", Place::Fill({0, HeaderHeight, 0, 0}), 10).Owner();
    for (int i = 0; i < RowsPerTeam; ++i) part.rows.push_back(AddScoreRow(list, color));
    return part;
}

// The pieces are measured to meet without overlap. Inside its insets the strip is 1500 - 56 = 1444
// wide; from the right come the button (0 to 420), the seconds (450 to 540) and the caption (550
// to 780). That leaves 664, just where the death cause ends at 14 + 650.
RespawnView& AddRespawnPanel(Object& table) {
    Object& root = AddNode(table, "Respawn", Place::Bottom(84, 22).Inset({28, 0}));
    auto& panel = Hidden(root.Add<RespawnView>());
    panel.hardIcon = Ui::Sprite("icons/icon-hard");
    panel.softIcon = Ui::Sprite("icons/icon-soft");
    panel.deathCause = AddLabel(root, "DeathCause", Place::Left(650, 14), "", Theme::Body.Aligned(Anchor::Left));

    AddLabel(root, "Caption", Place::Right(230, 550), "RESPAWN IN", Spaced.Sized(26).Aligned(Anchor::Right));
    panel.timerText = AddLabel(root, "Seconds", Place::Right(90, 450), "", Theme::Title.Sized(56));

    // The button's own label stays empty, since the offer row below carries the caption, the
    // currency and the price.
    panel.instantRespawn = AddButton(root, "InstantRespawn", Place::Right(420), "", ButtonColor::Yellow).button;
    // CaptionContrast recolours just the button's own label, so these texts need a dark colour set
    // by hand. They would stay navy if the button turned slate.
    const Ui::TextStyle style = Theme::Heading.Sized(30).Colored(Theme::Navy);
    Object& offer = AddRow(panel.instantRespawn->Owner(), "Offer", Place::Fill({0, 0, 0, 4}), 10).Owner();
    AddFittedLabel(offer, "Caption", "RESPAWN NOW", style);
    panel.instantRespawnCurrency = AddFill(offer, "Currency", Place::Sized(40, 40), {});
    panel.instantRespawnPrice = AddFittedLabel(offer, "Price", "", style);
    return panel;
}

ToggleActiveButton& AddToggle(Object& parent, Object& target) {
    // The extra 88 units leave a slot in the corner wide enough for another button of 76 with a
    // gap of 12.
    const Place place = Place::At(Anchor::TopRight, {-Margin - 88, -Margin}, {76, 76});
    Object& button = AddTouchable(parent, "ScoresButton", place, "kit/plate", Glass).Owner();
    AddPicture(button, "Icon", Place::Fill(20), "hud/scores");
    BindKey(button, Key::Tab, "TAB");
    auto& toggle = button.Add<ToggleActiveButton>();
    toggle.targetObject = target;
    return toggle;
}

}  // namespace

void AddScoreTable(Object& parent, GameplayView& view) {
    Object& root = AddNode(parent, "ScoreTable");
    auto& scores = Hidden(root.Add<ScoreTableController>());
    // The button hangs under the HUD and not under this root, so it can still be pressed while the
    // table is hidden.
    scores.toggle = AddToggle(*view.hud, root);
    scores.overlay = AddFill(root, "Overlay", Place::Fill(), Theme::Night.WithAlpha(0.35f));
    view.scoreTableController = scores;

    // Unlike a menu's panel it lets fingers through: the player flies on while it is open.
    Object& table = AddPicture(root, "Table", Around(Anchor::Center, {0, 20}, {1500, 400}), "kit/panel").Owner();
    scores.table = table.Require<Ui::Rectangle>();
    // The insets of 14 on the inner sides add up to 28 between the teams, the same as at the outer
    // edges. Either half is 750 - 42 = 708 wide.
    const TeamPart allies =
        AddTeam(table, "Allies", Place{{0, 0}, {0.5f, 1}}.Inset({28, 0, 14, 0}), "YOUR TEAM", Theme::Ice);
    const TeamPart enemies =
        AddTeam(table, "Enemies", Place{{0.5f, 0}, {1, 1}}.Inset({14, 0, 28, 0}), "ENEMY TEAM", Theme::Coral);
    scores.allyPlayersInfo = allies.rows;
    scores.allyObjectivesHeading = allies.objectivesHeading;
    scores.enemyPlayersInfo = enemies.rows;
    scores.enemyObjectivesHeading = enemies.objectivesHeading;
    view.respawnView = AddRespawnPanel(table);
}

}  // namespace Aerovant::Content::HudKit
