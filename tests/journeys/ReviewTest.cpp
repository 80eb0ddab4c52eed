/*
 * Takes the viewer builds through their opening steps: version check, sign-in, model list and
 * model. A local HTTP server hands out a temporary folder, into which the fixture writes a sealed
 * version file and a folder per account with its table and models, so a test shapes what the app
 * meets by what it puts there. Accounts are added before the steps that sign in, and expected
 * errors are announced before the step that raises them. The offline tests do without the server's
 * files, and the watermark test needs no server at all.
 */
#include "ar/ISendMsgMobile.h"
#include "engine/assets/Builtin.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text3D.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "framework/services/SimpleContext.h"
#include "resources/tables/AppVirsion.h"
#include "support/HttpServer.h"
#include "support/Reachable.h"
#include "support/ViewerJourney.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Review : public ViewerJourney {
protected:
    /// Starts the build, and has the server offer that version before the first frame asks for it.
    void Connect(const std::string& build, const std::string& version, const std::string& updateServer = {}) {
        Start({build, "--server", server.Address()});
        // The file name holds blanks and a semicolon, so that the updater test can tell one
        // argument from several. The last field is the root that models are read from once an
        // update is declined.
        const AppVirsion offered{version, updateServer.empty() ? server.Address() : updateServer, "new; rm x.zip",
                                 server.Address("next/")};
        const Bytes file = offered.Seal(Builtin::Load<VersionKey>("key")->Password).value();
        ASSERT_TRUE(Files::Write(site.Path() + "/vision", file));
    }

    void AddAccount(const std::string& account) {
        const std::string folder = site.Path() + "/" + account;
        // An account such as "next/a1" has a parent that does not exist yet, so this has to create
        // the folders on the way too.
        ASSERT_TRUE(Files::CreateFolder(folder));
        for (const char* model : {"Lens", "EyeMuscles"})
            ASSERT_TRUE(Files::Copy(Folders::Share() + "/samples/" + model, folder + "/" + model));
        // The middle entry points out of the account's folder and must not be listed, which leaves
        // two of the three.
        ASSERT_TRUE(Files::Write(
            folder + "/table_AssetList.dat",
            R"({"InfoList":[{"Id":"EyeMuscles","Name":"肌"},{"Id":"../a2","Name":"外"},{"Id":"Lens","Name":"晶"}]})"));
    }

    /// Once the sign-in has one.
    std::string Error() {
        // ASSERT_TRUE needs a function that returns void. If no text comes, the empty one is
        // returned and the caller's comparison fails as well.
        EXPECT_TRUE(Driver().RunUntil([&] { return !TextOf("error").empty(); }));
        Run("settle");
        return TextOf("error");
    }

    // Declared before the server, which is built from its path; members are destroyed in reverse,
    // so the server goes first.
    TempFolder site;
    HttpServer server{site.Path()};
};

TEST_F(Review, AnAccountsModelsOpenOneAfterAnotherAndItsIdIsRemembered) {
    AddAccount("a1");
    Connect("review", "1.0.0");
    Run("until InputField \n click InputField \n type ../a1 \n click Button");
    EXPECT_NE(TextOf("error"), "");
    Shot("form");
    // Home and then space put a blank before the account, which must be dropped: " a1" signs in,
    // and "a1" is what is remembered below.
    Run("click InputField \n key ctrl+a \n type a1 \n key home \n key space \n click Button \n until Button_item Lens "
        "\n settle");
    Shot("list");
    EXPECT_EQ(World::Find("Button_item Lens")->Parent()->ChildCount(), 3) << "the pattern and two entries";

    Run("click Button_item EyeMuscles \n until NameCN \n settle \n click Sclera \n settle");
    Shot("model");
    EXPECT_EQ(TextOf("NameCN"), "巩膜\nSclera");
    EXPECT_EQ(SimpleContext::Get<ISendMsgMobile>()->GetCommonPath(), server.Address("a1"))
        << "a hotspot's model is the account's";
    Run("click Button_目录 \n until MobileTreeMenuPanel \n click Button_目录 \n gone MobileTreeMenuPanel");
    Run("click Button_Exit \n until Button_item Lens \n click Button_item Lens \n until NameCN \n settle");
    EXPECT_EQ(ShownIdentifier(), "Lens");
    EXPECT_FALSE(IsVisible("Toggle_拆解"));
    EXPECT_THAT(server.Requests(), testing::Each(testing::AnyOf("/vision", testing::StartsWith("/a1/"))));
    EXPECT_THAT(server.Requests(), testing::Contains("/a1/Lens/model/preview.png"));

    // With the server failing, the name in the field can only come from what the first run stored,
    // and it is shared between the two builds.
    server.SetFault(HttpServer::Fault::ServerError);
    EXPECT_EQ(RunAfresh({"review-mobile", "--server", server.Address()}, "until InputField \n text InputField").out,
              "a1\n");
}

