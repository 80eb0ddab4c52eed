/*
 * Makes its object a button whose click shows the window; the name is read at the click, not at
 * creation.
 */
#include "tools/editor/WindowOpener.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIEventCode.h"

namespace soma {

void WindowOpener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("window", window);
}

void WindowOpener::Created() {
    Owner().GetOrAdd<Button>().OnClick.Add(this, [this] { ShowWindow(window); });
}

} // namespace soma
