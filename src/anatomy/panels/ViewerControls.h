#pragma once

#include <string>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"

// What several of the viewer's windows do with their controls.
namespace soma::anatomy {

/// Shows and hides by scale, so the object keeps its room and goes on running.
void SetUnfolded(SceneObject& object, bool unfolded);
/// A button that is not available is inert, and its icon and caption are grey.
void SetAvailable(Button& button, bool available);

// A picture that cannot be had leaves the image as it is.

/// A local file is read inside the call, and an address is fetched.
Routine LoadThumbnail(Handle<Image> image, std::string path);
/// Never blocks.
Routine FetchThumbnail(Handle<Image> image, std::string path);

} // namespace soma::anatomy
