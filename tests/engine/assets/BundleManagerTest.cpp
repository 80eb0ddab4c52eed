/*
 * Writes sets of bundles to a temporary folder, registers their manifests with a manager and loads
 * them back. Most tests publish bundles that hold a single note and compare its text, which tells
 * which record, folder or variant was used; a refused load gives its error in the same place. The
 * rest check how long bundles stay loaded, how overlapping loads share them, and when a loaded
 * scene becomes active.
 */
#include "engine/assets/BundleManager.h"

#include "engine/assets/BundleSet.h"
#include "engine/assets/Probes.h"
#include "engine/assets/SceneLoad.h"
#include "engine/io/Folders.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::HasSubstr;

// The two differ in mode and in key, so a bundle opened with the other's cipher does not pass for
// a good one.
const BundleCipher Ctr{BundleCipher::Mode::Ctr, "0123456789abcdef", "fedcba9876543210"};
const BundleCipher Cbc{BundleCipher::Mode::Cbc, "another 16 bytes", "fedcba9876543210"};

/// Holds one note, which names that of the first dependency.
NamedBundle Holding(std::string name, std::string text, std::vector<std::string> dependencies = {}) {
    NamedBundle bundle{.name = name, .dependencies = dependencies};
    // For a dependency "base" this gives "Assets/base/Note", the path under which that bundle
    // stores its own note, without the extension. No dependencies leave the reference empty.
    const std::string next = dependencies.empty() ? "" : "Assets/" + dependencies[0] + "/Note";
    bundle.content.AddData("Assets/" + name + "/Note.asset", "Note", Json::Members{{"text", text}, {"next", next}});
    return bundle;
}

class BundleManagerTest : public EngineTest {
protected:
    BundleManagerTest() {
        RegisterClasses<Note>();
        // Both folders are moved under the temporary one, so the tests neither find nor leave
        // bundles in the user's own.
        Folders::SetHome(temp / "home");
        Folders::SetStreamingAssets(temp / "streaming");
    }

    static BundleManifest Write(const std::string& folder, const std::vector<NamedBundle>& bundles,
                                const std::optional<BundleCipher>& cipher = Ctr) {
        WriteBundleSet(folder, bundles, cipher).value();
        // Reads the manifest back from disk, so the tests use what was really written and not the
        // values in memory.
        return BundleManifest::Load(paths::Join(folder, BundleManifest::FileName)).value();
    }

    void Publish(const std::string& folder, const std::vector<NamedBundle>& bundles,
                 const std::optional<BundleCipher>& cipher = Ctr) {
        manager.Add(Write(temp / folder, bundles, cipher), {temp / folder + "/manifest.dat", cipher});
    }

    /// The text of the bundle's note, or the error.
    std::string TextOf(const std::string& name) {
        // The handle lives only for this call. If nobody else holds the bundle it is unloaded on
        // return, and the next call chooses among the records afresh; several tests count on that.
        const auto bundle = Finish(manager.Load(name));
        return bundle ? (*bundle)->LoadNamed<Note>("Note")->text : bundle.error();
    }

    // `name` is taken by value because the routine is suspended while the load runs. A routine
    // stopped in that time adds nothing to `loaded`, which must outlive it.
    Routine LoadInto(std::string name, int priority, std::vector<BundleHandle>* loaded) {
        loaded->push_back((co_await manager.Load(name, {}, priority)).value());
    }

    // Declared before the manager and so destroyed after it: the files are still there while the
    // manager goes.
    TempFolder temp;
    BundleManager manager;
};

TEST_F(BundleManagerTest, EachRecordKeepsItsFolderAndCipher) {
    Publish("心 脏", {Holding("bundles/specialui", "counter")});
    Publish("b", {Holding("b", "chained")}, Cbc);
    Publish("c", {Holding("c", "plain")}, std::nullopt);

    // Differs in case from the published name, so names are matched without regard to it. The
    // folder has a space and non-ASCII letters in its name.
    EXPECT_EQ(TextOf("Bundles/SpecialUI"), "counter");
    EXPECT_EQ(TextOf("b"), "chained");
    EXPECT_EQ(TextOf("c"), "plain");
    EXPECT_THAT(temp.Read("b/b.bundle"), Not(HasSubstr("chained")));
}

