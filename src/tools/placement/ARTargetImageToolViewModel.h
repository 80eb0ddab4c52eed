#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Marks the placement tool's window; the window itself holds all state.
class ARTargetImageToolViewModel : public Component {};

} // namespace soma
