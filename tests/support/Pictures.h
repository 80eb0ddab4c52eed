#pragma once

#include <string_view>

#include "engine/io/Picture.h"

namespace soma::test {

/// The largest difference in red, green or blue, from 0 to 1.
float ColorDistance(Color a, Color b);
/// The part of the pixels, from 0 to 1, that are within `tolerance` of the colour.
float ShareOf(const Picture& picture, Color color, float tolerance = 0.1f);
/// The part of the pixels that differ by more than `tolerance`; 1 for pictures of different sizes.
float ChangedShare(const Picture& before, const Picture& after, float tolerance = 0.02f);

/// Saves it for a person to look at, as "shots/<suite>.<test>-<name>.png" in the build folder.
void KeepPicture(const Picture& picture, std::string_view name);

} // namespace soma::test
