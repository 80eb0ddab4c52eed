#pragma once

#include "shell/core/PSceneBase.h"

namespace soma {

/// The scene that `<DevEntry/>` opens: the orbit camera and its lights, and nothing else. A developer scene with more
/// to do derives from it, loads its bundles and then awaits this opening.
class DevScene : public PSceneBase {
public:
    Routine OpenScene() override {
        ActiveOrbitCamera();
        ActiveProgressBar(false);
        co_return;
    }
};

} // namespace soma
