/*
 * Assembles two of the game's widgets from kit pieces: a carousel on a horizontal scroll area, and
 * a button highlight moved by Pulse and Bob.
 */
#include "content/kit/widgets.h"

#include "content/kit/inputs.h"
#include "content/kit/motion.h"

namespace Aerovant::Content {

Views::Base::ScrollViewSelection& AddCarousel(Object& parent, std::string name, const Place& place) {
    Ui::ScrollArea& area = AddScrollArea(parent, std::move(name), place, Ui::ScrollArea::Horizontal);
    area.isBounded = false;
    // The content spans the area's height and hangs by its left edge from the horizontal middle,
    // where the selector is. The row then grows to the right as items are added.
    area.content->SetPlace({Anchor::Bottom, Anchor::Top, Anchor::Left});
    area.content->Owner().Add<Ui::LineLayout>(Ui::LineLayout::Row, Theme::Gap).fitsContent = true;

    auto& carousel = area.Owner().Add<Views::Base::ScrollViewSelection>();
    carousel.scrollRect = area;
    carousel.content = area.content;
    carousel.selector = AddNode(area.Owner(), "Selector", Place::Sized(0, 0)).Require<Ui::Rectangle>();
    return carousel;
}

ButtonHighlight& AddHighlight(Object& button) {
    Object& node = AddNode(button, "Highlight");
    node.SetActive(false);
    // The pulse sits on the outline's own node, so the arrow and the label do not fade with it.
    Pulse(AddPicture(node, "Outline", Place::Fill(-12), "kit/outline", Theme::Snow).Owner(), 0.2f, 0.6f);

    auto& highlight = node.Add<ButtonHighlight>();
    highlight.highlightMovingArrow =
        AddPicture(node, "Arrow", Place::At(Anchor::Top, {0, 100}, {72, 72}), "kit/arrow-down");
    highlight.highlightText =
        AddLabel(node, "HighlightLabel", Place::At(Anchor::Top, {0, 196}, {440, 64}), "", Theme::Title.Shadowed());
    // The arrow's top edge moves from 100 to 122 above the button. The label begins at 196 - 64 =
    // 132, so 10 units stay free between them.
    Bob(highlight.highlightMovingArrow->Owner(), {0, 22}, 0.45f);
    return highlight;
}

}  // namespace Aerovant::Content
