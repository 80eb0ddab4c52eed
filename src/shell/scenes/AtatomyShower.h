#pragma once

#include "display/viewer/IShowObjectView.h"
#include "engine/core/Clock.h"
#include "shell/core/PSceneBase.h"
#include "ui/bars/ButtonAction.h"

namespace soma {

/// The show-object viewer with the eye model.
class AtatomyShower : public EyeSceneBase {
public:
    void InitScene() override;
    Routine OpenScene() override;
    void OnUpdate() override;
    void UnloadScene() override;

protected:
    virtual void ShowUI();
    /// False when the model could not be opened.
    virtual Task<bool> IELoadModel(std::string modelID);
    virtual void SetRightToolBar();
    virtual void SetTopBar();

    std::string ModelID = "EyeModel";
    SharedList<ButtonAction> rightBarAction = std::make_shared<std::vector<ButtonAction>>();
    SharedList<ButtonActionBase> TopBarAction = std::make_shared<std::vector<ButtonActionBase>>();

private:
    /// A mode's two buttons, known from its first press on.
    struct ModeButton {
        std::string onCaption, offCaption;
        Handle<SceneObject> big, small;

        void Show(bool on) const;
    };

    /// The button also ends both modes.
    void AddTool(std::string caption, std::string_view icon, std::function<void()> action);
    void AddMode(ModeButton& button, std::string_view icon, std::function<void()> toggle);
    void SetModes(bool assemble, bool anatomy);
    void PartClicked(IShowObjectView* part);

    double mBuiltAt = Clock::RealTime();
    ModeButton mAssemble{"查  看", "拆  解"}, mAnatomy{"恢  复", "解  剖"};
};

} // namespace soma
