#include "engine/assets/BundleSet.h"
#include "engine/assets/TextAsset.h"
#include "resources/catalog/AssetId.h"
#include "resources/loaders/BundleResManager.h"
#include "resources/loaders/BundleResMgr.h"
#include "support/HttpServer.h"
#include "support/ResourcesTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// "Bundles/<name>/" with the text "Note", the template "Thing" and the scene "<name>Room".
NamedBundle MakeBundle(const std::string& name, std::string_view note) {
    NamedBundle bundle{strings::Lower("Bundles/" + name)};
    const std::string place = "Assets/Bundles/" + name + "/";
    const TemplateObject thing{Json::Members{{"name", "Thing"}}};
    bundle.content.AddFile(place + "Note.txt", AsBytes(note));
    bundle.content.AddTemplate(place + "Thing.template", thing);
    bundle.content.AddTemplate(place + name + "Room.scene", {.children = {thing}});
    return bundle;
}

class BundleLoadersTest : public ResourcesTest {
protected:
    /// A folder with a key of its own.
    std::string Write(const std::string& name, const NamedBundle& bundle) {
        const BundleEncryption key = BundleEncryption::Random();
        const std::string manifest = WriteBundleSet(folder / name, {&bundle, 1}, key.Cipher()).value();
        folder.Write(name + "/encode", key.Seal(manifest).value());
        return folder / name + "/";
    }

    /// "done" and "1" in the order they were raised.
    std::vector<std::string> Load(IResLoad& loader, const std::string& bundle) {
        std::vector<std::string> calls;
        const auto progress = [&](float part) {
            if (part == 1)
                calls.push_back("1");
        };
        Finish(loader.LoadAssetBundle(bundle, progress, [&] { calls.push_back("done"); }));
        return calls;
    }

    static std::string Note(IResLoad& loader, const std::string& name) {
        const auto note = loader.LoadAsset<TextAsset>("Bundles/" + name + "/Note");
        return note ? note->Text() : "none";
    }

    BundleResManager& manager = BundleResManager::Instance();
};

TEST(AssetId, EndsAtTheFirstDotAndIsTheNameForAScene) {
    const std::array<const char*, 3> cases[] = {
        {"Assets/Bundles/UI/Panel.template", "Bundles/UI/Panel", "Bundles/UI/Panel.template"},
        {"ASSETS/x/Bundles/Scenes/Lung.scene", "Lung", "x/Bundles/Scenes/Lung.scene"},
        {"Assets/Bundles/A/b.c.scene", "Bundles/A/b", "Bundles/A/b.c.scene"},
        {"Bundles/bare", "Bundles/bare", "Bundles/bare"}};
    for (const auto& [path, id, stored] : cases) {
        EXPECT_EQ(AssetId::Of(path).value().id, id);
        EXPECT_EQ(AssetId::Of(path).value().path, stored);
    }
    EXPECT_FALSE(AssetId::Of("Assets/bundles/x.txt"));
}

TEST_F(BundleLoadersTest, EachBundleKeepsItsFolderAndKeyAndAFailedFolderHarmsNone) {
    ASSERT_TRUE(manager.LoadResource(Write("a", MakeBundle("A", "first"))));
    ASSERT_TRUE(manager.LoadResource(Write("b", MakeBundle("B", "second"))));
    EXPECT_FALSE(manager.LoadResource(folder / "absent/"));
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("no model folder")));

    log.Clear();
    EXPECT_EQ(Note(manager, "A"), "none");
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("is not loaded")));
    EXPECT_THAT(Load(manager, "Bundles/A"), ElementsAre("done", "1"));
    EXPECT_THAT(Load(manager, "bundles/a"), ElementsAre("done", "1"));
    EXPECT_THAT(Load(manager, "bundles/c"), IsEmpty());
    Finish(manager.LoadAssetBundles({"bundles/a", "bundles/b"}));
    EXPECT_EQ(Note(manager, "A") + Note(manager, "B"), "firstsecond");
    EXPECT_EQ(manager.GetAllAssetObjects<TextAsset>("BUNDLES/b").value().size(), 1u);
    EXPECT_FALSE(manager.LoadAsset<Template>("Bundles/A/Note"));

    const Handle<SceneObject> thing = manager.LoadGameObject("Bundles/A/Thing");
    manager.RemoveAllAssetBundle();
    EXPECT_EQ(thing->Name(), "Thing(Clone)");
    EXPECT_FALSE(manager.LoadGameObject("Bundles/A/Thing"));
    EXPECT_FALSE(manager.GetAllAssetObjects<Asset>("bundles/a"));
}

TEST_F(BundleLoadersTest, ALaterEditionTakesOverOnceTheBundleIsLetGo) {
    ASSERT_TRUE(manager.LoadResource(Write("old", MakeBundle("A", "old"))));
    Load(manager, "bundles/a");
    const auto held = manager.LoadAsset("Bundles/A/Note");
    ASSERT_TRUE(manager.LoadResource(Write("new", MakeBundle("A", "newer"))));
    EXPECT_EQ(Note(manager, "A"), "old");
    manager.RemoveAssetBundle("Bundles/A");
    Load(manager, "bundles/a");
    EXPECT_EQ(Note(manager, "A"), "newer");
}

