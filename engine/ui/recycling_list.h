#pragma once

#include "engine/ui/scroll_area.h"

namespace Engine::Ui {

class RecyclingList;

class IListDataSource {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Along the list.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Usually `list.TakeCell(...)`, filled with the item. A cell of the source's own is fine too.
    virtual Object& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;

protected:
    ~IListDataSource() = default;
};

/// Fills the `ScrollArea` on its object with cells for only the items that are in view.
class RecyclingList : public Widget {
public:
    void LateUpdate() override;

    /// The list reloads in this frame's late update, unless `ReloadData` is called before.
    void SetDataSource(Ref<IListDataSource> source);
    void ReloadData(float scrollPosition = 0);
    /// A cell that has left the view, or else a new one from the template. A list has one kind of them.
    Object& TakeCell(const Template& cell);

    /// The scroll position at which the item's leading edge is at the start of the view.
    float ScrollPositionOf(int dataIndex) const { return _starts.at(dataIndex); }
    void SetScrollPosition(float position);

    float spacing = 0;
    Insets padding;

private:
    ScrollArea& Area() const { return Owner().Require<ScrollArea>(); }
    void ShowVisibleCells();
    void Show(int index);
    void Recycle(int index);

    Ref<IListDataSource> _source;
    std::vector<float> _starts;       // one more than there are items
    std::vector<Ref<Object>> _shown;  // by item
    std::vector<Ref<Object>> _pool;
    bool _needsReload = false;
};

}  // namespace Engine::Ui
