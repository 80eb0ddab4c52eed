#pragma once

namespace soma::layers {

/// Seen by the main camera's orthographic child "Camera" alone, which draws it over the picture. The masks in
/// assets/builtin/Rig/OrbitCamera.xml depend on the number.
inline constexpr int Drawing = 8;

} // namespace soma::layers
