#pragma once

#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// A component that sizes its own rectangle or places its children, once per frame before drawing.
class IArranger {
public:
    /// Also answers for arranging the object's children, if there are any.
    virtual void Arrange() = 0;

protected:
    ~IArranger() = default;
};

/// Arranges the object and all active nodes below it.
void ArrangeTree(Object& object);

/// Lines up its active children, from the left or from the top.
class LineLayout : public Widget, public IArranger {
public:
    enum Direction { Row, Column };

    explicit LineLayout(Direction direction, float spacing = 0, Vec2 align = Anchor::Center)
        : direction(direction), spacing(spacing), align(align) {}

    void Arrange() override;

    Direction direction;
    float spacing;
    Vec2 align;
    Insets padding;
    bool stretchesChildren = false;  ///< across the line
    bool fitsContent = false;        ///< takes the length that its children need
};

/// Puts its active children into equal cells, row by row from the top, and takes the height that they need.
class GridLayout : public Widget, public IArranger {
public:
    GridLayout(Vec2 cellSize, Vec2 spacing) : cellSize(cellSize), spacing(spacing) {}

    void Arrange() override;

    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    int columns = 0;  ///< 0: as many as fit
};

}  // namespace Engine::Ui
