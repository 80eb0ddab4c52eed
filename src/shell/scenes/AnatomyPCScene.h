#pragma once

#include "shell/scenes/AnatomyScene.h"

namespace soma {

/// The viewer of the desktop player. It loads no model of its own, and leaving it ends the program.
class AnatomyPCScene : public AnatomyScene {
public:
    AnatomyPCScene();

    Routine OpenScene() override { return OpenViewer(); }

protected:
    void ShowUI() override;
};

} // namespace soma
