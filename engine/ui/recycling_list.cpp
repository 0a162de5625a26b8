/*
 * Gives cells to just those items of a list that overlap the scroll area's window. ReloadData asks
 * the source for the item sizes and stores them as running start positions. Each later update, or
 * a call of SetScrollPosition, compares these with the scroll offset, switches off cells that left
 * and fills cells for items that came in. Switched-off cells stay in the pool until TakeCell hands
 * them out again.
 */
#include "engine/ui/recycling_list.h"

namespace Engine::Ui {

void RecyclingList::LateUpdate() {
    _needsReload ? ReloadData() : ShowVisibleCells();
}

void RecyclingList::SetDataSource(Ref<IListDataSource> source) {
    _source = std::move(source);
    _needsReload = true;
}

void RecyclingList::ReloadData(float scrollPosition) {
    _needsReload = false;
    // Must come before the assign below, which drops the references: a cell still active then
    // would stay on screen and never count as free.
    for (int i = 0; i < std::ssize(_shown); ++i) Recycle(i);
    const int count = _source ? _source->GetNumberOfCells(*this) : 0;
    const bool isRow = Area().direction == ScrollArea::Horizontal;

    _shown.assign(count, nullptr);
    _starts.assign(1, isRow ? padding.left : padding.top);
    // With padding 10, spacing 5 and sizes 100 and 50 the starts are 10, 115 and 170. The extra
    // last entry gives the final item an end.
    for (int i = 0; i < count; ++i) _starts.push_back(_starts.back() + _source->GetCellViewSize(*this, i) + spacing);

    const float length = _starts.back() - spacing + (isRow ? padding.right : padding.bottom);
    Area().content->SetPlace(isRow ? Place::Left(length) : Place::Top(length));
    SetScrollPosition(scrollPosition);
}

Object& RecyclingList::TakeCell(const Template& cell) {
    for (const Ref<Object>& pooled : _pool) {
        if (pooled && !pooled->IsActive()) return *pooled;
    }
    return *_pool.emplace_back(Area().content->Owner().Instantiate(cell));
}

void RecyclingList::SetScrollPosition(float position) {
    Area().SetOffset(position);
    ShowVisibleCells();
}

void RecyclingList::ShowVisibleCells() {
    if (!_source) return;
    const float from = Area().Offset(), to = from + GetRectangle().Size()[Area().direction];
    const auto isInView = [&](int i) { return _starts[i + 1] > from && _starts[i] < to; };
    // Recycling goes first, so that Show can reuse these cells in the same pass instead of growing
    // the pool.
    for (int i = 0; i < std::ssize(_shown); ++i) {
        if (!isInView(i)) Recycle(i);
    }
    for (int i = 0; i < std::ssize(_shown); ++i) {
        if (isInView(i) && !_shown[i]) Show(i);
    }
}

void RecyclingList::Show(int index) {
    Object& cell = _source->GetCellView(*this, index, index);
    const float start = _starts[index], size = _starts[index + 1] - start - spacing;
    cell.SetParent(&Area().content->Owner());
    cell.Require<Rectangle>().SetPlace(Area().direction == ScrollArea::Horizontal
                                           ? Place::Left(size, start).Inset({0, padding.top, 0, padding.bottom})
                                           : Place::Top(size, start).Inset({padding.left, 0, padding.right, 0}));
    cell.SetActive(true);
    _shown[index] = cell;
}

void RecyclingList::Recycle(int index) {
    if (_shown[index]) std::exchange(_shown[index], nullptr)->SetActive(false);
}

}  // namespace Engine::Ui
