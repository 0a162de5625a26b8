#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Raises `OnClick` when tapped. It darkens with everything in it while pressed, and dims while not interactable.
class Button : public Widget, public IPressHandler {
public:
    void Created() override;
    void Disabled() override;

    /// False too when a group above says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void PointerDown(const Pointer&) override;
    void PointerUp(const Pointer&) override;
    void Clicked(const Pointer&) override;

    Event<> OnClick;
    Ref<Image> background;
    bool showsState = true;  ///< off for backdrops and other areas that should not look like buttons

private:
    void ShowState();

    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace Engine::Ui
