/*
 * Translates SDL's window events into the engine's own and hands them to `Input::Post`. Mouse
 * positions are scaled from points to pixels and turned over, since SDL counts from the top left
 * and the engine from the bottom left.
 */
#include "engine/input/SystemInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/io/FileDialog.h"

namespace soma {
namespace {

void PostMove(Vec2 fromTopLeft, Size screen) {
    // Rows are turned over as pixels: on a screen 1080 high, row 0 becomes 1079 and row 1079
    // becomes 0.
    Input::Post(MouseMoveEvent{{fromTopLeft.x, static_cast<float>(screen.y - 1) - fromTopLeft.y}});
}

void PostButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        Input::Post(MouseButtonEvent{MouseButton::Left, down});
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::Post(MouseButtonEvent{MouseButton::Right, down});
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::Post(MouseButtonEvent{MouseButton::Middle, down});
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchPhase phase, Size screen) {
    // A touch pad's fingers are not on the screen; the pad also moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Keeping the low 31 bits makes the number non-negative, so no finger can pass for
    // `Pointer::MouseId`, which is -1.
    const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives fingers as fractions of the window, so `pixelsPerPoint` plays no part: (0.25,
    // 0.25) on 800 by 600 becomes (200, 450).
    Input::Post(TouchEvent{finger, phase, Vec2(event.x, 1 - event.y) * Vec2(screen)});
}

void PostKey(const SDL_KeyboardEvent& event) {
    // Keys are matched by SDL's name for them; one that `ParseKey` does not know posts nothing.
    if (const auto key = ParseKey(SDL_GetKeyName(event.keysym.sym)))
        Input::Post(KeyEvent{*key, event.state == SDL_PRESSED});
}

bool BeginsSomething(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN || event.type == SDL_KEYDOWN ||
           event.type == SDL_TEXTINPUT;
}

} // namespace

void PostSystemInput(const SDL_Event& event, Size screen, float pixelsPerPoint) {
    // A file dialog is modal. Releases still pass, so that nothing stays held.
    if (FileDialog::IsOpen() && BeginsSomething(event))
        return;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return PostMove(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint, screen);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the button acts where the click happened even if no
        // motion event came before it.
        PostMove(Vec2(event.button.x, event.button.y) * pixelsPerPoint, screen);
        return PostButton(event.button);
    case SDL_MOUSEWHEEL:
        return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
        return PostTouch(event.tfinger, TouchPhase::Began, screen);
    case SDL_FINGERMOTION:
        return PostTouch(event.tfinger, TouchPhase::Moved, screen);
    case SDL_FINGERUP:
        return PostTouch(event.tfinger, TouchPhase::Ended, screen);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Post(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
        return Input::Post(CompositionEvent{event.edit.text, event.edit.start});
    case SDL_TEXTEDITING_EXT:
        Input::Post(CompositionEvent{event.editExt.text, event.editExt.start});
        // SDL leaves this event's text to its receiver to free, unlike the plain editing event,
        // which holds its text within itself. Freed only after `Post` has read it.
        return SDL_free(event.editExt.text);
    }
}

} // namespace soma
