#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// An image with one sprite for rest and one for being pressed.
class CustomButton : public Ui::Widget {
public:
    void Update() override;

    Ui::Image& Image() const { return *image; }
    void SetPressed(bool isPressed) { image->sprite = isPressed ? pressedSprite : defaultSprite; }

    bool onPointerEnterEvent = false;  ///< looks pressed while any finger is over it
    Ref<Ui::Image> image;
    Ui::Sprite defaultSprite;
    Ui::Sprite pressedSprite;

private:
    bool _isUnderFinger = false;
};

}  // namespace Aerovant::Gameplay::inline Hud
