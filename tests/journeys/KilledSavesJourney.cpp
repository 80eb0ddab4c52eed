// The editor is killed at each step of writing its save, each time in a process of its own, as an author's machine
// may lose power. The next save and a package published after it hold exactly what a save that ran through left. A
// save of files that belong together fails or dies at each step, and leaves them all as they were or all new.

#include <map>
#include <set>

#include "engine/core/Strings.h"
#include "engine/io/Zip.h"
#include "support/FolderContents.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"

namespace soma::test {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

using Contents = FolderContents;

Contents Take(const std::string& folder, Temporaries temporaries = Temporaries::Listed) {
    return TakeContents(folder, temporaries);
}

/// Whether the files that a whole save changed are all as they were, all changed, or some of each. A picture that
/// is taken again need not have the same bytes, so a changed file counts as new.
enum class Set { Old, New, Mixed };

Set Compare(const Contents& old, const Contents& whole, const Contents& now) {
    std::set<std::string> names;
    for (const Contents* files : {&old, &whole, &now})
        for (const auto& [name, content] : *files)
            names.insert(name);
    const auto find = [](const Contents& files, const std::string& name) {
        const auto found = files.find(name);
        return found == files.end() ? std::optional<std::string>() : found->second;
    };
    int kept = 0, changed = 0;
    for (const std::string& name : names) {
        const bool isKept = find(now, name) == find(old, name);
        if (find(old, name) == find(whole, name) && !isKept)
            return Set::Mixed; // a file that the save leaves alone must stay
        if (find(old, name) == find(whole, name))
            continue;
        if (isKept)
            ++kept;
        else if (find(now, name).has_value() == find(whole, name).has_value())
            ++changed;
        else
            return Set::Mixed;
    }
    return changed == 0 ? Set::Old : kept == 0 ? Set::New : Set::Mixed;
}

int Mentions(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::vector<std::string> NamesOf(const Contents& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files)
        names.push_back(name);
    return names;
}

/// The files of a package, by their names below its root.
Contents Unpacked(const std::string& package, std::string_view root) {
    auto archive = ZipReader::Open(package).value();
    Contents files;
    for (const ZipEntry& entry : archive.Entries())
        if (!entry.isFolder)
            files[entry.name.substr(root.size() + 1)] = AsText(archive.Read(entry).value());
    return files;
}

class KilledSaves : public Journey {
protected:
    KilledSaves() {
        home.Write("models/table_ModelListInfo.dat",
                   R"({"InfoList":[{"Id":"12","NameCN":"简介甲","Type":"WORD","Content":"甲"}]})");
    }

    /// Opens the model in the editor, then takes `steps`.
    std::string Opened(std::string_view steps) const {
        return fmt::format(R"(
            until Toggle_载入模型
            answer {}/manifest.dat
            click Toggle_载入模型
            frames 3
            settle
            {})",
                           model, steps);
    }

    /// In an editor of its own with the model open.
    ProcessResult InEditor(std::string_view steps) {
        return RunAfresh({"editor", "--size", "1280x720"}, Opened(steps));
    }

