#pragma once

#include "engine/ui/ui.h"

/// The colours, type and measures that every screen shares.
namespace Aerovant::Content::Theme {

inline constexpr Color Night = Color::Hex(0x070D1A);   ///< behind everything
inline constexpr Color Navy = Color::Hex(0x111E36);    ///< panels
inline constexpr Color Slate = Color::Hex(0x1C2E4E);   ///< cards and rows on a panel
inline constexpr Color Steel = Color::Hex(0x35507C);   ///< outlines, rules and empty tracks
inline constexpr Color Snow = Color::Hex(0xF2F7FF);    ///< text
inline constexpr Color Mist = Color::Hex(0x9DB2D3);    ///< text of the second rank
inline constexpr Color Yellow = Color::Hex(0xFFD23F);  ///< the one main action
inline constexpr Color Ice = Color::Hex(0x67D3FF);     ///< diamonds and friends
inline constexpr Color Gold = Color::Hex(0xEBC732);    ///< coins
inline constexpr Color Coral = Color::Hex(0xFF5977);   ///< enemies and errors
inline constexpr Color Mint = Color::Hex(0x5BE3A0);    ///< gains

inline const Ui::TextStyle Display{.size = 96, .weight = Ui::FontWeight::Bold, .color = Snow, .letterSpacing = 0.06f};
inline const Ui::TextStyle Title{.size = 48, .weight = Ui::FontWeight::Bold, .color = Snow, .letterSpacing = 0.03f};
inline const Ui::TextStyle Heading{.size = 36, .weight = Ui::FontWeight::Bold, .color = Snow};
inline const Ui::TextStyle Body{.size = 34, .color = Snow};
inline const Ui::TextStyle Caption{.size = 26, .color = Mist};

inline constexpr float Margin = 48;  ///< from the edge of a screen or panel
inline constexpr float Gap = 24;     ///< between neighbours
inline constexpr float ButtonHeight = 100;

/// Canvas sorting orders. A popup is drawn two above whatever presents it.
inline constexpr int ScreenOrder = 10;
inline constexpr int OverlayOrder = 100;

}  // namespace Aerovant::Content::Theme
