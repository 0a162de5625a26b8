/*
 * Follows each finger from touch to release and sends press, click and drag events to the
 * components under it. The targets are chosen once, when the finger goes down, and kept in a
 * `Contact` until the touch is over. Press and drag targets are looked up separately, so a button
 * inside a draggable area gets the press first and loses it once the finger has moved far enough
 * to be dragging.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

constexpr float DragThreshold = 12;  // canvas units

/// The search ends at the canvas: a popup's taps are not for the screen that it hangs under.
template <class Handler>
Object* HandlerAt(Vec2 point) {
    for (Object* object = Canvas::HitTest(point); object; object = object->Parent()) {
        if (object->Get<Handler>()) return object;
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

template <class Handler, class Parameter>
void Send(const Ref<Object>& target, void (Handler::*event)(Parameter), const auto& argument) {
    if (!target) return;
    target->ForEach<Handler>([&](Handler& handler) {
        // Checked for each handler just before its call, as an earlier one may have switched it
        // off.
        if (dynamic_cast<Component&>(handler).IsLive()) Log::Guarded([&] { (handler.*event)(argument); });
    });
}

}  // namespace

PointerRouter::PointerRouter() {
    World::Current().Phases().input.Add(this, &PointerRouter::Route);
}

Object* PointerRouter::PressTargetAt(Vec2 point) {
    return HandlerAt<IPressHandler>(point);
}

void PointerRouter::Route() {
    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto contact =
            std::ranges::find(_contacts, touch.finger, [](const Contact& c) { return c.pointer.finger; });
        // A finger is followed only if its beginning was seen here.
        if (contact == _contacts.end()) continue;
        // Movement goes before the release, so that a last jump can still start a drag and rule
        // out the click.
        if (touch.delta != Vec2(0)) Move(*contact, touch);
        if (touch.IsOver()) {
            Release(*contact, touch);
            _contacts.erase(contact);
        }
    }
    if (input.Wheel() != 0) Send(HandlerAt<IDragHandler>(input.mousePosition), &IDragHandler::Wheel, input.Wheel());
}

void PointerRouter::Press(const Touch& touch) {
    // A contact is kept even when nothing was hit; `Send` ignores null targets.
    const Contact& contact = _contacts.emplace_back(Contact{{touch.finger, touch.position, touch.position},
                                                            PressTargetAt(touch.position),
                                                            HandlerAt<IDragHandler>(touch.position)});
    Send(contact.pressed, &IPressHandler::PointerDown, contact.pointer);
}

void PointerRouter::Move(Contact& contact, const Touch& touch) {
    Pointer& pointer = contact.pointer;
    // Updated even without a drag target, because the release passes this pointer on.
    pointer.position = touch.position;
    pointer.delta = touch.delta;
    if (!contact.dragged) return;

    if (!contact.isDragging) {
        // Only a widget that competes with another for the finger has to wait and see what the player means.
        const bool isContested = contact.pressed != contact.dragged;
        // The threshold is scaled to pixels, like the positions: at a scale of 0.5 it is 6 pixels.
        if (isContested && Distance(pointer.position, pointer.pressPosition) < DragThreshold * Canvas::Scale()) return;
        contact.isDragging = true;
        // Emptying `pressed` as it is sent keeps `Release` from sending a second `PointerUp` or a
        // click.
        if (isContested) Send(std::exchange(contact.pressed, nullptr), &IPressHandler::PointerUp, pointer);
        // The move that starts a drag also goes out as its first `Drag` below, so no distance is
        // lost.
        Send(contact.dragged, &IDragHandler::BeginDrag, pointer);
    }
    Send(contact.dragged, &IDragHandler::Drag, pointer);
}

void PointerRouter::Release(Contact& contact, const Touch& touch) {
    Send(contact.pressed, &IPressHandler::PointerUp, contact.pointer);
    // An object that takes both presses and drags keeps `pressed` while it is dragged, so it gets
    // `PointerUp` here but no click. Otherwise a click needs a touch that ended, was not canceled,
    // and still finds the same press target at its last point.
    if (contact.isDragging) {
        Send(contact.dragged, &IDragHandler::EndDrag, contact.pointer);
    } else if (touch.phase == TouchPhase::Ended && contact.pressed == PressTargetAt(touch.position)) {
        Send(contact.pressed, &IPressHandler::Clicked, contact.pointer);
    }
}

}  // namespace Engine::Ui