    /// In the editor with the model open: gives "Left" the summary "12".
    static constexpr std::string_view GiveASummary = R"(
        click Item_Left
        frames 2
        click Button_addResumInfo
        click Button_数据管理
        click ModelToolDataMgrWindow/Button_close
        click Button_addResumInfo
        frames 2
        click Entry_12)";

    /// Gives "Left" the summary "12" and saves, with the writing broken as `faults` says.
    ProcessResult Save(std::string_view faults) {
        return InEditor(fmt::format(R"({}
            write_faults {}
            click Toggle_保存
            frames 2
            write_faults)",
                                    GiveASummary, faults));
    }

    /// Takes a thumbnail and saves the pair, with the writing broken as `faults` says, and prints the message.
    ProcessResult SaveThumbnails(std::string_view faults) {
        return InEditor(fmt::format(R"(
            click Toggle_缩略图
            click Button_截图
            until PreviewImage
            settle
            write_faults {}
            click Button_保存
            frames 2
            write_faults
            text WarnnigText)",
                                    faults));
    }

    /// In ar-config: stands the model on `page` and saves the card, with the writing broken as `faults` says, and
    /// prints the status.
    ProcessResult Place(const std::string& page, std::string_view faults) {
        return RunAfresh({"ar-config"}, fmt::format(R"(
            settle
            answer {}/manifest.dat
            click Button_load
            settle
            answer {}
            click Button_target
            settle
            write_faults {}
            click Button_save
            settle
            write_faults
            text Text_status)",
                                                    model, page, faults));
    }

    /// Breaks `save` off at each of its steps, by a failure and by a kill, each time from the files `old`. A failure
    /// leaves them as they were; a kill leaves them all old or all new once the player has opened the folder, which
    /// it is asked to only where the kill left a mix. Gives the number of such kills.
    int BreakEachStep(const std::function<ProcessResult(std::string_view faults)>& save, const Contents& old,
                      std::string_view failure) {
        RestoreContents(model, old);
        const ProcessResult whole = save("0 none");
        EXPECT_EQ(whole.exitCode, 0) << whole.err;
        const int steps = std::stoi(strings::Split(whole.out, '\n').front());
        const Contents saved = Take(model);
        EXPECT_EQ(Compare(old, saved, saved), Set::New) << "the save changes nothing";
        int mixed = 0;
        for (int step = 1; step <= steps; ++step) {
            RestoreContents(model, old);
            const ProcessResult failed = save(fmt::format("{} fail", step));
            EXPECT_EQ(failed.exitCode, 0) << failed.err;
            EXPECT_THAT(failed.out, HasSubstr(failure)) << "step " << step;
            EXPECT_TRUE(Take(model) == old) << "failing at step " << step;

            RestoreContents(model, old);
            const ProcessResult killed = save(fmt::format("{} kill", step));
            EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << "step " << step << ": " << killed.err;
            if (Compare(old, saved, Take(model, Temporaries::Skipped)) == Set::Mixed) {
                ++mixed;
                const ProcessResult opened = RunAfresh({"player", model}, "settle");
                EXPECT_EQ(opened.exitCode, 0) << opened.err;
            }
            EXPECT_NE(Compare(old, saved, Take(model, Temporaries::Skipped)), Set::Mixed) << "killed at step " << step;
        }
        return mixed;
    }

    /// Through the single-package window of the asset tool, into "small.zip" beside the folder, with `steps` after
    /// the packing was asked for.
    ProcessResult Pack(std::string_view steps) {
        return RunAfresh({"asset-tool"}, fmt::format(R"(
            settle
            click Button_打开
            settle
            answer {}/manifest.dat
            click Button_loadInfo
            settle
            click Button_打包
            settle
            {})",
                                                     model, steps));
    }

    Contents Publish() {
        std::ignore = Files::Remove(model + ".zip");
        const ProcessResult published = Pack("click Button_save \n settle");
        EXPECT_EQ(published.exitCode, 0) << published.err;
        return Unpacked(model + ".zip", "small");
    }

    const std::string model = WriteModel(home / "models/small");
};

TEST_F(KilledSaves, LeaveNoDebrisInTheFolderOrItsPackage) {
    const ProcessResult whole = Save("0 none");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const int steps = std::stoi(whole.out);
    ASSERT_GT(steps, 3) << "a save writes more than one table";
    const Contents saved = Take(model);
    ASSERT_THAT(saved.at("table_ModelRealtaionInfo.dat"), HasSubstr(R"("ResumeId":"12")"));

    for (int step = 1; step <= steps; ++step) {
        const ProcessResult killed = Save(fmt::format("{} kill", step));
        EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << "step " << step << ": " << killed.err;
    }
    const Contents afterKills = Take(model);
    EXPECT_GT(afterKills.size(), saved.size()) << "the kills leave their temporary files";
    EXPECT_THAT(NamesOf(Publish()), ElementsAreArray(NamesOf(saved))) << "a package never takes them";

    ASSERT_EQ(Save("0 none").exitCode, 0);
    const Contents again = Take(model);
    EXPECT_THAT(NamesOf(again), ElementsAreArray(NamesOf(saved)));
    EXPECT_TRUE(again == saved);
    EXPECT_TRUE(Publish() == saved);
}

