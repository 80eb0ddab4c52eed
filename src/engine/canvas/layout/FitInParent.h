#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// Scales its object down, never up, until its rectangle fits in its parent's, so that a dialog keeps its close button
/// on a screen that is smaller than the dialog.
class FitInParent final : public Component {
private:
    void LateUpdate() override;
};

} // namespace soma
