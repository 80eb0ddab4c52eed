#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "ar/ARSystemToolBar.h"

namespace soma {

class IReceiveMsg {
public:
    virtual ~IReceiveMsg() = default;

    virtual void ShowModel(const std::string& modelPath) = 0;
    virtual void ShowAR() = 0;
};

/// What the host can ask for. It changes the windows and bars between the 3D view and AR. Until the scene has opened,
/// the last request for a view is held back.
class ReceiveMsg : public Component, public IReceiveMsg {
public:
    /// The megabytes of a book's models that are loaded ahead. The scene reads it with `LoadSize` as it opens.
    static inline float initSize = 160;
    static float LoadSize();
    /// The request that is held back.
    static inline Action<> SenceFinish;
    /// The scene's way to load the book's models; it then runs the action that it was given.
    static inline Action<Action<>> StartARAction;
    /// For the scene.
    static void SceneOpened();

    void ShowModel(const std::string& modelPath) override;
    void ShowAR() override;
    /// In the view that is in use. While an earlier one is loading, it is dropped.
    void LoadModel(const std::string& modelPath);
    /// Once the scene has read the budget, a new one waits for the scene to open again.
    void SetLoadSize(float size);
    /// Forgets the request that is held back, and that a model is loading.
    void Dispose();

private:
    enum class ViewKind { AR, VR };

    void Created() override;
    void FirstFrame() override;

    void WhenSceneIsOpen(const Action<>& request);
    void FollowLoads(bool follow);
    void EnterVR();
    void EnterAR();
    static void SetVRScence();
    static void SetARScence();
    void OnARButton(bool ar);
    void ModelInfoUI();
    void ModelSetCamera();
    void OnToolQuit();
    /// A path with a control character would be cut at it by the system, and a log would carry it raw.
    static void RefusePath(std::string_view call, const std::string& path);

    static inline bool sIsSceneOpen = false;
    static inline bool sIsLoadSizeRead = false;

    Handle<anatomy::AnatomyViewModel> mViewModel;
    ViewKind mView = ViewKind::AR;
    RoutineHandle mLoad;
    /// `ModelInfoUI` runs after each load. The exit button stops that until the host asks for a view again.
    bool mIsFollowingLoads = false;
    std::shared_ptr<anatomy::SystemToolBar> mVRToolBar;
    std::shared_ptr<anatomy::ARSystemToolBar> mARToolBar;
};

/// Keeps the model buttons in sight, and offers the operations on parts only for the models that have them.
class ExternalReceive : public Component {
private:
    void Created() override;
    void FirstFrame() override;
    void ModelInfoUI();
};

} // namespace soma
