#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// These two mark a camera as a walking or a flying one, and do nothing themselves.
class CameraFPS : public Component {};
class CameraFLY : public CameraFPS {};

} // namespace soma
