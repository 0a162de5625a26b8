#pragma once

#include "app/data/definitions/purchasable_data.h"
#include "app/top_bar/top_bar.h"
#include "engine/ui/recycling_list.h"
#include "menus/currency_store/store_cell.h"

namespace Aerovant::Views::inline Store {

/// The packs of diamonds and then those of coins, each from the dearest down.
class StoreView : public TopBarView, public Ui::IListDataSource {
public:
    struct Pack {
        std::string ProductId;
        Metagame::Item Item;
    };

    /// Only the first call builds the packs.
    void Setup(const Metagame::PurchasableItems& items);
    void ShowPurchaseFeedback(const std::string& productId, bool success) const;
    void SetInputBlockerVisible(bool visible) const { inputBlocker->SetActive(visible); }
    void OnPurchaseClick(const std::string& productId) const { OnPurchase(productId); }

    int GetNumberOfCells(Ui::RecyclingList&) override { return static_cast<int>(_groups.size()); }
    float GetCellViewSize(Ui::RecyclingList&, int dataIndex) override;
    Object& GetCellView(Ui::RecyclingList&, int dataIndex, int) override { return _groups.at(dataIndex)->Owner(); }

    Event<std::string> OnPurchase;

    Ref<Object> inputBlocker;
    Ref<Ui::RecyclingList> scroller;
    Template cellGroup;
    Ref<Ui::Text> loadingProductsLabel;
    Template currencyCell;
    /// From the dearest pack down. Further packs take the last picture again; with none, a pack shows no picture.
    std::vector<Ui::Sprite> hardPackImages;
    std::vector<Ui::Sprite> softPackImages;

private:
    StoreCell& AddCell(const Pack& pack, std::span<const Ui::Sprite> images, size_t position);
    void AddGroup(const std::string& headerText, std::span<StoreCell* const> cells);

    std::vector<Ref<StoreCellGroup>> _groups;
    std::map<std::string, Ref<StoreCell>> _cells;
    bool _isSet = false;
};

}  // namespace Aerovant::Views::inline Store
