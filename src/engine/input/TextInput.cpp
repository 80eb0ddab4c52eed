/*
 * Passes text input and the clipboard to SDL while there is a window; without one, SDL is not
 * called, and a flag and a string in this process stand in.
 */
#include "engine/input/TextInput.h"

#include <memory>

#include <SDL.h>

#include "engine/app/NativeWindow.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

bool typing = false;
std::string ownClipboard;

} // namespace

void TextInput::Begin() {
    typing = true;
    if (NativeWindow::Shown())
        SDL_StartTextInput();
}

void TextInput::End() {
    typing = false;
    if (NativeWindow::Shown())
        SDL_StopTextInput();
}

bool TextInput::IsActive() {
    return typing;
}

void TextInput::SetCaretRect(const Rect& caret) {
    if (!NativeWindow::Shown())
        return;
    const float scale = NativeWindow::PixelsPerPoint();
    // SDL wants the top left corner in points from the top. With a height of 1080, a caret top at
    // 1000 and a scale of 2, y is 40.
    const Size corner = Vec2(caret.min.x, static_cast<float>(Screen::Height()) - caret.max.y) / scale;
    const Size extent = caret.Extent() / scale;
    SDL_Rect rect{corner.x, corner.y, extent.x, extent.y};
    SDL_SetTextInputRect(&rect);
}

std::string Clipboard::Text() {
    if (!NativeWindow::Shown())
        return ownClipboard;
    // SDL allocates this text; it is freed once the returned string has been made from it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (!NativeWindow::Shown())
        ownClipboard = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace soma
