#pragma once

#include "engine/input/Pointers.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Raises `MouseEvents`. Private to the event system.
class MouseChannel {
public:
    /// `pointer` is null while there is none.
    void Update(const Pointer* pointer);

private:
    Handle<SceneObject> mHovered;
    Handle<SceneObject> mPressed;
};

} // namespace soma
