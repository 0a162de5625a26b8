#pragma once

#include "content/kit/kit.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_input.h"

// The kit's pieces that scroll or take typing.
namespace Aerovant::Content {

/// Its `content` starts at the left or the top, and has no length until it is given one or a layout that fits.
Ui::ScrollArea& AddScrollArea(Object& parent, std::string name, const Place& place,
                              Ui::ScrollArea::Direction direction);
Ui::RecyclingList& AddRecyclingList(Object& parent, std::string name, const Place& place,
                                    Ui::ScrollArea::Direction direction);
Ui::TextInput& AddTextInput(Object& parent, std::string name, const Place& place, std::string placeholder);

}  // namespace Aerovant::Content
