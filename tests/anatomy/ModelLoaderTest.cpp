/*
 * Tests the model loader on folders, an HTTP server and a zip, with content that is whole,
 * damaged, slow to come or wrongly sealed. Open loads a path to its end and gives the record, or
 * null after a refusal. Show then builds the parts to prove that the bundle can be used, and
 * NameOf reads a part's name from the tables that came with it. The resources and tables are
 * shared instances, so a failed load could harm the next one; several tests therefore load a good
 * folder after each bad one.
 */
#include "anatomy/loading/ModelLoader.h"

#include "engine/core/Strings.h"
#include "engine/io/WebLoader.h"
#include "engine/render/Renderer.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/loaders/BundleResManager.h"
#include "resources/tables/DataManager.h"
#include "resources/tables/ModelAssetsInfo.h"
#include "support/HttpServer.h"
#include "support/ModelFolders.h"
#include "support/ResourcesTest.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

using namespace anatomy;
using testing::IsEmpty;
using Fault = HttpServer::Fault;

class ModelLoaderTest : public ResourcesTest {
protected:
    ModelLoaderTest() {
        SimpleContext::Regist<IResLoad>(&resources);
        resources.Initial();
        loader.emplace();
    }

    std::shared_ptr<BundleInfoData> Open(const std::string& path) {
        std::vector<std::shared_ptr<BundleInfoData>> results;
        progress.clear();
        Finish(loader->LoadAsyn(
            path, [this](float part) { progress.push_back(part); },
            [&](std::shared_ptr<BundleInfoData> record) { results.push_back(record); }));
        // The callback has to come exactly once, after a failure too, where it brings null.
        EXPECT_EQ(results.size(), 1u) << path;
        return results.empty() ? nullptr : results.front();
    }

    /// Puts the model into the scene, and gives its parts' renderers.
    std::vector<MeshRenderer*> Show(const BundleInfoData& record) {
        SceneObject& root = SceneObject::Create();
        if (const auto list = resources.LoadAsset<ModelAssetsInfo>(record.BundlePath + "/ModelAssets"))
            for (const ModelAsset& asset : list->ModelAssets)
                resources.LoadGameObject(record.BundlePath + "/" + asset.Id, &root);
        return root.GetAllInChildren<MeshRenderer>();
    }

    // Gives an empty text when the part has no row, which is also how a test sees that the table
    // was not loaded.
    static std::string NameOf(const std::string& part) {
        const auto row = DataManager::Instance().Get<ModelRealtaionInfo>(table_names::Relations, part);
        return row ? row->NameCN : "";
    }

    // A refusal has to be logged and must leave the shared resources fit for the next model. The
    // good folder is unloaded again at the end, so that each call starts alike.
    void ExpectRefusedAndThenAGoodFolderLoads(const std::string& path) {
        log.Clear();
        EXPECT_FALSE(Open(path));
        EXPECT_THAT(Complaints(), testing::Not(IsEmpty()));
        const auto record = Open(good);
        ASSERT_TRUE(record);
        EXPECT_EQ(Show(*record).size(), 3u);
        EXPECT_EQ(NameOf("Left"), "左块");
        loader->Unload(good);
    }

    /// Gives the names of a model's tables, each of them in its folder.
    std::vector<std::string> WriteModelWithAllTables(const std::string& place) {
        WriteModel(folder / place);
        using namespace table_names;
        const std::vector<std::string> tables = {HotPoints,  Tree,  Catalog,  Relations,
                                                 Extensions, Links, MarkMenu, MarkStyles};
        // Only tables that the small model lacks are written, empty but well formed, so the ones
        // it has keep their rows, such as the name of "Left".
        for (const std::string& name : tables)
            if (!Files::IsFile(folder / place + "/" + name + Extension))
                folder.Write(place + "/" + name + Extension, R"({"InfoList":[]})");
        return tables;
    }

