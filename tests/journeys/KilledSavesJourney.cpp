// The editor is killed at each step of writing its save, each time in a process of its own, as an author's machine
// may lose power. The next save and a package published after it hold exactly what a save that ran through left.

#include <map>

#include "engine/io/Zip.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"

namespace soma::test {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

/// Every file below a folder, by its name there.
using Contents = std::map<std::string, std::string>;

Contents Take(const std::string& folder) {
    Contents files;
    for (const FolderEntry& entry : Files::List(folder, Files::Depth::All).value())
        if (!entry.isFolder)
            files[entry.name] = AsText(Files::Read(entry.path).value());
    return files;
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

    /// Loads the model, gives "Left" the summary "12" and saves, with the writing broken as `faults` says.
    ProcessResult Save(std::string_view faults) {
        return RunAfresh({"editor", "--size", "1280x720"}, fmt::format(R"(
            until Toggle_载入模型
            answer {}/manifest.dat
            click Toggle_载入模型
            frames 3
            settle
            click Item_Left
            frames 2
            click Button_addResumInfo
            click Button_数据管理
            click ModelToolDataMgrWindow/Button_close
            click Button_addResumInfo
            frames 2
            click Entry_12
            write_faults {}
            click Toggle_保存
            frames 2
            write_faults)",
                                                                       model, faults));
    }

    /// Through the single-package window of the asset tool, into "small.zip" beside the folder.
    Contents Publish() {
        std::ignore = Files::Remove(model + ".zip");
        const auto published = RunAfresh({"asset-tool"}, fmt::format(R"(
            settle
            click Button_打开
            settle
            answer {}/manifest.dat
            click Button_loadInfo
            settle
            click Button_打包
            settle
            click Button_save
            settle)",
                                                                     model));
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

} // namespace
} // namespace soma::test
