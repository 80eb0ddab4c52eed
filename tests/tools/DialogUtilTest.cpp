#include "tools/DialogUtil.h"

#include "support/EngineTest.h"
#include "support/StartedPrograms.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

class FileDialogs : public EngineTest {
protected:
    StartedPrograms programs;
    TempFolder folder;
};

TEST_F(FileDialogs, PassFolderAndFiltersAndGiveThePath) {
    programs.dialogAnswers = {"/a/心 #1.dat", ""};
    const FileDialog dialog{FileDialog::Kind::Open, "选择", folder.Path(),
                            FileDialog::Filter("文件", " *.dat") + FileDialog::Filter("全部", "*.*")};
    EXPECT_EQ(Finish(DialogUtil::Show(dialog)), "/a/心 #1.dat");
    // The folder gets a "/" at its end, a pattern gets its upper-case twin, and "*.*" becomes "*",
    // which also matches names without a dot.
    const std::vector<std::string> expected{"--filename=" + folder.Path() + '/', "--file-filter=文件 | *.dat *.DAT",
                                            "--file-filter=全部 | *"};
    EXPECT_THAT(programs.commands.at(0), IsSupersetOf(expected));
    EXPECT_EQ(Finish(DialogUtil::Show(dialog)), "");
}

TEST_F(FileDialogs, SavingReplacesAFileOnlyOnceThatIsConfirmed) {
    // The byte is the whole content of the file, so reading the file tells which save wrote it
    // last.
    const auto save = [&](std::uint8_t byte) { return Finish(DialogUtil::Save({byte}, folder.Path(), "", "jpg")); };
    programs.dialogAnswers = {folder.Write("a.jpg", "old")};
    EXPECT_TRUE(save('1'));
    EXPECT_EQ(folder.Read("a.jpg"), "1");
    EXPECT_THAT(programs.commands.at(0), Contains("--confirm-overwrite"));

    // The dialog did not know that the name would get an extension, so there is a second question.
    programs.dialogAnswers = {folder / "a", ""};
    EXPECT_FALSE(save('2'));
    EXPECT_EQ(folder.Read("a.jpg"), "1");
    programs.dialogAnswers = {folder / "a", "yes"};
    EXPECT_TRUE(save('3'));
    EXPECT_EQ(folder.Read("a.jpg"), "3");

    // The folder "missing" does not exist, so the save has to report failure rather than create
    // it.
    programs.dialogAnswers = {folder / "missing/b.jpg"};
    EXPECT_FALSE(save('4'));
}

TEST_F(FileDialogs, AMissingProgramIsNamedAndBlocksNoLaterDialog) {
    programs.answer = Fail("no such file");
    EXPECT_THAT(Finish(FileDialog::Show({})).error(), HasSubstr("package \"zenity\""));
    // A dialog still counted as open after the failure would block the next one.
    EXPECT_FALSE(FileDialog::IsOpen());
}

} // namespace
} // namespace soma::test
