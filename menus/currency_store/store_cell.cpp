#include "menus/currency_store/store_cell.h"

#include "app/data/definitions/purchase_info.h"
#include "app/data/utils/format_utils.h"
#include "services/iap/iap.h"

namespace Aerovant::Views::inline Store {

void CurrencyStoreCell::Setup(std::string id, std::string_view currencyType, Ui::Sprite sprite, int64_t amount,
                              std::string_view tagText) {
    productId = std::move(id);
    const bool isHard = currencyType == Metagame::CurrencyType::Hard;
    bgGradient->color = isHard ? hardGradientColor : softGradientColor;
    bgGlow->color = isHard ? hardGlowColor : softGlowColor;
    image->sprite = sprite;
    image->Owner().SetActive(static_cast<bool>(sprite));  // rather than a bare plate
    icon->sprite = isHard ? hardIcon : softIcon;
    amountText->SetValue(Utils::FormatUtils::FormatInteger(amount));
    amountText->color = isHard ? hardTextColor : softTextColor;
    priceText->SetPlainValue(Orlo::Modules::Iap::GetItemPrice(productId).value_or(""));
    tagOuter->SetValue(tagText);
    tagInner->SetValue(tagText);
    tagOuter->Owner().SetActive(!tagText.empty());
}

void CurrencyStoreCell::ShowPurchaseFeedback(bool success) {
    _feedback.Complete();
    Ui::Group& panel = success ? *successFeedback : *errorFeedback;
    panel.alpha = 0;
    panel.Owner().SetActive(true);
    _feedback = Tween::Sequence(panel)
                    .Append(panel.FadeTo(1, 0.5f))
                    .AppendInterval(2)
                    .Append(panel.FadeTo(0, 0.5f))
                    .AppendCallback([&panel] { panel.Owner().SetActive(false); });
    for (const Ref<Object>& object : success ? successObjectsToScale : errorObjectsToScale) {
        Tween::Sequence(*object)
            .Append(Tween::Scale(*object, Vec3(1.1f), 0.5f))
            .Append(Tween::Scale(*object, Vec3(1), 0.2f));
    }
}

void StoreCellGroup::Setup(const std::string& headerText, std::span<StoreCell* const> cells) const {
    header->SetValue(headerText);
    Owner().SetName(headerText);
    if (cells.empty()) return;

    const Vec2 cellSize = cells.front()->GetRectangle().Size();
    const int columns = 1 + (rows > 0 ? (static_cast<int>(cells.size()) - 1) / rows : 0);
    GetRectangle().sizeDelta.x = (cellSize.x + cellSpacing.x) * static_cast<float>(columns) - cellSpacing.x;
    itemsContainer->columns = columns;
    itemsContainer->cellSize = cellSize;
    itemsContainer->spacing = cellSpacing;
    for (const StoreCell* const cell : cells) cell->Owner().SetParent(&itemsContainer->Owner());
}

}  // namespace Aerovant::Views::inline Store
