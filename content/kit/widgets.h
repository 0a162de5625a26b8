#pragma once

#include "app/widgets/button_highlight.h"
#include "app/widgets/scroll_view_selection.h"
#include "content/kit/kit.h"

// The kit's pieces that carry one of the game's own widgets.
namespace Aerovant::Content {

/// Items go under its `Content()`, which lines them up; the selector is in the middle.
Views::Base::ScrollViewSelection& AddCarousel(Object& parent, std::string name, const Place& place);
/// A pulsing outline round `button`, with the arrow and label above it. It starts hidden.
ButtonHighlight& AddHighlight(Object& button);

}  // namespace Aerovant::Content