    BundleResManager& resources = BundleResManager::Instance();
    // Optional, so that the constructor can build it after the resources are registered and set
    // up; a plain member would be built before the constructor's body runs.
    std::optional<ModelLoader> loader;
    std::vector<float> progress;
    const std::string good = WriteModel(folder / "good");
};

TEST_F(ModelLoaderTest, TheHeartLoadsFromADiskAServerAndAZip) {
    const auto heart = PackedHeart();
    if (!heart)
        GTEST_SKIP() << "the real models are not there";
    // The space and the Chinese characters have to survive the way into a web address, and
    // ".zipped" in a folder's name must not be taken for an archive.
    const std::string place = "my 模型.zipped/心脏";
    ASSERT_TRUE(Files::Copy(*heart, folder / place));
    const auto further = {table_names::HotPoints, table_names::Catalog, table_names::Links, table_names::MarkMenu,
                          table_names::MarkStyles};
    for (const std::string name : further)
        folder.Write(place + "/" + name + ".dat", R"({"InfoList": [{"Id": "1"}]})");
    // This table has no InfoList, so it is read but holds no rows. That gives the log line
    // expected below, which does not count as a complaint.
    folder.Write(place + "/ModelTreeStuctureInfo.dat", R"({"Id": "heart"})");
    const std::string encode = folder.Read(place + "/encode");
    const auto key = BundleEncryption::Open(encode, folder.Read(place + "/manifest.dat")).value();
    const HttpServer server(folder.Path());

    // The same model on disk, from the server and in an archive, where "!/" parts the archive's
    // path from the folder inside it.
    for (const std::string& path :
         {folder / place, server.Address(place), ZipFolder(folder / "book.zip", folder / place, "心脏/") + "!/心脏"}) {
        SCOPED_TRACE(path);
        log.Clear();
        const auto record = Open(path);
        ASSERT_TRUE(record);
        EXPECT_EQ(ViewModelBinder::Get<AnatomyViewModel>()->BundelInfoDataConfig.Value(), record);
        // The progress may repeat a value but not fall, and it has to end at 1.
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(progress.back(), 1);

        const auto parts = Show(*record);
        ASSERT_EQ(parts.size(), 112u);
        EXPECT_NE(NameOf(parts.front()->Owner().Name()), "");
        EXPECT_TRUE(DataManager::Instance().GetTable<ModelExtensionInfoList>(table_names::Extensions));
        for (const char* name : further)
            EXPECT_TRUE(DataManager::Instance().GetTable<IDataInfo>(name)) << name;
        EXPECT_TRUE(log.Contains("解析数据为空！ModelTreeStuctureInfo"));
        EXPECT_THAT(Complaints(), IsEmpty());
        // Neither the key, its IV nor the beginning of the encode file may reach the log.
        EXPECT_FALSE(log.Contains(key.BundleKey) || log.Contains(key.BundleIV) || log.Contains(encode.substr(0, 16)));

        loader->Unload(path);
        EXPECT_FALSE(resources.Resources()->Manager().GetLoaded(record->BundlePath));
    }
}

