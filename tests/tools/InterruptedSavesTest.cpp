// Every save is broken off at each step of its writing, by a failure and by a kill: each file is afterwards the old or
// the new one, whole, and a failure is reported as one. The next save after a kill leaves exactly the files that a
// save that ran through would have.

#include <map>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include "anatomy/ShowerTest.h"
#include "display/raycast/KeyRayCast.h"
#include "display/windows/ModelViewWindow.h"
#include "engine/core/Strings.h"
#include "engine/io/FileSet.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"
#include "engine/io/WriteFaults.h"
#include "engine/io/ZipFiles.h"
#include "support/EngineTest.h"
#include "support/FolderContents.h"
#include "support/StartedPrograms.h"
#include "support/TempFolder.h"
#include "tools/editor/ModelToolEditorMgr.h"
#include "tools/packaging/ZipUtils.h"
#include "tools/placement/ARTargetImageInfoMgr.h"

namespace soma::test {
namespace {

using write_faults::Fault;

using Snapshot = FolderContents;

/// A kill leaves the temporary file it was writing, which nothing reads until the next save removes it.
Snapshot Take(const std::string& folder, Temporaries temporaries = Temporaries::Skipped) {
    return TakeContents(folder, temporaries);
}

void Restore(const std::string& folder, const Snapshot& files) {
    RestoreContents(folder, files);
}

/// Captures are named by the time they were taken; each run takes them at another. The ids become "#1", "#2" in the
/// order of time, in names and texts, and the times of day are dropped.
Snapshot Comparable(const Snapshot& files) {
    static const std::regex Id("[0-9]{17}"), Time("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    std::set<std::string> ids;
    for (const auto& [name, content] : files)
        for (std::sregex_iterator at(name.begin(), name.end(), Id), end; at != end; ++at)
            ids.insert(at->str());
    const auto canonical = [&](std::string text) {
        for (int number = 1; const std::string& id : ids)
            text = strings::Replace(text, id, fmt::format("#{}", number++));
        return std::regex_replace(text, Time, "T");
    };
    Snapshot comparable;
    for (const auto& [name, content] : files)
        comparable[canonical(name)] = content.contains('\0') ? content : canonical(content);
    return comparable;
}

/// Each file as it was or as the whole save would have left it; a missing one was missing in one of them.
void ExpectOldOrNew(const Snapshot& before, const Snapshot& whole, const Snapshot& after, std::string_view what) {
    const Snapshot old = Comparable(before), fresh = Comparable(whole), now = Comparable(after);
    std::set<std::string> names;
    for (const Snapshot* files : {&old, &fresh, &now})
        for (const auto& [name, content] : *files)
            names.insert(name);
    for (const std::string& name : names) {
        const auto find = [&](const Snapshot& files) {
            const auto found = files.find(name);
            return found == files.end() ? std::optional<std::string>() : found->second;
        };
        const auto is = find(now);
        EXPECT_TRUE(is == find(old) || is == find(fresh))
            << what << ": " << name << (is ? " is neither the old file nor the new one" : " is missing");
    }
}

/// One kind of save. `prepare` leaves the files that the save replaces; `save` tells whether it succeeded.
struct Save {
    std::string kind;
    std::function<void()> prepare;
    std::function<bool()> save;
    /// Captures are named by the time they were taken: a kill can leave a picture that its index never names.
    bool namesByTime = false;
    /// Where its files are replaced as one, if they are: all of them are old or all of them new, once the next reader
    /// of that folder has finished what a kill left.
    std::string wholeIn;
};

/// Breaks each step of a save off in turn, and checks what is left in `root`, which holds all that the save writes.
class Interruptions {
public:
    explicit Interruptions(std::string root) : mRoot(std::move(root)) {}
    ~Interruptions() { write_faults::Disarm(); }

    void Interrupt(const Save& row) {
        row.prepare();
        const Snapshot old = Take(mRoot);
        const auto [whole, steps] = RunWhole(row, old);
        EXPECT_NE(Comparable(whole), Comparable(old)) << row.kind << " changes nothing";
        EXPECT_GT(steps, 0) << row.kind;
        for (int step = 1; step <= steps; ++step) {
            FailAt(row, step, old, whole);
            KillAt(row, step, old, whole);
        }
    }

private:
    /// The new files, and the number of steps of a save that runs through.
    std::pair<Snapshot, int> RunWhole(const Save& row, const Snapshot& old) const {
        Restore(mRoot, old);
        write_faults::Arm(0, Fault::None);
        EXPECT_TRUE(row.save()) << row.kind;
        write_faults::Disarm();
        return {Take(mRoot), write_faults::Counted()};
    }

    void FailAt(const Save& row, int step, const Snapshot& old, const Snapshot& whole) const {
        Restore(mRoot, old);
        write_faults::Arm(step, Fault::Fail);
        const bool saved = row.save();
        write_faults::Disarm();
        const std::string what = fmt::format("{}, failing at step {}", row.kind, step);
        EXPECT_FALSE(saved) << what;
        const Snapshot after = Take(mRoot, Temporaries::Listed);
        EXPECT_TRUE(std::ranges::none_of(after, [](const auto& file) { return IsTemporaryName(file.first); })) << what;
        ExpectOldOrNew(old, whole, after, what);
        if (!row.wholeIn.empty())
            EXPECT_TRUE(Comparable(after) == Comparable(old)) << what << ": the set is not the old one";
    }

    void KillAt(const Save& row, int step, const Snapshot& old, const Snapshot& whole) const {
        Restore(mRoot, old);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            write_faults::Arm(step, Fault::Kill);
            row.save();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string what = fmt::format("{}, killed at step {}", row.kind, step);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << what;
        ExpectOldOrNew(old, whole, Take(mRoot), what);
        if (!row.wholeIn.empty()) {
            FileSet::Recover(row.wholeIn);
            const Snapshot now = Comparable(Take(mRoot));
            EXPECT_TRUE(now == Comparable(old) || now == Comparable(whole)) << what << ": the set is mixed";
        }

        EXPECT_TRUE(row.save()) << what << ", then saved";
        const Snapshot saved = Take(mRoot, Temporaries::Listed);
        EXPECT_TRUE(std::ranges::none_of(saved, [](const auto& file) { return IsTemporaryName(file.first); })) << what;
        if (!row.namesByTime)
            ExpectSame(saved, whole, what + ", then saved");
    }

    static void ExpectSame(const Snapshot& now, const Snapshot& wanted, std::string_view what) {
        const Snapshot is = Comparable(now), should = Comparable(wanted);
        for (const auto& [name, content] : is)
            EXPECT_TRUE(should.contains(name)) << what << ": " << name << " is left over";
        for (const auto& [name, content] : should)
            EXPECT_TRUE(is.contains(name) && is.at(name) == content) << what << ": " << name << " differs";
    }

    std::string mRoot;
};

class InterruptedSaves : public EngineTest {
protected:
    InterruptedSaves() { Folders::SetHome(home.Path()); }

    std::string Home(std::string_view name) const { return home / name; }

    TempFolder home;
    Interruptions interruptions{home.Path()};
    const Texture picture{Picture({40, 20}, PixelFormat::RGB24, colors::Red)};
};

TEST_F(InterruptedSaves, LeaveEachFileOldOrNew) {
    const auto capture = [this](const char* folder, const char* index, const char* name) {
        return ImageManagerController(folder, index).SaveImage(name, picture);
    };
    const auto view = [this](const char* name) {
        ModelViewManager views("ViewData", "NoteConfig.json");
        views.SetConfigFileName("eye");
        return views.SaveImage(name, picture);
    };
    const auto pack = [this] { return bool(zips::Write(Home("heart_pc.zip"), {{"heart", Home("heart")}})); };
    const auto unpack = [this] { return bool(ZipUtils::Extract(Home("heart_pc.zip"), Home("models"), true)); };
    const auto place = [this](const char* page, float scale) {
        return bool(ARTargetImageInfoMgr::Save(Home("card"), page, "card", "心", ARTransfrom{.scale = scale},
                                               picture.Pixels()));
    };
    const Save rows[] = {
        {"captures and their index", [&] { capture("ScreenShot", "NoteConfig.json", "old"); },
         [&] { return capture("ScreenShot", "NoteConfig.json", "new"); }, true},
        {"saved views", [&] { view("old"); }, [&] { return view("new"); }, true},
        {"preferences", [] { std::ignore = Preferences::Set("SOMA.AuthorID", "old"); },
         [] { return bool(Preferences::Set("SOMA.AuthorID", "new")); }},
        {"packages",
         [&] {
             home.Write("heart/Config.dat", "{}");
             pack();
             home.Write("heart/table_ModelInfo.dat", "{}");
         },
         pack},
        {"unpacking over a model folder",
         [&] {
             home.Write("models/heart/Config.dat", "{\"Id\":\"old\"}");
             home.Write("models/heart/old.dat", "{}");
         },
         unpack},
        {"a card and its picture",
         [&] {
             std::ignore = Files::CreateFolder(Home("card"));
             place("A.jpg", 1);
         },
         [&] { return place("B.jpg", 2); }, false, Home("card")},
    };
    for (const Save& row : rows)
        interruptions.Interrupt(row);
}

/// The information editor with the small model open.
class EditorSaves : public ShowerTest {
protected:
    EditorSaves() {
        SimpleContext::Remove<RayCast>();
        SimpleContext::Regist<RayCast>(std::make_shared<KeyRayCast>());
        editor = std::make_shared<ModelToolEditorMgr>();
        SimpleContext::Regist<ModelToolEditorMgr>(editor);
        OpenSmall();
    }

    static InfoEntry Entry(std::string id) {
        return std::make_shared<ModelExtensionInfo>(ModelExtensionInfo{.Id = id, .Content = "about " + id});
    }

    StartedPrograms programs;
    std::shared_ptr<ModelToolEditorMgr> editor;
    ModelToolViewModel& tool = ViewModelBinder::Add<ModelToolViewModel>();
    Interruptions interruptions{folder.Path()};
};

TEST_F(EditorSaves, LeaveEachFileOldOrNew) {
    const auto record = [&] {
        auto changed = FromJson<BundleInfoData>(Files::ReadText(editor->ModelFolder() + "/Config.dat").value()).value();
        changed.NameCN = "新的名字";
        return bool(editor->SaveJsonData(BundleInfoData::FileName, changed));
    };
    const Save rows[] = {
        {"the editor's tables",
         [&] {
             ASSERT_TRUE(editor->SaveTables());
             tool.ModelListInfos.Add(Entry("a"));
             tool.ModelRealtaionInfoDictionary.Set(
                 "Left", std::make_shared<ModelRealtaionInfo>(ModelRealtaionInfo{"Left", "左", "Left", "a", {}}));
         },
         [&] { return bool(editor->SaveTables()); }, false, editor->ModelFolder()},
        {"the model record", [] {}, record},
        {"the information library",
         [&] {
             ASSERT_TRUE(editor->library.Save());
             editor->library.Add(Entry("b"));
         },
         [&] { return bool(editor->library.Save()); }},
    };
    for (const Save& row : rows)
        interruptions.Interrupt(row);
}

/// The player, the editor and ar-config open a folder through the model loader.
TEST_F(EditorSaves, OpeningTheFolderFinishesASaveKilledWhileReplacing) {
    const std::string model = editor->ModelFolder();
    tool.ModelListInfos.Add(Entry("a"));
    tool.ModelRealtaionInfoDictionary.Set(
        "Left", std::make_shared<ModelRealtaionInfo>(ModelRealtaionInfo{"Left", "左", "Left", "a", {}}));
    const Snapshot old = Take(model);
    write_faults::Arm(0, Fault::None);
    ASSERT_TRUE(editor->SaveTables());
    // The renames come last, in the order of the tables: the entries, then the records that name them.
    const int recordsRenamed = write_faults::Counted() - 1;
    write_faults::Disarm();
    const Snapshot whole = Take(model);
    Restore(model, old);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        write_faults::Arm(recordsRenamed, Fault::Kill);
        std::ignore = editor->SaveTables();
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(Take(model) != whole && Take(model) != old) << "the kill leaves a mix";
    // The manager keeps the model that is shown, so the loader is asked as a process that starts anew would.
    Finish(SimpleContext::Get<IModelLoader>()->LoadAsyn(model, {}, {}));
    EXPECT_TRUE(Take(model) == whole);
}

} // namespace
} // namespace soma::test
