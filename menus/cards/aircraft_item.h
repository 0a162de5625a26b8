#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Cards {

/// A card of a carousel, for an aircraft or for one of its parts.
class AircraftItem : public Ui::Widget {
public:
    static constexpr float HalfOpaque = 0.5f;
    static constexpr float FullOpaque = 1;

    void Setup(std::string id, std::string_view itemName, int32_t power, int32_t tier, Ui::Sprite sprite, bool isLocked,
               bool isSelected, bool isOwned);
    void SetupAircraftPart(std::string id, std::string_view itemName, int32_t level, bool isSelected,
                           Ui::Sprite sprite);
    void RefreshUpgradePart(bool isSelected, int32_t level) const;
    void SetBackgrounds(bool isLocked, bool isSelected, bool isOwned) const;
    void OnClick() const { ItemSelected(_itemId); }

    /// An aircraft's id, or a part's key.
    const std::string& ItemId() const { return _itemId; }

    Event<std::string> ItemSelected;

    Ref<Ui::Text> tierLabel;  ///< shows the level on a part's card
    Ref<Ui::Text> nameLabel;
    Ref<Ui::Text> powerLabel;
    Ref<Ui::Image> aircraftImage;
    Ref<Ui::Image> statusBackgroundImage;
    Ref<Object> lockedPanel;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Button> button;
    Ui::Sprite activeBgSprite;
    Ui::Sprite selectedBgSprite;

private:
    void SetupCommon(std::string id, std::string_view itemName, Ui::Sprite sprite);

    std::string _itemId;
};

}  // namespace Aerovant::Views::inline Cards
