#include "menus/currency_store/store_view.h"

namespace Aerovant::Views::inline Store {
namespace {

std::vector<StoreView::Pack> DearestFirst(const Metagame::PurchasableItems& items) {
    std::vector<StoreView::Pack> packs;
    for (const auto& [productId, granted] : items.Iaps) {
        if (!granted.empty() && granted.front().Selector == Metagame::Selector::CURRENCY) {
            packs.push_back({productId, granted.front()});
        }
    }
    std::ranges::stable_sort(packs, std::greater(), [](const StoreView::Pack& pack) { return pack.Item.UsdPrice; });
    return packs;
}

std::string_view TagFor(int64_t usdPrice) {
    return usdPrice == 100 ? "BEST VALUE" : usdPrice == 10 ? "MOST POPULAR" : "";
}

}  // namespace

void StoreView::Setup(const Metagame::PurchasableItems& items) {
    if (std::exchange(_isSet, true)) return;
    loadingProductsLabel->Owner().SetActive(false);
    scroller->SetDataSource(this);

    std::vector<StoreCell*> hardCells, softCells;
    for (const Pack& pack : DearestFirst(items)) {
        const bool isHard = pack.Item.Currency.Type == Metagame::CurrencyType::Hard;
        std::vector<StoreCell*>& cells = isHard ? hardCells : softCells;
        cells.push_back(&AddCell(pack, isHard ? hardPackImages : softPackImages, cells.size()));
    }
    AddGroup("DIAMONDS", hardCells);
    AddGroup("COINS", softCells);
    scroller->ReloadData();
}

void StoreView::ShowPurchaseFeedback(const std::string& productId, bool success) const {
    const auto cell = _cells.find(productId);
    if (cell != _cells.end() && cell->second) cell->second->ShowPurchaseFeedback(success);
}

float StoreView::GetCellViewSize(Ui::RecyclingList&, int dataIndex) {
    return _groups.at(dataIndex)->GetRectangle().Size().x;
}

StoreCell& StoreView::AddCell(const Pack& pack, std::span<const Ui::Sprite> images, size_t position) {
    auto& cell = scroller->Owner().Instantiate(currencyCell).Require<CurrencyStoreCell>();
    cell.Owner().SetName(pack.ProductId);
    const Ui::Sprite picture = images.empty() ? Ui::Sprite() : images[std::min(position, images.size() - 1)];
    cell.Setup(pack.ProductId, pack.Item.Currency.Type, picture, pack.Item.Quantity, TagFor(pack.Item.UsdPrice));
    cell.OnPurchaseClick.Add(this, &StoreView::OnPurchaseClick);
    _cells[pack.ProductId] = cell;
    return cell;
}

void StoreView::AddGroup(const std::string& headerText, std::span<StoreCell* const> cells) {
    auto& group = scroller->Owner().Instantiate(cellGroup).Require<StoreCellGroup>();
    group.Setup(headerText, cells);
    group.Owner().SetActive(false);  // until the list scrolls it into view
    _groups.emplace_back(group);
}

}  // namespace Aerovant::Views::inline Store
