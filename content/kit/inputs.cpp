/*
 * Builds the kit's scrolling and typing widgets. AddRecyclingList puts its list on the same object
 * as the area from AddScrollArea, and AddTextInput joins a plate, an outline, two labels and a
 * caret into one field.
 */
#include "content/kit/inputs.h"

namespace Aerovant::Content {

Ui::ScrollArea& AddScrollArea(Object& parent, std::string name, const Place& place,
                              Ui::ScrollArea::Direction direction) {
    auto& area = AddNode(parent, std::move(name), place).Add<Ui::ScrollArea>(direction);
    // The content spans the area across the scrolling direction and has length 0 along it, pinned
    // to the edge where scrolling begins.
    const Place start = direction == Ui::ScrollArea::Horizontal ? Place::Left(0) : Place::Top(0);
    area.content = AddNode(area.Owner(), "Content", start).Require<Ui::Rectangle>();
    return area;
}

Ui::RecyclingList& AddRecyclingList(Object& parent, std::string name, const Place& place,
                                    Ui::ScrollArea::Direction direction) {
    auto& list = AddScrollArea(parent, std::move(name), place, direction).Owner().Add<Ui::RecyclingList>();
    list.spacing = Theme::Gap;
    return list;
}

Ui::TextInput& AddTextInput(Object& parent, std::string name, const Place& place, std::string placeholder) {
    // The label and the placeholder share this place, so typed text starts where the placeholder
    // stood.
    const Place line = Place::Fill({28, 8});
    const Ui::TextStyle style = Theme::Heading.Sized(42).Aligned(Anchor::Left);

    Object& field = AddPlate(parent, std::move(name), place, Theme::Night).Owner();
    AddPicture(field, "Outline", Place::Fill(), "kit/outline", Theme::Steel);
    auto& input = field.Add<Ui::TextInput>();
    input.label = AddLabel(field, "Label", line, "", style);
    input.placeholder = AddLabel(field, "Placeholder", line, std::move(placeholder),
                                 Theme::Body.Aligned(Anchor::Left).Colored(Theme::Steel))
                            .Owner();
    // The caret is a child of the label, so its offset is measured within the text's own
    // rectangle. It starts at the left, where an empty field begins.
    input.caret =
        AddFill(input.label->Owner(), "Caret", Place::At(Anchor::Left, {}, {3, 48}), Theme::Ice).GetRectangle();
    return input;
}

}  // namespace Aerovant::Content
