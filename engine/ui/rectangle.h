#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/affine.h"
#include "engine/ui/place.h"

namespace Engine::Ui {

/// Makes its object a node of the UI. The `Place` stands in for the object's position; the object's scale and its
/// rotation about z apply about the pivot, which is also the origin of the local space.
class Rectangle : public Component, public Place {
public:
    explicit Rectangle(const Place& place = Place::Fill()) : Place(place) {}

    void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    Rect LocalRect() const { return LocalRectIn(ParentRect()); }

    /// Screen space is pixels from the window's lower left corner.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 point);

    /// Counter-clockwise.
    void SetAngle(float degrees) const { Owner().SetLocalRotation(AngleAxis(degrees, Axis::Forward)); }
    Tween MoveTo(Vec2 target, float seconds);

    Rect LocalRectIn(const Rect& parent) const;
    Affine ToParent(const Rect& parent) const;

    Color tint;                  ///< multiplies everything drawn here and below
    bool isHitTarget = false;    ///< takes the pointer, and hides what lies beneath from it
    bool clipsChildren = false;  ///< to its upright box on the screen
    bool ignoresLayout = false;  ///< keeps its own place inside a row, column or grid

private:
    /// Null for a canvas, which always spans the screen.
    const Rectangle* ParentRectangle() const;
    Rect ParentRect() const;
};

/// Base of the components that sit beside a `Rectangle`.
class Widget : public Component {
public:
    Rectangle& GetRectangle() const { return Owner().Require<Rectangle>(); }
};

/// Adds a child object with a rectangle.
Object& AddNode(Object& parent, std::string name, const Place& place = Place::Fill());

}  // namespace Engine::Ui
