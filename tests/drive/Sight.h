#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"

// What a user could see and point at. A name is an object's name or the end of its path, and points are pixels from
// the top left.
namespace soma::drive::sight {

/// A glance looks at a few points and may find one on the object's edge; a search looks hard for one well inside it.
enum class Effort { Glance, Search };

/// On the screen, though perhaps behind something: on a canvas its own rectangle, else what it and its descendants
/// draw.
bool IsVisible(SceneObject& object);
/// The visible objects of that name, in the order of the scene; an error that says why when there is none.
Result<std::vector<SceneObject*>> FindVisible(std::string_view name);

/// A point near the object's middle at which a press would reach it. The error names what covers it.
Result<Vec2> ClickPoint(SceneObject& object, Effort effort = Effort::Search);
/// That of the first object of that name which has one.
Result<Vec2> ClickPoint(std::string_view name);
/// The click point, or for what cannot be clicked its middle.
Result<Vec2> Where(std::string_view name);
/// The topmost graphic that takes the pointer there, or else the nearest collider; null for none.
SceneObject* ObjectAt(Vec2 point);

/// An input field's value, or else the visible texts at and below the object, one to a line and without markup.
Result<std::string> TextOf(std::string_view name);
/// The pixels of the pictures that the visible object and the active images below it hold, each picture counted once.
Result<std::int64_t> PicturePixels(std::string_view name);
/// The visible objects, indented by depth, each with its middle and its text.
std::string Tree();

} // namespace soma::drive::sight
