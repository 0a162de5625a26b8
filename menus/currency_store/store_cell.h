#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Store {

/// One product on sale.
class StoreCell : public Ui::Widget {
public:
    void PurchaseClick() const { OnPurchaseClick(productId); }
    virtual void ShowPurchaseFeedback(bool success) = 0;

    Event<std::string> OnPurchaseClick;

protected:
    std::string productId;
};

/// A pack of diamonds or coins, at the price that the device's store asks.
class CurrencyStoreCell final : public StoreCell {
public:
    /// An empty `tagText` shows no badge, and an empty `sprite` no picture.
    void Setup(std::string id, std::string_view currencyType, Ui::Sprite sprite, int64_t amount,
               std::string_view tagText);
    void ShowPurchaseFeedback(bool success) override;

    Ref<Ui::Image> bgGradient;
    Ref<Ui::Image> bgGlow;
    Ref<Ui::Image> image;
    Ref<Ui::Image> icon;
    Ref<Ui::Text> amountText;
    Ref<Ui::Text> priceText;
    Ref<Ui::Text> tagOuter;  ///< gives the badge its width
    Ref<Ui::Text> tagInner;
    Ref<Ui::Group> successFeedback;
    std::vector<Ref<Object>> successObjectsToScale;
    Ref<Ui::Group> errorFeedback;
    std::vector<Ref<Object>> errorObjectsToScale;
    Color hardGradientColor;
    Color softGradientColor;
    Color hardGlowColor;
    Color softGlowColor;
    Color hardTextColor;
    Color softTextColor;
    Ui::Sprite hardIcon;
    Ui::Sprite softIcon;

private:
    Tween _feedback;
};

/// A heading over a grid of cells, as wide as they need.
class StoreCellGroup : public Ui::Widget {
public:
    void Setup(const std::string& headerText, std::span<StoreCell* const> cells) const;

    Ref<Ui::Text> header;
    Ref<Ui::GridLayout> itemsContainer;
    int rows = 1;
    Vec2 cellSpacing;
};

}  // namespace Aerovant::Views::inline Store
