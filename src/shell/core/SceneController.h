#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/bus/ControlBase.h"
#include "shell/core/ISceneBase.h"

namespace soma {

/// The manager of the area `SCENE`.
class SceneModuleManager : public AreaManager<SceneModuleManager> {
public:
    void OnCreate() override;
};

/// The scene switcher. Loads are not queued: each unloads the current scene at once, however far that has opened.
class SceneController : public MonoSingleton<SceneController, ControlBase<SceneModuleManager>>,
                        public ISceneController {
public:
    void OnInit() override { Bind(SceneCode::All); }
    void Excute(std::string_view eventCode, const Any& message) override;

    void LoadScene(std::string_view sceneID) override { LoadScene(GetScene(sceneID)); }
    void UnLoadScene() override;
    /// Null before the first load.
    ISceneBase* CurrentScene() const { return mCurrentScene; }

protected:
    virtual ISceneBase* GetScene(std::string_view sceneID);
    void LoadScene(ISceneBase* scene);

private:
    struct Visited {
        std::string id;
        std::unique_ptr<ISceneBase> scene;
    };

    void Update() override;
    void Disabled() override;

    /// In the order of their first visits.
    std::vector<Visited> mScenes;
    ISceneBase* mCurrentScene = nullptr;
};

} // namespace soma
