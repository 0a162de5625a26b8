#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// One frame of an immediate-mode menu, white on black, whose controls are placed in pixels from the top left. Make it
/// inside `ImmediateGui::OnDraw`.
class PixelMenu {
public:
    explicit PixelMenu(float fontSize);
    PixelMenu(const PixelMenu&) = delete;
    ~PixelMenu();

    void Label(Vec2 position, Vec2 size, const std::string& text);
    void TextField(Vec2 position, Vec2 size, std::string& text);
    /// Whether it has been clicked.
    bool Button(Vec2 position, Vec2 size, const std::string& text);

private:
    void BeginControl(Vec2 position);

    int _controlCount = 0;
};

}  // namespace SyncKit
