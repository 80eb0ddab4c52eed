#include "engine/render/Material.h"
#include "resources/builtin/ResManager.h"
#include "resources/builtin/ResourceLoader.h"
#include "resources/downloads/ResMgr.h"
#include "support/HttpServer.h"
#include "support/ResourcesTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using BuiltinLoadersTest = ResourcesTest;

TEST_F(BuiltinLoadersTest, TheSharedCopyIsMadeAnewOnceDestroyed) {
    ResManager& manager = ResManager::Instance();
    EXPECT_EQ(manager.Owner().Path(), "资源加载管理器");
    SceneObject* shared = manager.LoadAssetOnly("Rig/Lights", true);
    EXPECT_EQ(manager.LoadAssetOnly("Rig/Lights", true), shared);
    EXPECT_NE(manager.LoadAsset("Rig/Lights", true), shared);
    shared->DestroyNow();
    EXPECT_TRUE(Handle<SceneObject>(manager.LoadAssetOnly("Rig/Lights", true)));
    EXPECT_FALSE(manager.LoadResource<Material>("Rig/Lights", true));

    EXPECT_FALSE(manager.LoadAssetOnly("Absent", false));
    EXPECT_THAT(Complaints(), ElementsAre(StartsWith("SOMA.ResManager/GetInstance()"), HasSubstr("克隆资源不成功")));
}

TEST_F(BuiltinLoadersTest, FoldersStandForBundles) {
    IResLoad& loader = ResourceLoader::Instance();
    std::vector<std::int64_t> frames;
    const auto note = [&, start = Clock::FrameNumber()] { frames.push_back(Clock::FrameNumber() - start); };
    Finish(loader.LoadAssetBundle("any", note, note));
    EXPECT_THAT(frames, ElementsAre(0, 1));
    EXPECT_THAT(*loader.GetAllAssetObjects<Template>("Rig"),
                testing::Contains(loader.LoadAsset<Template>("Rig/Lights")));
    Finish(loader.LoadSceneAsyn("Absent", {}, [] { FAIL(); }));
    EXPECT_THAT(Complaints(), ElementsAre("Not found the scene 'Absent'."));
}

/// Serves a copy of the downloads that the build makes.
class ResMgrTest : public ResourcesTest {
protected:
    ResMgrTest() {
        EXPECT_TRUE(Files::Copy(Folders::StreamingAssets() + "/downloads", folder / "served"));
        loader.Bundles.Setting.Path = server.Address();
    }

    HttpServer server{folder / "served"};
    ResMgr& loader = ResMgr::Instance();
};

TEST_F(ResMgrTest, FindsASceneThroughTheListsAndDownloadsItsBundle) {
    Finish(loader.LoadConfig("config.txt"));
    Finish(loader.LoadManifest());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_FALSE(loader.LoadAsset("Scene"));

    bool wasThere = false;
    Finish(loader.LoadSceneAsyn("Scene", {}, [&] { wasThere = World::Find("DownloadedCube") != nullptr; }));
    EXPECT_TRUE(wasThere);
    EXPECT_THAT(*loader.GetAllAssetNames("bundles/example"), ElementsAre(testing::EndsWith("Scene.scene")));

    AssetLoader assets(loader.Bundles);
    SceneObject* kept = assets.LoadGameObject("Scene", true);
    EXPECT_EQ(assets.LoadGameObject("Scene", true), kept);
    kept->DestroyNow();
    const Handle<SceneObject> renewed = assets.LoadGameObject("Scene", true);
    EXPECT_TRUE(renewed);
    assets.Clear();
    loader.RemoveAssetBundle("bundles/example");
    Frames();
    EXPECT_FALSE(renewed);
    EXPECT_FALSE(loader.GetAllAssetObjects<Asset>("bundles/example"));
}

TEST_F(ResMgrTest, ASetGoesOnPastFailuresAndItsProgressOnlyRises) {
    folder.Write("served/cut.bundle", folder.Read("served/assetlist.bundle").substr(0, 21));
    folder.Write("outside.bundle", folder.Read("served/assetlist.bundle"));
    folder.Write("served/more.txt", R"({"assetBundleInfos":[{"AssetName":"cut","BundleName":"cut.bundle"},
        {"AssetName":"gone","BundleName":"gone.bundle"},{"AssetName":"out","BundleName":"../outside.bundle"}]})");
    Finish(loader.LoadConfig("config.txt"));
    Finish(loader.LoadConfig("more.txt"));

    std::vector<float> progress;
    Finish(loader.LoadAssetBundles(
        {"assetlist", "cut", "gone", "out", "unlisted", "bundles/example"},
        [&](float part) { progress.push_back(part); }, [] { FAIL(); }));
    EXPECT_THAT(Complaints(), testing::AllOf(testing::SizeIs(4), testing::Each(StartsWith("资源下载错误："))));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(loader.Bundles.IsInAssetBundleCache("bundles/example"));

    int doneCount = 0;
    Finish(loader.LoadAssetBundle("assetlist", {}, [] { FAIL(); }));
    Finish(loader.LoadAssetBundles({"assetlist", "bundles/example"}, {}, [&] { ++doneCount; }));
    EXPECT_EQ(doneCount, 1);
}

} // namespace
} // namespace soma::test
