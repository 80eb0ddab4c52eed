#pragma once

#include "ar/book/ARBookMenuControl.h"
#include "shell/scenes/AnatomyScene.h"

namespace soma {

/// The viewer inside a host. It opens empty and waits for `ReceiveMsg` to be asked for a model or for AR; unloading it
/// tells the host that the player has quit.
class AnatomyMobielScene0 : public AnatomyScene {
public:
    AnatomyMobielScene0();

    void InitScene() override;
    Routine OpenScene() override;
    void UnloadScene() override;

    static void ShowAnatomyToolBar();

private:
    void AnswerClick(const anatomy::ModelShowerBase& model, const std::string& name) override;
    void StartAR(const Action<>& openAR);
    void BookModelLoaded(bool isBookDone);

    std::unique_ptr<ARBookMenuControl> mBook;
    /// Runs when the book is loaded, unless the host has asked for the 3D view by then.
    Action<> mOpenAR;
    double mStartTime = 0;
};

struct SceneModelInfo {
    std::string modelPath;
    int senceNum = 0;
};

} // namespace soma