TEST_F(Review, ThePhoneBuildsFormListAndModelCanBeUsedAtEverySize) {
    AddAccount("a1");
    Connect("review-mobile", "1.0.0");
    const auto expectReachable = [this](std::string_view shot, const char* cell = nullptr) {
        for (const Size& size : EverySize) {
            SCOPED_TRACE(fmt::format("{} {} x {}", shot, size.x, size.y));
            Run(fmt::format("resize {} {} \n frames 3", size.x, size.y));
            Shot(fmt::format("{}-{}x{}", shot, size.x, size.y));
            ExpectControlsReachable(size);
            if (cell)
                ExpectCellsSpanTheGrid(*Handle(World::Find(cell))->Parent());
        }
        // Going back to one size keeps the steps that follow independent of which entry EverySize
        // ends with.
        Run("resize 1280 720 \n frames 3");
    };
    Run("until InputField \n settle");
    expectReachable("form");
    Run("click InputField \n type a1 \n click Button \n until Button_item Lens \n settle");
    expectReachable("list", "Button_item Lens");
    Run("click Button_item EyeMuscles \n until NameCN \n settle \n click Sclera \n click Button_目录 \n settle");
    expectReachable("menu");
}

// Version 1.0.1 brings up the question that 1.0.0 does not. The account exists just below "next/",
// so its list appears only if that root has replaced the server's own.
TEST_F(Review, DecliningAnUpdateGoesOnWithTheServersRoot) {
    AddAccount("next/a1");
    Connect("review", "1.0.1");
    Run("until Button-取消 \n click Button-取消 \n until InputField \n settle \n click InputField \n type a1 \n click "
        "Button");
    Run("until Button_item Lens");
    EXPECT_TRUE(Driver().programs.commands.empty());
}

TEST_F(Review, AcceptingStartsTheUpdaterWithOneArgumentAndQuits) {
    Connect("review", "1.0.1");
    Run("until Button-确定 \n click Button-确定");
    // Quitting may take a few frames, so they are run one by one, 30 at most, until there is an
    // exit code.
    for (int frame = 0; frame < 30 && !Application::ExitCode(); ++frame)
        Run("frames 1");
    EXPECT_EQ(Application::ExitCode(), 0);
    // One command with one argument: the semicolon and the blanks stay inside the address.
    EXPECT_THAT(Driver().programs.commands,
                ElementsAre(ElementsAre(Folders::Working() + "/AutoUpdater.exe", server.Address("new; rm x.zip"))));
}

TEST_F(Review, AnUpdateThatIsNoWebAddressIsNotStarted) {
    Connect("review", "1.0.1", "--install=/tmp");
    ExpectError("cannot update");
    Run("until Button-确定 \n click Button-确定 \n until InputField");
    EXPECT_TRUE(Driver().programs.commands.empty());
}

TEST_F(Review, TheOfflineBuildOpensTheSamples) {
    Start({"offline"});
    Run("until InputField \n click InputField \n type samples \n click Button \n until Button_item EyeCoats \n settle");
    Shot("list");
    Run("click Button_item Eye \n until NameCN \n settle");
    EXPECT_EQ(ShownIdentifier(), "Eye");
    EXPECT_EQ(SimpleContext::Get<ISendMsgMobile>()->GetCommonPath(), Folders::Share() + "/samples");
}

