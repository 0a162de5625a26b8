#pragma once

#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Turns each finger's touches into presses, clicks and drags on the widgets under it.
class PointerRouter : public Tracked {
public:
    PointerRouter();

    /// The object whose press handler a finger put down at this point would reach, or null.
    static Object* PressTargetAt(Vec2 point);

private:
    struct Contact {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool isDragging = false;
    };

    void Route();
    void Press(const Touch& touch);
    void Move(Contact& contact, const Touch& touch);
    void Release(Contact& contact, const Touch& touch);

    std::vector<Contact> _contacts;
};

}  // namespace Engine::Ui
