/*
 * Gives the children of rows, columns and grids their places and sizes. `ArrangeTree` descends
 * until it meets an arranger, which then answers for everything below it and calls back into
 * `ArrangeTree` for each child. A child whose size depends on its content is arranged before it is
 * measured, and one whose size is set from above only after that.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

bool IsNode(const Object& object) {
    return object.IsActive() && object.Get<Rectangle>() && !object.Get<Canvas>();
}

/// Children that are on their way out give up their place at once.
bool IsItem(const Object& object) {
    return IsNode(object) && !object.IsBeingDestroyed() && !object.Get<Rectangle>()->ignoresLayout;
}

template <class Visitor>
void ForEachItem(const Object& parent, Visitor visit) {
    for (Object* child : parent.Children()) {
        if (IsItem(*child)) visit(*child->Get<Rectangle>());
    }
}

void ArrangeOthers(const Object& parent) {
    // Nodes that take no place in the line or grid still need their own contents arranged.
    for (Object* child : parent.Children()) {
        if (IsNode(*child) && !IsItem(*child)) ArrangeTree(*child);
    }
}

/// `corner` is the item's top left one, measured right and down from its parent's.
void Put(Rectangle& item, Vec2 corner) {
    // Turns the downward corner into a y-up pivot position from the top left anchor: a 100 x 40
    // item with a central pivot and its corner at (10, 20) gets (60, -40).
    item.position = {corner.x + item.sizeDelta.x * item.pivot.x, -corner.y - item.sizeDelta.y * (1 - item.pivot.y)};
}

}  // namespace

void ArrangeTree(Object& object) {
    if (IArranger* arranger = object.Get<IArranger>()) return arranger->Arrange();
    for (Object* child : object.Children()) {
        if (IsNode(*child)) ArrangeTree(*child);
    }
}

void LineLayout::Arrange() {
    const int along = direction == Row ? 0 : 1, across = 1 - along;
    Rectangle& own = GetRectangle();
    Vec2 room = own.Size() - padding.Total();

    // Starting one spacing short counts only the gaps between items: three of 100 with spacing 10
    // make 320.
    float length = -spacing, shares = 0;
    ForEachItem(Owner(), [&](Rectangle& item) {
        item.anchorMin = item.anchorMax = Anchor::TopLeft;
        if (stretchesChildren) item.sizeDelta[across] = room[across];
        // A fixed item may resize itself to fit its content, so it must be arranged before its
        // length is added. Flexible ones wait until their share is known.
        if (item.flex == 0) ArrangeTree(item.Owner());
        length += spacing + (item.flex == 0 ? item.sizeDelta[along] : 0);
        shares += item.flex;
    });
    if (fitsContent) {
        // Without items `length` is still minus the spacing, hence the clamp.
        room[along] = std::max(length, 0.f);
        own.SetSize(room + padding.Total());
    }

    const float spare = room[along] - length;
    // `align` has y up but corners are measured downward, so a top alignment of 1 becomes 0.
    const Vec2 fromTopLeft(align.x, 1 - align.y), start(padding.left, padding.top);
    Vec2 corner;
    // Flexible items use up the spare room, so the line then starts right at the padding.
    corner[along] = start[along] + (shares > 0 ? 0 : spare * fromTopLeft[along]);
    ForEachItem(Owner(), [&](Rectangle& item) {
        if (item.flex > 0) {
            // Spare room of 180 with shares 1 and 2 gives 60 and 120. If the line is already too
            // long, they get 0.
            item.sizeDelta[along] = std::max(spare, 0.f) * item.flex / shares;
            ArrangeTree(item.Owner());
        }
        corner[across] = start[across] + (room[across] - item.sizeDelta[across]) * fromTopLeft[across];
        Put(item, corner);
        corner[along] += item.sizeDelta[along] + spacing;
    });
    ArrangeOthers(Owner());
}

void GridLayout::Arrange() {
    Rectangle& own = GetRectangle();
    const Vec2 pitch = cellSize + spacing;
    // One extra spacing makes each cell cost a whole pitch: a width of 320 without padding, cells
    // of 100 and spacing 10 give 330 / 110, so 3 per row.
    const float width = own.Size().x, room = width - padding.Total().x + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / pitch.x));
    // Centres a full row in the room; an incomplete last row starts at the same left edge.
    const Vec2 start(padding.left + (room - perRow * pitch.x) / 2, padding.top);

    int count = 0;
    ForEachItem(Owner(), [&](Rectangle& item) {
        item.anchorMin = item.anchorMax = Anchor::TopLeft;
        item.sizeDelta = cellSize;
        Put(item, start + pitch * Vec2(count % perRow, count / perRow));
        ArrangeTree(item.Owner());
        ++count;
    });
    // Rounds up: 7 items at 3 per row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    own.SetSize({width, std::max(0.f, rows * pitch.y - spacing.y) + padding.Total().y});
    ArrangeOthers(Owner());
}

}  // namespace Engine::Ui
