#include "menus/cards/aircraft_item.h"

namespace Aerovant::Views::inline Cards {

void AircraftItem::Setup(std::string id, std::string_view itemName, int32_t power, int32_t tier, Ui::Sprite sprite,
                         bool isLocked, bool isSelected, bool isOwned) {
    SetupCommon(std::move(id), itemName, sprite);
    SetBackgrounds(isLocked, isSelected, isOwned);
    tierLabel->SetValue(fmt::format("Tier {0}", tier));
    powerLabel->SetValue(fmt::format("Power {0}", power));
}

void AircraftItem::SetupAircraftPart(std::string id, std::string_view itemName, int32_t level, bool isSelected,
                                     Ui::Sprite sprite) {
    SetupCommon(std::move(id), itemName, sprite);
    powerLabel->Owner().SetActive(false);
    RefreshUpgradePart(isSelected, level);
}

void AircraftItem::RefreshUpgradePart(bool isSelected, int32_t level) const {
    SetBackgrounds(false, isSelected, false);
    tierLabel->SetValue(fmt::format("Level {0}", level));
}

void AircraftItem::SetBackgrounds(bool isLocked, bool isSelected, bool isOwned) const {
    lockedPanel->SetActive(isLocked);
    canvasGroup->alpha = isLocked ? HalfOpaque : FullOpaque;
    statusBackgroundImage->Owner().SetActive(isSelected || isOwned);
    statusBackgroundImage->sprite = isSelected ? selectedBgSprite : activeBgSprite;
}

void AircraftItem::SetupCommon(std::string id, std::string_view itemName, Ui::Sprite sprite) {
    _itemId = std::move(id);
    nameLabel->SetPlainValue(itemName);
    aircraftImage->Owner().SetActive(static_cast<bool>(sprite));
    aircraftImage->sprite = sprite;
    button->OnClick.Clear();
    button->OnClick.Add(this, &AircraftItem::OnClick);
}

}  // namespace Aerovant::Views::inline Cards
