/*
 * Translates SDL events into the engine's input queue and application notices. Deliver picks a
 * handler by event type; mouse and finger positions both pass through ScreenPoint, so they end up
 * in the same screen coordinates. Events without a case are ignored. Text and key presses are
 * separate events, so one keystroke can produce both.
 */
#include "engine/desktop/input_events.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/desktop/window.h"

namespace Engine::Desktop {
namespace {

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their arrangement on
// any layout. Two codes may share a key, as both Enter keys do.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {{SDL_SCANCODE_LEFT, Key::Left},
                                                 {SDL_SCANCODE_RIGHT, Key::Right},
                                                 {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_DOWN, Key::Down},
                                                 {SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_A, Key::A},
                                                 {SDL_SCANCODE_S, Key::S},
                                                 {SDL_SCANCODE_D, Key::D},
                                                 {SDL_SCANCODE_Q, Key::Q},
                                                 {SDL_SCANCODE_E, Key::E},
                                                 {SDL_SCANCODE_R, Key::R},
                                                 {SDL_SCANCODE_F, Key::F},
                                                 {SDL_SCANCODE_X, Key::X},
                                                 {SDL_SCANCODE_SPACE, Key::Space},
                                                 {SDL_SCANCODE_TAB, Key::Tab},
                                                 {SDL_SCANCODE_RETURN, Key::Enter},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                 {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                 {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                 {SDL_SCANCODE_DELETE, Key::Delete},
                                                 {SDL_SCANCODE_HOME, Key::Home},
                                                 {SDL_SCANCODE_END, Key::End},
                                                 {SDL_SCANCODE_F1, Key::F1}};

/// `fraction` runs from the window's top left corner, as the window system counts.
Vec2 ScreenPoint(Vec2 fraction) {
    // Turns y over, since the engine counts from the bottom: on a screen of 800 by 600, the
    // fraction (0.25, 0.25) becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Application::Get().screenSize;
}

void DeliverMouse(TouchPhase phase, int x, int y, const Window& window) {
    glm::ivec2 size;
    // Mouse events come in window units, which can differ from pixels, so they are divided by the
    // window's size in the same units. At 200, 150 in a window of 800 by 600 the fraction is
    // (0.25, 0.25), whatever the pixel size.
    SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
    Input& input = Input::Get();
    input.mousePosition = ScreenPoint(Vec2(x, y) / Vec2(size));
    // Motion is queued with no button held too, so a Moved may arrive without a Began before it.
    input.QueueTouch(Input::MouseFinger, phase, input.mousePosition);
    // Only a press switches back from touch; mere motion of the mouse does not.
    if (phase == TouchPhase::Began) input.isTouchScreenInUse = false;
}

void DeliverFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    Input::Get().isTouchScreenInUse = true;
    // SDL's finger ids have 64 bits; the lowest 16 are kept, which always fit a non-negative int:
    // 0x12345 becomes 0x2345. Finger positions are fractions already and need no window size.
    Input::Get().QueueTouch(static_cast<int>(finger.fingerId & 0xFFFF), phase, ScreenPoint({finger.x, finger.y}),
                            finger.pressure);
}

void DeliverKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : Keys) {
        // Scancodes missing from the table queue nothing. Automatic repeats also count as pressed,
        // so a held key queues further presses.
        if (code == event.keysym.scancode) Input::Get().QueueKey(key, event.state == SDL_PRESSED);
    }
}

void DeliverWindowEvent(const SDL_WindowEvent& event) {
    Application& application = Application::Get();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return application.NotifyPause(true);
        // A minimised window may come back maximised, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.NotifyPause(false);
    }
}

}  // namespace

void Deliver(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_QUIT: return Application::Get().Quit();
        case SDL_WINDOWEVENT: return DeliverWindowEvent(event.window);
        case SDL_MOUSEMOTION: return DeliverMouse(TouchPhase::Moved, event.motion.x, event.motion.y, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, as the mouse stands for a single finger.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return DeliverMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                event.button.x, event.button.y, window);
        // The precise value keeps fractions of a notch, as smooth scrolling devices send them.
        case SDL_MOUSEWHEEL: return Input::Get().QueueWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return DeliverFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return DeliverFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return DeliverFinger(TouchPhase::Ended, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return DeliverKey(event.key);
        // SDL sends these only while text input is active, which the host switches on and off each
        // frame as needed.
        case SDL_TEXTINPUT: return Input::Get().QueueText(event.text.text);
    }
}

}  // namespace Engine::Desktop