TEST_F(BundleLoadersTest, WithoutAnyManifestLoadsFail) {
    EXPECT_THAT(Load(manager, "bundles/a"), IsEmpty());
    Finish(manager.LoadAssetBundles({"bundles/a"}, {}, [] { FAIL(); }));
    Finish(manager.LoadSceneAsyn("ARoom", {}, [] { FAIL(); }));
    Finish(manager.LoadAssetAsyn("Bundles/A/Note", {}, [] { FAIL(); }));
    EXPECT_FALSE(manager.LoadAsset("Bundles/A/Note"));
}

TEST_F(BundleLoadersTest, AwaitedAssetsFetchTheirBundleAndOtherwiseCostNoFrame) {
    Write("a", MakeBundle("A", "first"));
    HttpServer server(folder.Path());
    manager.ServerFolder = server.Address("a/");
    Finish(manager.IEInitialize());
    server.SetFault(HttpServer::Fault::NotFound);
    std::vector<std::shared_ptr<Asset>> assets;
    const auto keep = [&](std::shared_ptr<Asset> asset) { assets.push_back(asset); };
    Finish(manager.LoadAssetAsyn("Bundles/A/Note", {}, keep));
    EXPECT_THAT(assets, ElementsAre(nullptr));
    server.SetFault(HttpServer::Fault::None);
    EXPECT_EQ(Finish(manager.LoadAsyncAsset<TextAsset>("Bundles/A/Note"))->Text(), "first");

    Load(manager, "bundles/a");
    const auto start = Clock::FrameNumber();
    for (int i = 0; i < 2223; ++i)
        Finish(manager.LoadAssetAsyn("Bundles/A/Thing", {}, keep));
    EXPECT_EQ(std::ranges::count(assets, nullptr), 1);
    EXPECT_LT(Clock::FrameNumber() - start, 1000);
}

TEST_F(BundleLoadersTest, ASceneHoldsItsBundleOnlyWhileItLoads) {
    ASSERT_TRUE(manager.LoadResource(Write("a", MakeBundle("A", ""))));
    const Handle<SceneObject> earlier = SceneObject::Create("Earlier");
    std::vector<float> progress;
    bool isDone = false;
    Finish(manager.LoadSceneAsyn(
        "ARoom", SceneMode::Additive, [&](float part) { progress.push_back(part); },
        [&] { isDone = World::Find("Thing") != nullptr; }));
    EXPECT_TRUE(isDone && earlier);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, testing::IsSupersetOf({0.8f, 1.f}));
    EXPECT_FALSE(manager.Resources()->Manager().GetLoaded("bundles/a"));
    manager.UnloadScene("ARoom");
    Frames();
    EXPECT_FALSE(World::Find("Thing"));

    const auto held = manager.Resources()->LoadSceneAsync("Bundles/A/ARoom.scene", SceneMode::Single);
    held->allowActivation = false;
    ASSERT_TRUE(RunUntil([&] { return held->state == SceneLoadingResult::State::SceneActivationReady; }));
    Pass(1);
    EXPECT_TRUE(earlier);
    held->allowActivation = true;
    ASSERT_TRUE(RunUntil([&] { return held->outcome.has_value(); }));
    EXPECT_FALSE(earlier);

    Finish(manager.LoadSceneAsyn("Unknown", {}, [] { FAIL(); }));
    EXPECT_TRUE(log.Contains("场景ID不存在Unknown"));
    EXPECT_TRUE(log.Contains("Loads scene '' failure.Error:Parses the path info '' failure."));
}

TEST_F(BundleLoadersTest, TheGeneralLoaderServesOneSetInWhichTheFirstIdWins) {
    std::vector<NamedBundle> set{MakeBundle("A", "first"), {"bundles/twin"}};
    set[1].content.AddFile("Assets/Bundles/A/Note.md", AsBytes("second"));
    ASSERT_TRUE(WriteBundleSet(folder / "bundles", set, BundleEncryption::Default().Cipher(BundleCipher::Mode::Cbc)));
    Folders::SetStreamingAssets(folder.Path());
    BundleResMgr& general = BundleResMgr::Instance();
    Finish(general.IEInitialize());

    EXPECT_THAT(Load(general, "bundles/a"), ElementsAre("done", "1"));
    EXPECT_THAT(Load(general, "bundles/a"), IsEmpty());
    Load(general, "bundles/twin");
    EXPECT_EQ(Note(general, "A"), "first");
    EXPECT_EQ(Note(general, "B"), "none");
    Finish(general.LoadAssetAsync<Template>("Bundles/A/Note", {}, [] { FAIL(); }));
    EXPECT_THAT(Complaints(), ElementsAre("资源ID不存在Bundles/B/Note", HasSubstr("Load failure.Error:")));
    EXPECT_THROW(std::ignore = general.LoadAssetAsyn("Bundles/A/Note", {}, {}), std::logic_error);
}

TEST_F(BundleLoadersTest, BothOpenTheSetsThatTheBuildMakes) {
    manager.Initial();
    Folders::SetStreamingAssets(Folders::Share() + "/streaming/general");
    BundleResMgr::Instance().Initial();
    EXPECT_TRUE(manager.Resources() && BundleResMgr::Instance().Resources());
    EXPECT_THAT(Complaints(), IsEmpty());

    manager.SetLocalResource(true);
    EXPECT_TRUE(manager.LoadAsset<Template>("Rig/Lights"));
    manager.SetLocalResource(false);
    EXPECT_FALSE(manager.LoadAsset<Template>("Rig/Lights"));
}

} // namespace
} // namespace soma::test
