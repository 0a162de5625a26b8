/*
 * Drives a fuel gauge whose three layers are filled separately. Choosing the sprites for ten or
 * twelve charges leaves the fill as it was, so a caller also sets the ratios.
 */
#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Hangar {

/// A segmented fuel gauge of three stacked layers: blinking, glowing and solid.
class FuelTankView : public Component {
public:
    void SetupWithTenCharges() const { SetSprites(fullTenChargesSprite, fullTenChargesWithGlowSprite); }
    void SetupWithTwelveCharges() const { SetSprites(fullTwelveChargesSprite, fullTwelveChargesWithGlowSprite); }

    // Clears all three layers, so that no blink or glow from an earlier state stays visible beside
    // a new solid fill.
    void ZeroFill() const {
        fuelFillImage->fillAmount = fuelBlinkingFillImage->fillAmount = fuelGlowFillImage->fillAmount = 0;
    }
    // The ratio runs from 0 to 1: 7 of 10 charges is 0.7.
    void SetFillRatio(float fillRatio) const { fuelFillImage->fillAmount = fillRatio; }
    void SetBlinkingFillRatio(float fillRatio) const { fuelBlinkingFillImage->fillAmount = fillRatio; }
    void SetGlowFillRatio(float fillRatio) const { fuelGlowFillImage->fillAmount = fillRatio; }

    Ui::Sprite fullTenChargesSprite;
    Ui::Sprite fullTenChargesWithGlowSprite;
    Ui::Sprite fullTwelveChargesSprite;
    Ui::Sprite fullTwelveChargesWithGlowSprite;
    Ref<Ui::Image> fuelBlinkingFillImage;
    Ref<Ui::Image> fuelGlowFillImage;
    Ref<Ui::Image> fuelFillImage;

private:
    // The solid and blinking layers share one sprite, so their segments line up.
    void SetSprites(Ui::Sprite plain, Ui::Sprite glowing) const {
        fuelFillImage->sprite = fuelBlinkingFillImage->sprite = plain;
        fuelGlowFillImage->sprite = glowing;
    }
};

}  // namespace Aerovant::Views::inline Hangar
