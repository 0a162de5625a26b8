#pragma once

#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Base {

/// A horizontal carousel. The item that is tapped or swiped to settles at the selector, and is then announced.
///
/// Positions assume that the content is anchored at the scroll area's middle with its pivot on its left edge.
class ScrollViewSelection : public Component {
public:
    void Enabled() override;
    void Update() override;

    Ui::Rectangle& Content() const { return *content; }

    /// Snaps to `item`, or to the first when there is no such item.
    void SetUp(std::vector<Ref<Ui::Rectangle>> rects, int item);
    void SelectedOnClick(int item);

    void DragStarted();
    void Dragging();
    void DragReleased();
    void SelectedOnDrag();

    void SnapTo(const Ui::Rectangle& target);
    void ScrollTo(const Ui::Rectangle& target);
    void InstantScrollTo(const Ui::Rectangle& target);

    Event<int> ItemSelected;

    Ref<Ui::Rectangle> content;
    Ref<Ui::Rectangle> selector;
    Ref<Ui::ScrollArea> scrollRect;
    bool momentum = true;  ///< a quick swipe goes one item further
    float finishThresholdOnClick = 50;
    float finishThresholdOnDrag = 20;
    float scrollSpeedOnClick = 1500;
    float scrollSpeedOnDrag = 800;

private:
    Vec2 OffsetTo(const Ui::Rectangle& target) const;
    int ItemAtRelease() const;
    void KeepInReach();
    void Settle();
    Routine Announce();

    std::vector<Ref<Ui::Rectangle>> _listItemsRects;
    int _currentItem = 0;
    Vec2 _targetPosition;
    bool _dragging = false;
    float _finishThreshold = 0;
    float _scrollSpeed = 0;
    bool _select = true;  // the next settling announces the item
    Vec2 _prevDragPos;
    float _dragSpeed = 0;
    float _timeDrag = 0;
};

}  // namespace Aerovant::Views::inline Base