TEST_F(ModelLoaderTest, SubModelsOfOneNameGiveTheirOwnMeshesAndTables) {
    const std::vector<std::string> places{"A", "A/child1", "B", "B/child1"};
    // The first mesh is scaled by 1, 2, 3 and 4 in turn, and the table row carries the folder's
    // own name. A mix-up between the two folders called child1 would thus show in the extent,
    // which goes from 0.8 to 3.2, and in the name.
    for (float scale = 1; const std::string& place : places) {
        ModelFolder content = SmallModel();
        content.relations.InfoList.front()->Id = "Probe";
        content.relations.InfoList.front()->NameCN = place;
        for (Vec3& position : content.model.meshes[0].positions)
            position *= scale;
        WriteModel(folder / place, content);
        ++scale;
    }
    std::vector<std::string> bundles;
    for (float scale = 1; const std::string& place : places) {
        // Loaded with a slash at the end, while the unloads below name the folders without one;
        // both have to mean the same folder.
        const auto record = Open(folder / place + "/");
        ASSERT_TRUE(record);
        EXPECT_EQ(NameOf("Probe"), place);
        EXPECT_NEAR(Show(*record).at(0)->WorldBounds().Extent().x, 0.8f * scale++, 1e-4f);
        bundles.push_back(record->BundlePath);
    }
    EXPECT_THAT(Complaints(), IsEmpty()) << "tables that a folder lacks are no error";

    auto& viewModel = *ViewModelBinder::Get<AnatomyViewModel>();
    // Backslashes name the same folder. Just this child goes, and the one under "A", which has the
    // same last name, stays.
    loader->Unload(strings::Replace(folder / "B/child1", "/", "\\"));
    EXPECT_TRUE(resources.GetAssetBundle(bundles[1]));
    EXPECT_FALSE(resources.GetAssetBundle(bundles[3]));
    EXPECT_EQ(viewModel.CmdStackCount.Value(), -1);
    // An unload that succeeds sets -1. With 2 in its place, the failed unloads below can be seen
    // to leave the value alone.
    viewModel.CmdStackCount.SetValue(2);
    for (const std::string other : {"books/A", "A"}) {
        loader->Unload(other);
        EXPECT_TRUE(resources.GetAssetBundle(bundles[0])) << "only a whole path names a folder: " << other;
    }
    EXPECT_TRUE(log.Contains("卸载失败 ,ID :A"));
    EXPECT_EQ(viewModel.CmdStackCount.Value(), 2);
    loader->Unload(folder / "A");
    EXPECT_FALSE(resources.GetAssetBundle(bundles[0]));
}

TEST_F(ModelLoaderTest, AReloadThatNamesAnotherBundleLetsGoOfTheOldOne) {
    ModelFolder content = SmallModel();
    content.bundlePath = "first";
    const std::string path = WriteModel(folder / "again", content);
    ASSERT_TRUE(Open(path));
    // The folder stays the same and names another bundle. Unload is given just the path, so unless
    // the reload lets go of "first", no later call would.
    content.bundlePath = "second";
    WriteModel(path, content);
    ASSERT_TRUE(Open(path));
    EXPECT_FALSE(resources.GetAssetBundle("first"));
    EXPECT_TRUE(resources.GetAssetBundle("second"));
    loader->Unload(path);
    EXPECT_FALSE(resources.GetAssetBundle("second"));
}

