#pragma once

#include <string>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"

// What several of the viewer's windows do with their controls.
namespace soma::anatomy {

/// Shows and hides by scale, so the object keeps its room and goes on running.
void SetUnfolded(SceneObject& object, bool unfolded);
/// A button that is not available is inert, and its icon and caption are grey.
void SetAvailable(Button& button, bool available);

// A picture that cannot be had leaves the image as it is.

/// A file or an address, read and decoded on a worker no larger than the image is shown. Never blocks. For as long as
/// the image lives, its picture follows the size at which it is shown: once another size has held for a few frames, as
/// after the window is resized, the file is read and decoded again, and the picture shown stays until the new one is
/// ready. `tried` is told once, when the first picture is shown or cannot be had.
Routine LoadThumbnail(Handle<Image> image, std::string path, Action<> tried = {});

} // namespace soma::anatomy
