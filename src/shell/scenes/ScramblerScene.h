#pragma once

#include "shell/core/PSceneBase.h"

namespace soma {

/// All that the scrambler needs: the message box, for a dialog that cannot be opened.
class ScramblerScene : public PSceneBase {
public:
    Routine OpenScene() override {
        co_await LoadBundles({"bundles/ui/common"});
        ActiveProgressBar(false);
    }
};

} // namespace soma
