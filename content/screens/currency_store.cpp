/*
 * Builds the object tree of the currency store and hands its parts to a StoreView. BuildStoreView
 * lays out the page, the sideways list, the top bar and the input blocker, and stores
 * BuildCellGroup and BuildCurrencyCell in the view as templates. A group is a header over a grid;
 * a cell is one pack with its price, two feedback panels and a tag. The builders settle places,
 * styles and references, and leave the changing texts empty.
 */
#include "content/screens/currency_store.h"

#include "content/kit/inputs.h"
#include "content/kit/motion.h"
#include "content/screens/top_bar.h"
#include "menus/currency_store/store_view.h"

namespace Aerovant::Content {
namespace {

// Two groups of three columns fill the narrowest screen.
const Vec2 CellSize{280, 384};
// Six packs in two rows make three columns, so such a group is 3 * 280 + 2 * 20 = 880 wide.
const Vec2 CellSpacing{20, 24};
constexpr float GroupGap = 64;
constexpr float HeaderHeight = 88;
constexpr int PicturesPerCurrency = 6;

// Builds one result panel over the whole cell, hidden at first. The disc and the label are written
// to objectsToScale, replacing what it held; the outline stays out of that list.
Ui::Group& AddFeedback(Object& cell, std::string name, std::string caption, std::string_view icon, Color color,
                       std::vector<Ref<Object>>& objectsToScale) {
    Object& panel = AddPlate(cell, std::move(name), Place::Fill(), Theme::Navy).Owner();
    panel.SetActive(false);
    AddPicture(panel, "Outline", Place::Fill(), "kit/outline", color);
    Object& disc = AddPicture(panel, "Disc", Place::At(Anchor::Center, {0, 36}, {128, 128}), "kit/disc", color).Owner();
    AddPicture(disc, "Icon", Place::Sized(72, 72), icon, Theme::Navy);
    const Ui::Text& label = AddLabel(panel, "Label", Place::At(Anchor::Center, {0, -72}, {232, 48}), std::move(caption),
                                     Theme::Heading.Sized(32).Colored(color));
    objectsToScale = {disc, label.Owner()};
    return panel.Add<Ui::Group>();
}

// Two nested labels form the tag. The outer one fits its width to its text and the badge follows
// it, 18 wider on each side, so a text 100 wide gets a badge of 136. Both labels need the same
// text, or the badge will not fit the inner one.
void AddTag(Views::CurrencyStoreCell& cell) {
    const Ui::TextStyle style = Theme::Heading.Sized(22).Colored(Theme::Navy);
    cell.tagOuter = AddLabel(cell.Owner(), "Tag", Place::At(Anchor::Top, {0, 12}, {0, 36}), "", style);
    cell.tagOuter->fitsWidth = true;
    Object& badge = AddPlate(cell.tagOuter->Owner(), "Badge", Place::Fill({-18, 0}), Theme::Yellow).Owner();
    cell.tagInner = AddLabel(badge, "Label", Place::Fill(), "", style);
}

void BuildCurrencyCell(Object& root) {
    root.Add<Ui::Rectangle>(Place::Sized(CellSize.x, CellSize.y));
    root.Add<Ui::Image>(Ui::Sprite("cards/idle"));
    auto& cell = root.Add<Views::CurrencyStoreCell>();
    root.Add<Ui::Button>().OnClick.Add(&cell, &Views::StoreCell::PurchaseClick);

    // The cell carries the look of both currencies. Nothing here picks one, and the icon set below
    // is only a start.
    cell.hardGradientColor = Theme::Ice.WithAlpha(0.22f);
    cell.softGradientColor = Color::Hex(0xFF9A3D, 0.22f);
    cell.hardGlowColor = Theme::Ice.WithAlpha(0.5f);
    cell.softGlowColor = Theme::Gold.WithAlpha(0.45f);
    cell.hardTextColor = Theme::Ice;
    cell.softTextColor = Theme::Gold;
    cell.hardIcon = Ui::Sprite("icons/icon-hard");
    cell.softIcon = Ui::Sprite("icons/icon-soft");

    cell.bgGradient = AddPlate(root, "Gradient", Place::Fill(2));
    cell.bgGradient->bottomColor = Theme::Slate.WithAlpha(0);
    cell.bgGlow = AddPicture(root, "Glow", Place::At(Anchor::Top, {0, 0}, {264, 264}), "cards/glow");
    cell.image = AddFill(root, "Picture", Place::At(Anchor::Top, {0, -34}, {240, 190}), {});

    // Counted from the bottom, the price takes 18 to 90 and the amount 98 to 154, while the
    // picture above ends at 384 - 34 - 190 = 160.
    Object& amount = AddRow(root, "Amount", Place::Bottom(56, 98), 10).Owner();
    cell.icon = AddPicture(amount, "Icon", Place::Sized(42, 42), "icons/icon-hard");
    cell.amountText = AddLabel(amount, "Value", Place::Sized(0, 56), "", Theme::Heading.Sized(40));
    cell.amountText->fitsWidth = true;

    Object& price = AddPicture(root, "Price", Place::Bottom(72, 18).Inset({18, 0}), "kit/button-green").Owner();
    cell.priceText = AddLabel(price, "Label", Place::Fill({12, 2, 12, 7}), "", Theme::Heading.Colored(Theme::Navy));

    cell.successFeedback =
        AddFeedback(root, "Success", "PURCHASED", "kit/check", Theme::Mint, cell.successObjectsToScale);
    cell.errorFeedback = AddFeedback(root, "Failure", "FAILED", "kit/close", Theme::Coral, cell.errorObjectsToScale);
    AddTag(cell);
}

void BuildCellGroup(Object& root) {
    root.Add<Ui::Rectangle>(Place::Left(CellSize.x));
    auto& group = root.Add<Views::StoreCellGroup>();
    group.rows = 2;
    group.cellSpacing = CellSpacing;
    group.header = AddLabel(root, "Header", Place::Top(56), "", Theme::Title.Sized(40).Aligned(Anchor::Left));
    AddFill(root, "Rule", Place::Top(2, 60), Theme::Steel);
    group.itemsContainer =
        AddNode(root, "Cells", Place::Top(0, HeaderHeight)).Add<Ui::GridLayout>(CellSize, CellSpacing);
}

std::vector<Ui::Sprite> PackPictures(std::string_view currency) {
    std::vector<Ui::Sprite> pictures;
    // Counts down, so index 0 holds the highest number: diamonds-6 comes first and diamonds-1
    // last.
    for (int size = PicturesPerCurrency; size > 0; --size) {
        pictures.emplace_back(fmt::format("packs/{}-{}", currency, size));
    }
    return pictures;
}

}  // namespace

void BuildStoreView(Object& root) {
    MakeScreen(root, "StoreView");
    auto& view = root.Add<Views::StoreView>();
    Object& page = AddPage(root);
    view.loadingProductsLabel =
        AddLabel(page, "Loading", Place::Sized(900, 80), "Loading products...", Theme::Heading.Colored(Theme::Mist));

    // The height is 88 + 2 * 384 + 24 = 880, just enough for a header and two rows, so it has to
    // change together with the rows of a group.
    const Place shelves = Place::Sized(Ui::Canvas::ReferenceSize.x, HeaderHeight + 2 * CellSize.y + CellSpacing.y);
    view.scroller = AddRecyclingList(page, "Packs", shelves, Ui::ScrollArea::Horizontal);
    view.scroller->spacing = GroupGap;
    view.scroller->padding = {Theme::Margin, 0};
    view.cellGroup = BuildCellGroup;
    view.currencyCell = BuildCurrencyCell;
    view.hardPackImages = PackPictures("diamonds");
    view.softPackImages = PackPictures("coins");
    view.topBar = AddTopBar(root);

    // The spinner is a child of the blocker, so the two are shown and hidden together.
    view.inputBlocker = AddBackdrop(root).Owner();
    Spin(AddPicture(*view.inputBlocker, "Spinner", Place::Sized(120, 120), "kit/spinner", Theme::Ice).Owner(), 1);
}

}  // namespace Aerovant::Content