TEST_F(BundleManagerTest, AnExtendedSetKeepsItsBundlesAndReplacesThoseOfTheSameName) {
    // There is no set yet, and extending does not create one.
    EXPECT_FALSE(ExtendBundleSet(temp / "set", std::vector{Holding("a", "none yet")}, Ctr));
    Write(temp / "set", {Holding("a", "old"), Holding("b", "kept")});
    ASSERT_TRUE(ExtendBundleSet(temp / "set", std::vector{Holding("a", "new"), Holding("c", "added")}, Ctr));
    manager.Add(BundleManifest::Load(temp / "set/manifest.dat").value(), {temp / "set/manifest.dat", Ctr});

    EXPECT_EQ(TextOf("a"), "new");
    EXPECT_EQ(TextOf("b"), "kept");
    EXPECT_EQ(TextOf("c"), "added");
    // "a" is replaced, not listed twice: a, b and c make three.
    EXPECT_EQ(BundleManifest::Load(temp / "set/manifest.dat")->bundleInfos.size(), 3);
}

TEST_F(BundleManagerTest, ALaterRecordCountsOnceTheLoadedBundleIsLetGo) {
    Publish("old", {Holding("a", "old")});
    // Keeps the old bundle loaded, so the record added next does not yet count for "a".
    auto held = Finish(manager.Load("a")).value();
    Publish("new", {Holding("a", "new")}, Cbc);
    EXPECT_EQ(TextOf("a"), "old");
    held.reset();
    EXPECT_EQ(TextOf("a"), "new");
}

TEST_F(BundleManagerTest, TheLastActiveVariantWins) {
    std::vector bundles{Holding("a", "low"), Holding("a", "high"), Holding("a", "usual")};
    bundles[0].variant = "sd";
    bundles[1].variant = "hd";
    Publish("a", bundles);
    EXPECT_EQ(TextOf("a"), "usual");
    // Both "usual", which has no variant, and "high" are now active; "hd" stands last in the list
    // and wins. "sd" is not listed.
    manager.SetActiveVariants({"", "hd"});
    EXPECT_EQ(TextOf("a"), "high");
}

TEST_F(BundleManagerTest, LooksInTheWritableThenTheReadOnlyFolderThenAtTheSource) {
    // Goes from the last place searched to the first. Earlier copies stay on disk, so a pass
    // succeeds only if the folder just written comes before those already filled.
    for (const std::string& folder :
         {temp / "a/", bundle_location::ReadOnlyFolder(), bundle_location::WritableFolder()}) {
        manager.Add(Write(folder, {Holding("a", folder)}), {temp / "a/", Ctr});
        EXPECT_EQ(TextOf("a"), folder);
    }
}

TEST_F(BundleManagerTest, RefusesWhatItCannotTrust) {
    const BundleManifest good = Write(temp / "a", {Holding("a", "text")});
    // Spoils one thing in a fresh copy of the good record and adds it. As the latest record it
    // counts at once, since TextOf leaves no bundle loaded.
    const auto errorWith = [&](const std::function<void(BundleInfo&, BundleSource&)>& spoil) {
        BundleManifest manifest = good;
        BundleSource source{temp / "a/", Ctr};
        spoil(manifest.bundleInfos[0], source);
        manager.Add(manifest, source);
        return TextOf("a");
    };
    // A wrong key still decrypts to something; the checksum is what reveals it.
    EXPECT_THAT(errorWith([](auto&, auto& source) { source.cipher->key = Cbc.key; }), HasSubstr("checksum"));
    EXPECT_THAT(errorWith([](auto& info, auto&) { ++info.crc; }), HasSubstr("checksum"));
    // Told before the file is read: it might be of any size.
    EXPECT_THAT(errorWith([](auto& info, auto&) { --info.fileSize; }), HasSubstr("more than the"));
    // The record names its algorithm, so a cipher of another mode is refused by name and not by a
    // failed checksum.
    EXPECT_EQ(errorWith([](auto&, auto& source) { source.cipher = Cbc; }),
              "Not support the encryption algorithm 'AES128_CTR_NONE'.");
    // This name and the absolute one below both lead to the real, intact file, so the refusal can
    // only come from the form of the name.
    EXPECT_THAT(errorWith([](auto& info, auto&) { info.filename = "../a/a.bundle"; }), HasSubstr("../a/a.bundle"));
    EXPECT_THAT(errorWith([&](auto& info, auto&) { info.filename = temp / "a/a.bundle"; }), HasSubstr("a.bundle"));
    EXPECT_THAT(errorWith([](auto& info, auto&) { info.filename = "gone"; }), HasSubstr("gone"));
    // "A" counts as "a", so case does not hide that the bundle depends on itself.
    EXPECT_THAT(errorWith([](auto& info, auto&) { info.dependencies = {"A"}; }), HasSubstr("depends on itself"));
    EXPECT_THAT(errorWith([](auto& info, auto&) { info.dependencies = {"other"}; }), HasSubstr("\"other\""));
    // The unspoiled record loads again: earlier refusals do not stick to the name.
    EXPECT_EQ(errorWith([](auto&, auto&) {}), "text");
}

