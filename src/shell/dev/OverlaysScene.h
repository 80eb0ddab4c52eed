#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// `soma dev overlays`: wires the buttons below its object to write lines for the debugger window to show.
class OverlaysScene : public Component {
protected:
    void Created() override;
};

} // namespace soma
