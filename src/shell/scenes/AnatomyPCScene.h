#pragma once

#include "shell/scenes/AnatomyScene.h"

namespace soma {

/// The viewer of the desktop player. It loads no model of its own, and leaving it ends the program.
class AnatomyPCScene : public AnatomyScene {
public:
    AnatomyPCScene();

    void InitScene() override;
    Routine OpenScene() override { return OpenViewer(); }
    void UnloadScene() override;

protected:
    void ShowUI() override;

private:
    /// The modes and undo are only for the kinds of model that have parts to work on.
    void OfferModes();
    void Quit();
};

} // namespace soma
