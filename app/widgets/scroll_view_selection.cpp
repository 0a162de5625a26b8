/*
 * Runs a horizontal strip of items that comes to rest with the chosen one at its target. Drag
 * events and SelectedOnClick choose the item and set a target position, speed and threshold.
 * Update then either limits the strip while a finger holds it or moves it towards the target. On
 * arrival Announce raises ItemSelected one frame later.
 */
#include "app/widgets/scroll_view_selection.h"

namespace Aerovant::Views::inline Base {
namespace {

constexpr float LongestSwipePause = 0.2f;

}  // namespace

void ScrollViewSelection::Enabled() {
    scrollRect->OnBeginDrag.Add(WhileEnabled(), [this] { DragStarted(); });
    scrollRect->OnDrag.Add(WhileEnabled(), [this] { Dragging(); });
    scrollRect->OnEndDrag.Add(WhileEnabled(), [this] { DragReleased(); });
    // The drag listeners last only while the component is enabled, so a drag cut off by disabling
    // might never report its end.
    _dragging = false;
}

void ScrollViewSelection::Update() {
    if (_listItemsRects.empty()) return;
    _dragging ? KeepInReach() : Settle();
}

void ScrollViewSelection::SetUp(std::vector<Ref<Ui::Rectangle>> rects, int item) {
    _listItemsRects = std::move(rects);
    _currentItem = item >= 0 && item < std::ssize(_listItemsRects) ? item : 0;
    if (!_listItemsRects.empty()) SnapTo(*_listItemsRects[_currentItem]);
}

void ScrollViewSelection::SelectedOnClick(int item) {
    if (item == _currentItem) return;
    // An index out of range throws here, before the current item or the speed has changed.
    ScrollTo(*_listItemsRects.at(item));
    _currentItem = item;
    _finishThreshold = finishThresholdOnClick;
    _scrollSpeed = scrollSpeedOnClick;
}

void ScrollViewSelection::DragStarted() {
    scrollRect->hasInertia = true;
    _dragging = true;
    _prevDragPos = content->ScreenPosition();
}

void ScrollViewSelection::Dragging() {
    const Vec2 step = content->ScreenPosition() - _prevDragPos;
    // This is the signed distance of the latest drag event, not divided by time; ItemAtRelease
    // uses only its sign, which is positive when the strip moves right.
    _dragSpeed = Sign(step.x) * Length(step);
    _prevDragPos += step;
    // Counts from the last movement: KeepInReach adds to it each frame, so a finger that rests
    // before letting go is no longer swiping.
    _timeDrag = 0;
}

void ScrollViewSelection::DragReleased() {
    _dragging = false;
    // From here the carousel steers; a glide would only pull against it.
    scrollRect->hasInertia = false;
    if (_listItemsRects.empty()) return;

    if (const int item = ItemAtRelease(); item != _currentItem) {
        _currentItem = item;
        SelectedOnDrag();
    } else if (_scrollSpeed == 0) {  // nothing was selected yet, and the strip still has to slide back
        _scrollSpeed = scrollSpeedOnDrag;
    }
}

void ScrollViewSelection::SelectedOnDrag() {
    ScrollTo(*_listItemsRects.at(_currentItem));
    _finishThreshold = finishThresholdOnDrag;
    _scrollSpeed = scrollSpeedOnDrag;
}

void ScrollViewSelection::SnapTo(const Ui::Rectangle& target) {
    Ui::Canvas::UpdateLayouts();
    InstantScrollTo(target);
    StartRoutine(Announce());
}

void ScrollViewSelection::ScrollTo(const Ui::Rectangle& target) {
    // Item positions are read from the layout next, so it has to be up to date first.
    Ui::Canvas::UpdateLayouts();
    _targetPosition = OffsetTo(target);
    _select = true;
}

void ScrollViewSelection::InstantScrollTo(const Ui::Rectangle& target) {
    content->position = _targetPosition = OffsetTo(target);
}

Vec2 ScrollViewSelection::OffsetTo(const Ui::Rectangle& target) const {
    const Ui::Affine area = scrollRect->GetRectangle().ToScreen();
    // Content and target move together, so the difference does not depend on the current scroll.
    // An item 300 to the right of the content's pivot gives x = -300, which brings it to the
    // area's middle. The height is kept.
    return {(area.InversePoint(content->ScreenPosition()) - area.InversePoint(target.ScreenPosition())).x,
            content->position.y};
}

int ScrollViewSelection::ItemAtRelease() const {
    const float mark = selector ? selector->ScreenPosition().x : 0;
    const auto offsetOf = [mark](const Ref<Ui::Rectangle>& item) { return item->ScreenPosition().x - mark; };
    const auto nearest =
        std::ranges::min_element(_listItemsRects, {}, [&](const auto& item) { return std::abs(offsetOf(item)); });

    int index = static_cast<int>(nearest - _listItemsRects.begin());
    // A swipe goes on to the neighbour only if the nearest item has already passed the mark. If
    // item 3 lies 40 to the right of it and the strip moves right, item 2 is chosen; if item 3
    // lies to the left, it is still arriving and stays chosen.
    if (momentum && _timeDrag <= LongestSwipePause) {
        if (_dragSpeed >= 0 && offsetOf(*nearest) > 0) --index;
        if (_dragSpeed < 0 && offsetOf(*nearest) < 0) ++index;
    }
    // A swipe past either end gives -1 or the item count, which is brought back to the end item.
    return std::clamp(index, 0, static_cast<int>(_listItemsRects.size()) - 1);
}

void ScrollViewSelection::KeepInReach() {
    _timeDrag += Time::Delta();
    const float halfItem = _listItemsRects.front()->Size().x / 2;
    // Keeps the first and last items from being dragged past the middle. With items 200 wide and
    // content 1000 wide, x stays between -900 and -100. The first item's width stands for them
    // all.
    content->position.x = Clamp(content->position.x, halfItem - content->Size().x, -halfItem);
}

void ScrollViewSelection::Settle() {
    if (std::abs(content->position.x - _targetPosition.x) > _finishThreshold) {
        content->position.x = MoveTowards(content->position.x, _targetPosition.x, _scrollSpeed * Time::Delta());
    } else if (std::exchange(_select, false)) {
        content->position = _targetPosition;
        scrollRect->hasInertia = false;
        StartRoutine(Announce());
    }
}

Routine ScrollViewSelection::Announce() {
    co_await NextFrame();
    // The item is read after the wait, so a selection made in between is the one announced.
    ItemSelected(_currentItem);
}

}  // namespace Aerovant::Views::inline Base