TEST_F(ModelLoaderTest, OneFailureGivesOneLine) {
    const auto changed = [&](const std::string& place, const std::function<void(const std::string&)>& change) {
        const std::string path = WriteModel(folder / place);
        change(path);
        return path;
    };
    const HttpServer server(folder.Path());
    struct Case {
        std::string path;
        bool isLoaded;
    };
    const Case cases[] = {
        {folder / "nowhere", false},
        {server.Address("nowhere"), false},
        {changed("unrecorded", [](const std::string& path) { ASSERT_TRUE(Files::Remove(path + "/Config.dat")); }),
         false},
        {changed("unnamed",
                 [](const std::string& path) {
                     auto record = FromJson<BundleInfoData>(*Files::ReadText(path + "/Config.dat")).value();
                     // The loader takes a record without a bundle path and has no complaint; it is
                     // a load through the manager that fails on it.
                     record.BundlePath.clear();
                     ASSERT_TRUE(Files::Write(path + "/Config.dat", ToJson(record)));
                 }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        EXPECT_EQ(Open(c.path) != nullptr, c.isLoaded);
        EXPECT_THAT(Complaints(), testing::SizeIs(c.isLoaded ? 0 : 1));
    }
    // For a folder that is not there, the loader has to stop before it asks for the record.
    EXPECT_THAT(server.Requests(), testing::Not(testing::Contains(testing::HasSubstr("nowhere/Config.dat"))));
}

TEST_F(ModelLoaderTest, AServerThatStallsOnTheTablesCostsOneSilence) {
    const std::string place = "stalling";
    const auto tables = WriteModelWithAllTables(place);
    HttpServer server(folder.Path());
    // The names of the table files end in this, so the other files are still served while each
    // table is kept waiting.
    server.SetFault(Fault::Stall, "Info.dat");
    // Longer than the test may take: tables asked for one after another would never all be asked for.
    WebLoader::SetDefaultTimeout(600);
    const auto asked = [&server] {
        return std::ranges::count_if(server.Requests(),
                                     [](const std::string& path) { return path.ends_with("Info.dat"); });
    };

    std::shared_ptr<BundleInfoData> record;
    const Object owner;
    // Started but not waited for, unlike in Open, so that the requests can be counted while the
    // answers are still out.
    const RoutineHandle loading =
        Routines::Start(owner, loader->LoadAsyn(server.Address(place), {},
                                                [&](std::shared_ptr<BundleInfoData> read) { record = read; }));
    EXPECT_TRUE(RunUntil([&] { return asked() == std::ssize(tables); }))
        << "all are asked for while the first is kept waiting";
    EXPECT_TRUE(loading.IsRunning());
    server.SetFault(Fault::None);
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    ASSERT_TRUE(record);
    EXPECT_EQ(NameOf("Left"), "左块");
    // The count is unchanged, so no table was asked for a second time after the fault was lifted.
    EXPECT_EQ(asked(), std::ssize(tables));
}

TEST_F(ModelLoaderTest, TablesThatFailAlikeAreToldInOneLine) {
    const std::string place = "failing";
    const auto tables = WriteModelWithAllTables(place);
    HttpServer server(folder.Path());
    const std::string markStyles = std::string(table_names::MarkStyles) + table_names::Extension;
    const std::pair<Fault, std::string> faults[] = {
        {Fault::Stall, "Info.dat"},
        {Fault::ServerError, "Info.dat"},
        {Fault::Stall, markStyles},
    };
    // In the first two rounds all eight tables fail for the same reason and share one line. In the
    // third a single table fails, and that gives one line as well.
    for (const auto& [fault, files] : faults) {
        SCOPED_TRACE(files);
        server.SetFault(fault, files);
        // Only a silence is to be waited out: on a loaded machine a short wait would fail an answer as well.
        WebLoader::SetDefaultTimeout(fault == Fault::Stall ? 0.2f : 60);
        log.Clear();
        EXPECT_TRUE(Open(server.Address(place))) << "a model can be shown without its tables";
        EXPECT_THAT(Complaints(), testing::SizeIs(1));
    }

    server.SetFault(Fault::None);
    WebLoader::SetDefaultTimeout(60);
    // These two arrive in full but break off in the middle of the JSON, so each is a fault of its
    // own file and gets its own line.
    for (const std::string name : {table_names::Relations, table_names::Links})
        folder.Write(place + "/" + name + table_names::Extension, "{\"InfoList\": [");
    log.Clear();
    EXPECT_TRUE(Open(server.Address(place)));
    EXPECT_THAT(Complaints(), testing::SizeIs(2)) << "a table damaged on its own has a line of its own";
}

TEST_F(ModelLoaderTest, EachDamagedFileIsReported) {
    // Without a function the file stays deleted; the others change its content, which is then
    // written back.
    const std::pair<const char*, void (*)(std::string&)> damages[] = {
        {"missing", nullptr},
        {"empty", [](std::string& content) { content.clear(); }},
        {"cut short", [](std::string& content) { content.resize(content.size() / 2); }},
        {"flipped", [](std::string& content) { content[0] ^= 4; }},
    };
    const HttpServer server(folder.Path());
    int count = 0;
    for (const std::string file : {"Config.dat", "manifest.dat", "encode", "bundle", "table_ModelRealtaionInfo.dat"}) {
        for (const auto& [kind, damage] : damages) {
            SCOPED_TRACE(file + " " + kind);
            // Five files with four kinds of damage make 20 folders. Each has a path of its own, so
            // nothing kept from an earlier case can answer for it.
            const std::string place = fmt::format("damaged{}/", ++count);
            WriteModel(folder / place);
            const auto manifest = BundleManifest::Load(folder / place + "manifest.dat").value();
            // The bundle's file name is known only from the manifest, which is therefore read
            // before anything is damaged.
            const std::string name = place + (file == "bundle" ? manifest.bundleInfos[0].filename : file);
            std::string content = folder.Read(name);
            ASSERT_TRUE(Files::Remove(folder / name));
            if (damage) {
                damage(content);
                folder.Write(name, content);
            }
            if (file.starts_with("table")) {
                log.Clear();
                EXPECT_TRUE(Open(folder / place)) << "a model can be shown without its names";
                EXPECT_EQ(NameOf("Left"), "");
                // A table that is absent or empty counts as none and gives no line, while one cut
                // short or flipped gives one. In the "missing" case content still holds the old
                // text, so damage has to be tested too.
                EXPECT_EQ(Complaints().size(), damage && !content.empty() ? 1u : 0u);
            } else {
                ExpectRefusedAndThenAGoodFolderLoads(folder / place);
                ExpectRefusedAndThenAGoodFolderLoads(server.Address(place));
            }
        }
    }
}

TEST_F(ModelLoaderTest, AWrongKeyOrABundleOutsideTheFolderIsRefused) {
    const std::string path = WriteModel(folder / "bad");
    const std::string text = folder.Read("bad/manifest.dat");
    // Opened while the files are still whole, because the cases below need the right key to seal
    // their changed manifests.
    const BundleEncryption key = BundleEncryption::Open(folder.Read("bad/encode"), text).value();
    // The manifest is the same, but it is sealed with a new random key that does not fit the
    // bundle.
    folder.Write("bad/encode", BundleEncryption::Random().Seal(text).value());
    ExpectRefusedAndThenAGoodFolderLoads(path);

    BundleManifest manifest = FromJson<BundleManifest>(text).value();
    // A reference into the manifest, so that the lambda's assignment changes what is written.
    std::string& filename = manifest.bundleInfos[0].filename;
    const std::string outside = folder.Write("outside", folder.Read("bad/" + filename));
    // Writes the manifest and its sealed form together. With the old encode, a refusal could come
    // from the mismatch between the two and not from the file name.
    const auto name = [&](std::string replacement) {
        filename = replacement;
        folder.Write("bad/manifest.dat", ToJson(manifest));
        folder.Write("bad/encode", key.Seal(ToJson(manifest)).value());
    };
    // The file's own path, and one step up with either kind of slash. The target is a whole
    // bundle, so its place is the reason to refuse it.
    for (const std::string& escape : {outside, std::string("../outside"), std::string("..\\outside")}) {
        name(escape);
        ExpectRefusedAndThenAGoodFolderLoads(path);
    }
    ASSERT_TRUE(Files::Copy(outside, path + "/inside"));
    name("inside");
    // The same bytes load from inside the folder, so it was not the new name as such that led to
    // the refusals.
    EXPECT_TRUE(Open(path));
}

TEST_F(ModelLoaderTest, AFailingServerIsReported) {
    const auto manifest = BundleManifest::Load(WriteModel(folder / "served") + "/manifest.dat").value();
    HttpServer server(folder.Path());
    for (const Fault fault : {Fault::NotFound, Fault::Stall, Fault::Drop}) {
        for (const std::string file :
             {"encode", "manifest.dat", "Config.dat", manifest.bundleInfos[0].filename.c_str()}) {
            SCOPED_TRACE(file);
            server.SetFault(fault, file);
            WebLoader::SetDefaultTimeout(fault == Fault::Stall ? 0.2f : 60);
            // The good folder is read from disk, so the fault still set on the server does not
            // touch it.
            ExpectRefusedAndThenAGoodFolderLoads(server.Address("served"));
        }
    }
    server.SetFault(Fault::None);
    // The address that was refused twelve times, for three faults on four files, loads once the
    // server is well again, so no failure was remembered.
    EXPECT_TRUE(Open(server.Address("served")));
}

} // namespace
} // namespace soma::test
