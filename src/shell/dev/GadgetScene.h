#pragma once

#include "display/tree/TreeMenu.h"
#include "shell/dev/DevScene.h"

namespace soma {

/// `soma dev gadgets`: the eye model with the nested button tree, the measuring line, the sphere with its handle, a
/// cone and the live colouring.
class GadgetScene : public DevScene {
public:
    Routine OpenScene() override;

private:
    void ShowTree();
    void ShowLine();
    void ShowCone();
    void ShowColoring();
    /// Photographs a page in other colours, in place of a camera.
    void TurnPage();

    std::unique_ptr<TreeMenu> mTree;
    int mPage = 0;
};

} // namespace soma
