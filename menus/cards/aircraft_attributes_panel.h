#pragma once

#include "app/data/definitions/aircraft.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Cards {

/// The bar of one attribute, with a second bar behind it for what the next level adds.
class AircraftAttributeItem : public Component {
public:
    static constexpr float FillAnimationTime = 0.5f;

    /// The bars grow or shrink from where they are.
    void Setup(std::string_view attrName, float attrValue, float fillScale, float upgradeModifierValue,
               float fillUpgradeScale);

    Ref<Ui::Text> attributeNameLabel;
    Ref<Ui::Text> attributeValueLabel;
    Ref<Ui::Image> attributeFillImage;
    Ref<Ui::Image> attributeFillUpgradeImage;
    Ref<Ui::Text> attributeUpgradeModifierValueLabel;

private:
    Tween _fill;
    Tween _upgradeFill;
};

/// An aircraft's name, power and four attributes.
class AircraftAttributesPanel : public Component {
public:
    using Attributes = Metagame::AircraftAttributes;

    static constexpr std::string_view DurabilityTitle = "Durability";
    static constexpr std::string_view FirepowerTitle = "Firepower";
    static constexpr std::string_view ManeuverabilityTitle = "Maneuverability";
    static constexpr std::string_view SpeedTitle = "Speed";

    /// `upgradedAttributes` is what the owned levels add to the aircraft's base.
    void Setup(const Metagame::Aircraft& aircraftData, const Attributes& maxValues,
               const Attributes& upgradedAttributes, const Attributes& nextLevelUpgradeModifiers) const;

    Ref<Ui::Text> aircraftTitle;
    Ref<Ui::Text> aircraftPower;
    Ref<AircraftAttributeItem> durabilityAttributeItem;
    Ref<AircraftAttributeItem> firepowerAttributeItem;
    Ref<AircraftAttributeItem> maneuverabilityAttributeItem;
    Ref<AircraftAttributeItem> speedAttributeItem;

private:
    void SetupTop(std::string_view aircraftName, int32_t aircraftPowerValue) const;
    void SetupDurabilityAttribute(float value, float minValue, float maxValue, float nextLevelUpgradeModifier) const {
        SetupAttribute(*durabilityAttributeItem, DurabilityTitle, value, minValue, maxValue, nextLevelUpgradeModifier);
    }
    void SetupFirepowerAttribute(float value, float minValue, float maxValue, float nextLevelUpgradeModifier) const {
        SetupAttribute(*firepowerAttributeItem, FirepowerTitle, value, minValue, maxValue, nextLevelUpgradeModifier);
    }
    void SetupManeuverabilityAttribute(float value, float minValue, float maxValue,
                                       float nextLevelUpgradeModifier) const {
        SetupAttribute(*maneuverabilityAttributeItem, ManeuverabilityTitle, value, minValue, maxValue,
                       nextLevelUpgradeModifier);
    }
    void SetupSpeedAttribute(float value, float minValue, float maxValue, float nextLevelUpgradeModifier) const {
        SetupAttribute(*speedAttributeItem, SpeedTitle, value, minValue, maxValue, nextLevelUpgradeModifier);
    }
    /// A bar without a range stays empty.
    static void SetupAttribute(AircraftAttributeItem& item, std::string_view title, float value, float minValue,
                               float maxValue, float nextLevelUpgradeModifier);
    static float NormalizeRange(float value, float min, float max, float barMin, float barMax) {
        return (value - min) / (max - min) * (barMax - barMin) + barMin;
    }
};

}  // namespace Aerovant::Views::inline Cards