TEST_F(KilledSaves, LeaveTheTablesAllOldOrAllNew) {
    const Contents old = Take(model);
    EXPECT_GT(BreakEachStep([this](std::string_view faults) { return Save(faults); }, old, ""), 0)
        << "a kill while the tables are renamed leaves them to be finished";
    EXPECT_THAT(Take(model).at("table_ModelRealtaionInfo.dat"), HasSubstr(R"("ResumeId":"12")"));
}

TEST_F(KilledSaves, LeaveTheThumbnailsAllOldOrAllNew) {
    Contents old = Take(model);
    old["model/preview.png"] = "an old picture";
    old["model/small_preview.png"] = "its small copy";
    EXPECT_GT(BreakEachStep([this](std::string_view faults) { return SaveThumbnails(faults); }, old, "保存缩略图失败"),
              0);
}

TEST_F(KilledSaves, LeaveTheCardAndItsPictureAllOldOrAllNew) {
    for (const char* page : {"A.jpg", "B.jpg"})
        ASSERT_TRUE(
            Picture({120, 80}, PixelFormat::RGB24, page[0] == 'A' ? colors::Red : colors::Blue).Save(home / page));
    const ProcessResult onA = Place(home / "A.jpg", "0 none");
    ASSERT_EQ(onA.exitCode, 0) << onA.err;
    const Contents old = Take(model);
    ASSERT_TRUE(old.contains("A.jpg"));
    EXPECT_GT(BreakEachStep([this](std::string_view faults) { return Place(home / "B.jpg", faults); }, old, "保存失败"),
              0);
}

/// A folder from outside, such as an archive that other tools unpacked, may hold what looks like a journal that a
/// process left, with a link out of the folder. Opening the folder or packing it replaces nothing outside it.
TEST_F(KilledSaves, AJournalReplacesNothingOutsideItsFolder) {
    const std::string secret = home.Write("secret", "the user's own\n");
    ASSERT_EQ(symlink("../..", (model + "/h").c_str()), 0);
    home.Write("models/small/.soma-2147483646-1.tmp", "planted");
    const std::string journal = "models/small/.soma-2147483646-2.set";
    home.Write(journal, "file set 1\n.soma-2147483646-1.tmp\th/secret\nend\n");

    const ProcessResult opened = RunAfresh({"player", model}, "settle");
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_EQ(home.Read("secret"), "the user's own\n");
    EXPECT_EQ(Mentions(opened.err, home / journal), 1) << "one warning: " << opened.err;

    const ProcessResult packed = Pack("click Button_save \n settle");
    EXPECT_EQ(home.Read("secret"), "the user's own\n");
    EXPECT_THAT(packed.err, HasSubstr(home / journal));
    EXPECT_THAT(packed.err, HasSubstr(model + "/h: it is a link that leads out of " + model));
    EXPECT_FALSE(Files::Exists(model + ".zip"));
}

/// What is too large to be a journal, or does not begin as one, is not read further, and the folder opens.
TEST_F(KilledSaves, AJournalIsReadOnlyAsFarAsAJournalReaches) {
    const auto peak = [](const ProcessResult& run) {
        return std::stol(strings::Split(strings::Trim(run.out), '\n').back());
    };
    const ProcessResult clean = RunAfresh({"player", model}, "settle \n peak");
    ASSERT_EQ(clean.exitCode, 0) << clean.err;

    const std::string newlines = home.Write("models/small/.soma-2147483646-3.set", std::string(64 << 20, '\n'));
    const std::string sparse = home / "models/small/.soma-2147483646-4.set";
    ASSERT_EQ(truncate(home.Write("models/small/.soma-2147483646-4.set", "").c_str(), std::int64_t{100} << 30), 0);
    const ProcessResult opened = RunAfresh({"player", model}, "settle \n peak");
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_THAT(opened.err, Not(HasSubstr("no model")));
    EXPECT_LT(peak(opened), peak(clean) + 16) << "MiB";
    RecordProperty("MiB without journals", static_cast<int>(peak(clean)));
    RecordProperty("MiB with them", static_cast<int>(peak(opened)));
    for (const std::string& journal : {newlines, sparse}) {
        EXPECT_EQ(Mentions(opened.err, journal), 1) << "one warning: " << opened.err;
        EXPECT_TRUE(Files::IsFile(journal)) << "left as it is";
    }
}