TEST_F(BundleManagerTest, HandlesCountBundlesAndTheirDependencies) {
    std::vector bundles{Holding("base", "base"), Holding("a", "a", {"base"}), Holding("b", "b", {"base"})};
    bundles[1].content.AddTemplate("Kept.template", {});
    Publish("set", bundles);

    std::vector<float> progress;
    auto handles = Finish(manager.LoadAll({"a", "b"}, [&](float value) { progress.push_back(value); })).value();
    EXPECT_TRUE(!progress.empty() && std::ranges::is_sorted(progress) && progress.back() <= 1);
    // Equal pointers show that "base" was loaded once and shared.
    EXPECT_EQ(handles[0]->LoadNamed<Note>("Note")->next, handles[1]->LoadNamed<Note>("Note")->next);
    EXPECT_EQ(handles[0]->LoadNamed<Note>("Note")->next->text, "base");

    // Holds an asset of "a" to the end; its bundle must be unloaded all the same, since only
    // handles count.
    const auto kept = handles[0]->Load<Template>("Kept");
    handles.pop_back();
    EXPECT_FALSE(manager.GetLoaded("b"));
    // "a" still needs it, though "b" is gone.
    EXPECT_TRUE(manager.GetLoaded("base"));
    handles.clear();
    EXPECT_FALSE(manager.GetLoaded("a"));
    EXPECT_FALSE(manager.GetLoaded("base"));
}

TEST_F(BundleManagerTest, OverlappingLoadsShareABundleAndSurviveTheFirstBeingStopped) {
    Publish("a", {Holding("a", "text")});
    const Object owner;
    std::vector<BundleHandle> loaded;
    RoutineHandle first = Routines::Start(owner, LoadInto("a", 0, &loaded));
    Routines::Start(owner, LoadInto("a", 0, &loaded));
    // Another case and another priority still join the load that is under way.
    Routines::Start(owner, LoadInto("A", 1, &loaded));
    first.Stop();

    // Two results, not three, because the first routine is stopped before it can store its own.
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(loaded[0], loaded[1]);
}

TEST_F(BundleManagerTest, ASceneWaitsForActivation) {
    const auto scene = std::make_shared<Template>();
    scene->name = "Heart";
    scene->root.children.push_back({Json::Members{{"name", "New"}}});
    SceneObject::Create("Old");

    // This load is not allowed to activate. It must neither hold up the additive one begun after
    // it nor remove "Old".
    SceneLoad::Begin(scene)->allowActivation = false;
    const auto load = SceneLoad::Begin(scene, SceneMode::Additive);
    load->allowActivation = false;
    Frames(3);
    // Three frames are enough to get ready, and there the progress stays until activation is
    // allowed.
    EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
    EXPECT_FALSE(World::Find("New"));

    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->IsDone() && World::Find("New") && World::Find("Old"));

    // Without Additive the new scene replaces what was there, so "Old" goes.
    SceneLoad::Begin(scene);
    Frames(2);
    EXPECT_FALSE(World::Find("Old"));
}

} // namespace
} // namespace soma::test
