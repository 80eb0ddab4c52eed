#include "camera/CameraManage.h"
#include "engine/assets/Builtin.h"
#include "engine/assets/SceneLoad.h"
#include "engine/canvas/Canvas.h"
#include "engine/io/Folders.h"
#include "framework/messenger/IMessenger.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/BundleResManager.h"
#include "resources/loaders/BundleResMgr.h"
#include "shell/StartUp.h"
#include "shell/core/GameRoot.h"
#include "shell/core/PSceneBase.h"
#include "shell/core/ProgressBarUI.h"
#include "shell/core/SceneController.h"
#include "shell/core/SceneLoader.h"
#include "shell/installers/AnatomyGameInstall.h"
#include "shell/installers/GameInstall.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

/// What the scenes have done.
std::string story;

class Viewer : public PSceneBase {
public:
    void InitScene() override { story += "init "; }
    Routine OpenScene() override {
        CreateNullObject("Stand");
        ActiveProgressBar(true);
        co_await NextFrame();
        co_await LoadBundles({"bundles/datas"});
        ActiveOrbitCamera();
        ActiveProgressBar(false);
        ManagerCenter::Dispatch(AreaCode::CAMERA, "CAM_INIT", resLoad->LoadAsset("Bundles/Datas/EyeCameraData"));
        story += "open ";
    }
    void UnloadScene() override {
        story += "unload ";
        PSceneBase::UnloadScene();
    }
};

class Blank : public PSceneBase {};

/// Moves on from within the first step of its opening.
class Doorway : public PSceneBase {
public:
    Routine OpenScene() override {
        LoadScene("Viewer");
        co_await NextFrame();
        story += "stray ";
    }
    void UnloadScene() override { story += "leave "; }
};

class SceneSwitchTest : public EngineTest {
protected:
    SceneSwitchTest() {
        RegisterAllClasses();
        RegisterClasses<Viewer, Blank, Doorway>(ClassKind::Scene);
        Folders::SetHome(home.Path());
    }

    template <class Installer = AnatomyGameInstall>
    void Boot(std::string sceneName, std::string_view streamingFolder = "anatomy") {
        Folders::SetStreamingAssets(fmt::format("{}/streaming/{}", Folders::Share(), streamingFolder));
        SceneObject& root = SceneObject::Create("Root");
        Instantiate(*Builtin::Load<Template>("Rig/OrbitCamera"), &root);
        Instantiate(*Builtin::Load<Template>("UI/UICanvas"), &root);
        root.Add<GameRoot>().SceneName = std::move(sceneName);
        root.Add<Installer>();
        Frames();
    }

    void AwaitOpening() {
        ASSERT_TRUE(RunUntil([] { return story.ends_with("open "); }));
    }
    static void Send(std::string_view code, const Any& message = {}) {
        ManagerCenter::Dispatch(AreaCode::SCENE, code, message);
    }
    static ProgressBarUI& Bar() { return dynamic_cast<ProgressBarUI&>(*SimpleContext::Get<IProgressBar>()); }

    void ExpectOpenViewer() {
        EXPECT_TRUE(Bar().IsRunning());
        AwaitOpening();
        EXPECT_FALSE(Bar().IsRunning());
        EXPECT_EQ(Bar().ProgressBarObj->HandleSize(), 1);
        EXPECT_EQ(CameraManage::Instance().GetCameraData()->InitDis, 5);
        EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty());
    }

    TempFolder home;
};

TEST_F(SceneSwitchTest, TheGeneralInstallerOpensAScene) {
    Boot<GameInstall>("Viewer", "general");
    ExpectOpenViewer();
    EXPECT_EQ(SimpleContext::Get<IResLoad>(), BundleResMgr::Existing());
}

TEST_F(SceneSwitchTest, TheAnatomyInstallerOpensASceneAndScalesTheCanvas) {
    Boot("Viewer");
    ExpectOpenViewer();
    EXPECT_EQ(SimpleContext::Get<IResLoad>(), BundleResManager::Existing());
    EXPECT_NE(SimpleContext::Get<IMessenger>(), nullptr);
    // By the height, and upright by the width too.
    for (const auto& [size, factor] :
         {std::pair(Size{1000, 600}, 0.5f), std::pair(Size{2400, 1800}, 1.5f), std::pair(Size{5000, 3000}, 2.f),
          std::pair(Size{720, 1280}, 0.8f), std::pair(Size{1280, 720}, 0.6f), std::pair(Size{360, 640}, 0.5f)}) {
        Application::Resize(size);
        Frames();
        EXPECT_FLOAT_EQ(World::FindWithTag("UICanvas")->Get<Canvas>()->ScaleFactor(), factor);
    }
}

TEST_F(SceneSwitchTest, AReloadReusesTheSceneAndMovesTheBarAgain) {
    Boot("Viewer");
    AwaitOpening();
    const ISceneBase* first = SceneController::Instance().CurrentScene();
    const Handle<SceneObject> stand = World::Find("Stand");

    Send("SCENE_RELOAD");
    EXPECT_EQ(stand, nullptr);
    EXPECT_EQ(Bar().Progress(), 0);
    ExpectOpenViewer();
    EXPECT_EQ(story, "init open unload init open ");
    EXPECT_EQ(SceneController::Instance().CurrentScene(), first);
}

TEST_F(SceneSwitchTest, AnUnloadedScenesOpeningStopsAlsoWhenItSwitchedItself) {
    Boot("Doorway");
    EXPECT_EQ(story, "leave init ");
    Send("SCENE_LOAD", "Blank");
    Pass(1);
    EXPECT_EQ(story, "leave init unload ");

    story.clear();
    SceneController::Instance().UnLoadScene();
    EXPECT_EQ(story, "leave unload ");
}

TEST_F(SceneSwitchTest, BadRequestsLeaveTheSceneRunning) {
    Boot("Viewer");
    Send("SCENE_LOAD", 3);
    Send("SCENE_LOAD", "GameRoot");
    AwaitOpening();
    EXPECT_EQ(story, "init open ");
    EXPECT_THAT(log.Lines(LogKind::Warning), testing::ElementsAre("SCENE_LOAD:参数类型错误！"));
    EXPECT_THAT(log.Lines(LogKind::Error),
                testing::ElementsAre("类型获取为空！请检查是否添加属性：GameRoot", "未获取到该场景！！！"));
}

TEST_F(SceneSwitchTest, CreatedObjectsGoWithTheirScene) {
    Boot("Blank");
    EyeSceneBase scene;
    const Handle<SceneObject> made = scene.CreateObject("SOMA.Camera");
    ASSERT_TRUE(made && made->Get<Camera>());
    EXPECT_EQ(made->Name(), "_GameObject SOMA.Camera");
    EXPECT_EQ(scene.CreateObject<Camera>(""), nullptr);
    EXPECT_EQ(scene.CreateObject<Camera>("Bundles/Nothing"), nullptr);
    EXPECT_EQ(scene.CreateObject("NoSuchClass"), nullptr);

    scene.UnloadScene();
    EXPECT_NE(made, nullptr);
    Frames();
    EXPECT_EQ(made, nullptr);
}

TEST_F(SceneSwitchTest, TheSceneLoaderCompletesBeforeItsSceneEnters) {
    const Handle<SceneObject> old = SceneObject::Create("Old");
    SceneLoader loader(nullptr);
    float progress = 0;
    Finish(
        loader.LoadScene("Empty", [&](float value) { progress = value; }, [&] { story = old ? "before" : "after"; }));
    Frames(2);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(story, "before");
    EXPECT_EQ(old, nullptr);
}

} // namespace
} // namespace soma::test