/// The editor's save fails on its last rename, and is killed while it puts the tables back: the player that opens the
/// folder next finishes putting them back.
TEST_F(KilledSaves, LeaveTheTablesOfAFailedSaveWholeWhenTheyAreKilledWhilePutBack) {
    const Contents old = Take(model);
    const ProcessResult whole = Save("0 none");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const int steps = std::stoi(whole.out);
    RestoreContents(model, old);
    // After the failed third rename: the journal is turned back in two steps, then the second rename is undone.
    const ProcessResult killed = Save(fmt::format("{} fail {} kill", steps, steps + 3));
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.err;
    ASSERT_FALSE(Take(model, Temporaries::Skipped) == old) << "killed half way";
    const ProcessResult opened = RunAfresh({"player", model}, "settle");
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_TRUE(Take(model) == old);
}

/// Another program may hold the folder: a save fails within seconds, saying so, and keeps the edits for a save once
/// the folder is free; the player opens the folder all the same.
TEST_F(KilledSaves, AFolderThatAnotherProgramHoldsStopsNeitherASaveNorAnOpen) {
    const Contents old = Take(model);
    ExpectError("another program is using " + model);
    Start({"editor", "--size", "1280x720"});
    Run(Opened(GiveASummary));
    {
        const LockHolder holder(model);
        Run("click Toggle_保存 \n frames 2");
        EXPECT_TRUE(Take(model) == old);
    }
    Run("click Button-确定 \n gone Button-确定 \n click Toggle_保存 \n frames 2");
    EXPECT_THAT(Take(model).at("table_ModelRealtaionInfo.dat"), HasSubstr(R"("ResumeId":"12")"));

    RestoreContents(model, old);
    const int steps = std::stoi(Save("0 none").out);
    const Contents saved = Take(model);
    RestoreContents(model, old);
    ASSERT_EQ(Save(fmt::format("{} kill", steps)).exitCode, 128 + SIGKILL);
    const Contents killed = Take(model, Temporaries::Skipped);
    {
        const LockHolder holder(model);
        const ProcessResult opened = RunAfresh({"player", model}, "settle");
        EXPECT_EQ(opened.exitCode, 0) << opened.err;
        EXPECT_THAT(opened.err, HasSubstr("another program is using " + model));
        EXPECT_TRUE(Take(model, Temporaries::Skipped) == killed);
    }
    ASSERT_EQ(RunAfresh({"player", model}, "settle").exitCode, 0);
    EXPECT_NE(Compare(old, saved, Take(model, Temporaries::Skipped)), Set::Mixed);
}

TEST_F(KilledSaves, AFolderThatHasGoneIsNotMadeAnew) {
    ExpectError("保存缩略图失败");
    ExpectError("模型信息保存失败");
    const Contents old = Take(model);
    Start({"editor", "--size", "1280x720"});
    Run(fmt::format("until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 \n settle",
                    model));
    Run("click Toggle_缩略图 \n click Button_截图 \n until PreviewImage \n settle");
    const std::string moved = model + "-moved";
    ASSERT_TRUE(Files::Rename(model, moved));

    Run("click Button_保存 \n settle");
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("保存缩略图失败"));
    EXPECT_FALSE(Files::IsFolder(model));
    Run("click Button-确定 \n gone Button-确定 \n click Button_关闭 \n until Toggle_保存");
    Run("click Toggle_保存 \n frames 2");
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("模型信息保存失败"));
    EXPECT_FALSE(Files::IsFolder(model));
    EXPECT_TRUE(Take(moved) == old);
}

} // namespace
} // namespace soma::test
