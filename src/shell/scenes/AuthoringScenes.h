#pragma once

#include "shell/scenes/AnatomyScene.h"

namespace soma {

/// The information editor. It opens with no model: the author loads one from the top bar.
class AnatomyModelToolsScene : public PSceneBase {
public:
    void InitScene() override;
    Routine OpenScene() override;
    void UnloadScene() override;
};

/// The asset tool, which has the editor's windows too.
class ModelAssetToolScene : public AnatomyScene {
public:
    ModelAssetToolScene();

    void InitScene() override;
    Routine OpenScene() override { return OpenViewer(); }

protected:
    void ShowUI() override;
};

/// The viewer without a model, for placing one on a book page. Leaving it ends the tool.
class ARConfigScene : public AnatomyScene {
public:
    ARConfigScene() { exitEndsProgram = true; }

    Routine OpenScene() override { return OpenViewer(); }
};

} // namespace soma