TEST_F(Review, WithTheServerDownTheSignInSaysThatTheListCannotBeRead) {
    std::string down;
    {
        // The server is gone at the end of this block, which leaves a well-formed address where
        // nothing answers.
        const HttpServer gone(site.Path());
        down = gone.Address();
    }
    ExpectError("table_AssetList");
    Start({"review", "--server", down});
    Run("until InputField \n type a1 \n click Button");
    EXPECT_EQ(Error(), "无法读取这个账号的模型列表");
    Shot("unreadable");
    EXPECT_EQ(TextOf("InputField"), "a1");
}

TEST_F(Review, ADamagedListLeadsBackToTheSignInWhereTheAccountIsCorrected) {
    const auto account = [&](const std::string& name, const std::string& list) {
        ASSERT_TRUE(Files::CreateFolder(site.Path() + "/" + name));
        ASSERT_TRUE(Files::Write(site.Path() + "/" + name + "/table_AssetList.dat", list));
    };
    account("damaged", R"({"InfoList":[{"Id":)");
    // A list without entries is valid and leads to the empty list page, while the cut-off JSON
    // above counts as unreadable.
    account("empty", R"({"InfoList":[]})");
    ExpectError("table_AssetList");
    Connect("review", "1.0.0");
    Run("until InputField \n type damaged \n click Button");
    EXPECT_EQ(Error(), "无法读取这个账号的模型列表");
    // The press that gives the field the focus selects the account, so that it is typed over.
    Run("click InputField \n type empty \n click Button \n until Empty");
    EXPECT_FALSE(IsVisible("InputField"));
}

TEST_F(Review, AMistypedAccountIsCorrectedAndTheOneRememberedIsTypedOver) {
    Start({"offline"});
    Run("until InputField \n type sampels \n click Button");
    // Offline the message adds the folder that was tried, which the online one leaves out.
    EXPECT_EQ(Error(), "无法读取这个账号的模型列表：" + Folders::Share() + "/sampels");
    EXPECT_TRUE(HasLogged(Folders::Share() + "/sampels"));
    Shot("mistyped");
    EXPECT_EQ(TextOf("InputField"), "sampels");
    Run("click InputField \n type samples \n click Button \n until Button_item EyeCoats");

    // The form opens with the account of the last run, selected.
    const auto afresh =
        RunAfresh({"offline"}, "until InputField \n type samples \n click Button \n until Button_item EyeCoats");
    // If the remembered name were not selected, typing would give "samplessamples" and the list
    // would not come.
    EXPECT_EQ(afresh.exitCode, 0) << afresh.err;
}

TEST_F(Review, WithoutAServerTheSignInSaysHowToNameOne) {
    ExpectError("table_AssetList");
    Start({"review"});
    Run("until InputField \n type a1 \n click Button");
    EXPECT_THAT(Error(), HasSubstr("没有设置模型服务器，请在启动时加上 --server"));
    Shot("no server");
}

TEST_F(Journey, TheWatermarksHopAndCarryTheUsersName) {
    Start({"dev", "media", "--size", "960x720"});
    Run("until Watermarks \n click Watermarks \n frames 25");
    Shot("watermarks");
    const Vec2 first = Where("FloatLogo");
    Run("frames 150");
    EXPECT_NE(Where("FloatLogo"), first);
    const auto logoWidth = [] {
        SceneObject& logo = *World::Find("FloatLogo");
        return RectTransform::Of(logo).Extent().x * Canvas::RootOf(logo)->ScaleFactor();
    };
    const float small = logoWidth();
    // Both sides are twice the 960 x 720 of the start, so the canvas scale doubles and the logo
    // keeps its share of the screen.
    Run("resize 1920 1440 \n frames 2");
    EXPECT_FLOAT_EQ(logoWidth(), 2 * small) << "pixels";
    const std::string& text = World::Find("UserLogo")->Get<Text3D>()->text;
    EXPECT_EQ(std::ranges::count(text, '\n'), 20);
    EXPECT_THAT(text, HasSubstr("\n审阅者\u3000\u3000\u3000审阅者"));
}

} // namespace
} // namespace soma::test
