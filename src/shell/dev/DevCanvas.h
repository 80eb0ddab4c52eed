#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Scales the canvas on its object as the installers of the builds scale theirs, for a developer scene that has no
/// installer.
class DevCanvas : public Component {
protected:
    void Created() override;
    void Update() override;
};

} // namespace soma
