#include "menus/cards/aircraft_attributes_panel.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Views::inline Cards {
namespace {

void Refill(Tween& tween, const Ui::Image& bar, float scale) {
    tween.Kill();
    tween = Tween::Scale(bar.Owner(), {scale, 1, 1}, AircraftAttributeItem::FillAnimationTime);
}

}  // namespace

void AircraftAttributeItem::Setup(std::string_view attrName, float attrValue, float fillScale,
                                  float upgradeModifierValue, float fillUpgradeScale) {
    attributeNameLabel->SetValue(attrName);
    attributeValueLabel->SetValue(Utils::FormatUtils::FormatUpToTwoDecimals(attrValue));
    attributeUpgradeModifierValueLabel->SetValue("+ " +
                                                 Utils::FormatUtils::FormatUpToTwoDecimals(upgradeModifierValue));
    attributeUpgradeModifierValueLabel->Owner().SetActive(upgradeModifierValue > 0);
    attributeFillUpgradeImage->Owner().SetActive(upgradeModifierValue > 0);
    Refill(_upgradeFill, *attributeFillUpgradeImage, fillUpgradeScale);
    Refill(_fill, *attributeFillImage, fillScale);
}

void AircraftAttributesPanel::Setup(const Metagame::Aircraft& aircraftData, const Attributes& maxValues,
                                    const Attributes& upgradedAttributes,
                                    const Attributes& nextLevelUpgradeModifiers) const {
    // Each bar runs from 0 to the largest value of any aircraft, and shows the base with what the levels add.
    const auto setup = [&](auto setupAttribute, float Attributes::*attribute) {
        (this->*setupAttribute)(aircraftData.BaseAttributes.*attribute + upgradedAttributes.*attribute, 0,
                                maxValues.*attribute, nextLevelUpgradeModifiers.*attribute);
    };
    SetupTop(aircraftData.Name, aircraftData.Power());
    setup(&AircraftAttributesPanel::SetupDurabilityAttribute, &Attributes::Durability);
    setup(&AircraftAttributesPanel::SetupFirepowerAttribute, &Attributes::FirePower);
    setup(&AircraftAttributesPanel::SetupManeuverabilityAttribute, &Attributes::Maneuverability);
    setup(&AircraftAttributesPanel::SetupSpeedAttribute, &Attributes::Speed);
}

void AircraftAttributesPanel::SetupTop(std::string_view aircraftName, int32_t aircraftPowerValue) const {
    aircraftTitle->SetPlainValue(aircraftName);
    aircraftPower->SetValue(fmt::format("POWER: {}", aircraftPowerValue));
}

void AircraftAttributesPanel::SetupAttribute(AircraftAttributeItem& item, std::string_view title, float value,
                                             float minValue, float maxValue, float nextLevelUpgradeModifier) {
    const bool hasRange = maxValue > minValue;
    if (!hasRange) Log::Warning("No aircraft has any {}", title);
    const auto fill = [&](float amount) { return hasRange ? NormalizeRange(amount, minValue, maxValue, 0, 1) : 0; };
    item.Setup(title, value, fill(value), nextLevelUpgradeModifier, fill(value + nextLevelUpgradeModifier));
}

}  // namespace Aerovant::Views::inline Cards
