/*
 * Drives the player as its host program would: JSON lines go in as calls and answers, and what the
 * player says back is checked along with what it shows. Many of the tests start the player through
 * the `Journey` driver, send calls with `Call` or raw lines with `Say`, let frames pass with
 * `Run`, and then look at the scene, the log and `host.heard`. Tests about the ends of input,
 * output or the process run the real program in a process of its own. AR tests feed the camera a
 * film rendered from a sample page, so the place where the model must appear can be computed.
 */
#include "anatomy/manager/AnatomyManager.h"
#include "ar/modes/RunModes.h"
#include "ar/tracking/ARCameraSession.h"
#include "engine/core/Threads.h"
#include "engine/io/Folders.h"
#include "engine/tracking/PageFilm.h"
#include "framework/services/SimpleContext.h"
#include "shell/host/ReceiveMsg.h"
#include "support/Films.h"
#include "support/Journey.h"
#include "support/Near.h"
#include "support/VirtualDisplay.h"

namespace soma::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view QuitLine = R"({"call":"UnityQuit","args":[]})";
const Lens FilmLens = Lens::Usual({640, 480});
const Pose LastPose{{0.1f, -0.05f, 1.6f}, FromEuler({42, 0, 14})};

std::string Sample(std::string_view name) {
    return fmt::format("{}/samples/{}", Folders::Share(), name);
}

// The accessors below look at the live scene, so they tell the state of the frame that the last
// `Run` ended on. A test has to `settle` or wait before it reads them.
class Host : public Journey {
protected:
    void Call(std::string name, Json::Array arguments = {}) {
        Run("host " + Json(Json::Members{{"call", name}, {"args", arguments}}).Text());
    }

    /// The page slides to `LastPose`, where it stays.
    std::string FilmOf(const std::string& page) {
        const PageFilm film(Picture::Load(Sample("pages/" + page + ".jpg")).value(), FilmLens);
        // The camera pose of frame 0 is 0.07 left of `LastPose` along x, that of frame 4 is 0.03
        // left, and frame 7 lies exactly on it. The film thus ends on the pose that `ExpectOnPage`
        // computes with.
        const auto draw = [&](int index) {
            return film.Shoot({.pose = {LastPose.position - Vec3(0.01f * (7 - index), 0, 0), LastPose.rotation}});
        };
        return Saved({FilmLens.size, 30, 8, draw}, home / (page + ".mp4"));
    }

    // The source is set before the camera is opened again, so that the opening finds the new film.
    // The 20 frames let the cut take effect before a test looks for the new page.
    void CutTo(const std::string& page) {
        ARCameraSession::Source = FilmOf(page);
        World::FindComponent<ARCameraSession>()->OpenCamera(true);
        Run("frames 20");
    }

    static const anatomy::ModelShowerBase* Model() { return anatomy::AnatomyManager::Instance().CurrentModelControl(); }
    // Gives an empty text when there is no model, when its root is gone, and when the root is
    // inactive, so a hidden model counts as not shown.
    static std::string Shown() {
        const SceneObject* root = Model() ? Model()->Root.Get() : nullptr;
        return root && root->IsActive() ? Model()->ModelIdentifier() : "";
    }
    static RUNMODEL Mode() { return SimpleContext::Get<IVRARSetup>()->GetState(); }
    /// How often the player has asked the host that.
    long Asked(std::string_view question) {
        // The start ends with the closing quote and a comma: a longer call name with the same
        // beginning is not counted, while arguments and id may differ from one time to the next.
        const std::string start = fmt::format(R"({{"call":"{}",)", question);
        return std::ranges::count_if(Driver().host.heard,
                                     [&](const std::string& line) { return line.starts_with(start); });
    }

    /// The film is half as wide as the screen, and cropped above and below.
    void ExpectOnPage(const std::string& model) {
        // On a slow machine the root is there many frames before the load ends.
        ASSERT_TRUE(Driver().RunUntil([&] { return Shown() == model && !LoadingScope::IsAnyOpen(); }));
        Run("gone WaitPage");
        Run("frames 10");
        // The sample's card holds where the model sits relative to the page. `LastPose` takes that
        // point to where the camera sees it, independently of what the tracker found.
        const Vec3 stored = ARCardInfo::Load(Sample(model)).value().transform.value().localPosition;
        const Vec3 seen = TransformPoint(LastPose.Matrix(), stored);
        // A pinhole projection about the screen's centre. The film's 640 pixels fill 1280, hence
        // the factor 2; its 480 rows become 960, of which 720 show. A point seen at x = 0.16 and
        // depth 1.6 lands 0.1 * 2 * focal length to the right of 640.
        const Vec2 expected = Vec2(640, 360) + 2 * FilmLens.focalLength * Vec2(seen) / seen.z;
        EXPECT_THAT(Vec2(Camera::Main()->WorldToScreenPoint(Model()->Root->Position())), Near(expected, 4.f));
        Shot(model);
    }
};

TEST_F(Host, ShowsModelsBeforeAndAfterItsSceneHasOpenedAndPassesHotspotsOn) {
    Start({"host", "--log"});
    // These go out raw, since `Call` can only build well-formed lines. In turn: an argument
    // missing, a number where text belongs, text where a number belongs, an unknown operation, and
    // broken JSON.
    for (const char* line : {R"({"call":"ShowModel","args":[]})", R"({"call":"ShowModel","args":[1]})",
                             R"({"call":"SetLoadSize","args":["200"]})", R"({"call":"Explode"})", "{"})
        Driver().host.Say(line);
    // The first two are valid doubles beyond the range of a float, which ends near 3.4e38. The
    // other two fit a float but are refused as budgets.
    for (const char* size : {"3.5e38", "-1e308", "1.8e19", "0"})
        Driver().host.Say(fmt::format(R"({{"call":"SetLoadSize","args":[{}]}})", size));
    Driver().host.Say(fmt::format(R"({{"call":"ShowModel","args":["{}\u0000/../.."]}})", Sample("Lens")));
    Call("ShowModel", {Sample("Lens")});
    Run("settle");
    EXPECT_EQ(Shown(), "Lens");
    for (const char* skipped : {"it takes one argument", "is no text", "is no number", "no such operation", "bad line",
                                "3.5e+38 is beyond", "-1e+308 is beyond", "with 1.8e+19: a budget is",
                                "with 0: a budget is", "Lens\\x00/../..\": a path holds no control characters"})
        EXPECT_TRUE(HasLogged(skipped)) << skipped;
    EXPECT_FALSE(HasLogged(std::string(1, '\0'))) << "the log keeps no raw control character";
    // None of the refused sizes may have changed the budget, not even the text "200", which reads
    // like a number.
    EXPECT_EQ(ReceiveMsg::initSize, 160);
    Call("SetLoadSize", {200});
    EXPECT_TRUE(HasLogged("after the scene has read it"));

    Call("Dispose");
    Call("ShowModel", {Sample("Eye")});
    // Comes while Eye is still loading and is turned away, so the clicks that follow find Eye's
    // hotspots.
    Call("ShowModel", {Sample("Lens")});
    EXPECT_TRUE(HasLogged("the one before is still loading"));
    Run("settle \n click Toggle_热点 \n settle \n click hot_Pupil \n settle \n click Cell 0 \n settle \n click Cell 1");
    EXPECT_THAT(Driver().host.heard,
                Contains(fmt::format(R"({{"call":"HotSpotVideo","args":["{}","瞳孔对光反射"],"id":3}})",
                                     Sample("Eye/media/pupil.mp4"))));
    Shot("hotspot");
    // Compared as a difference, because the player has asked for the folder before this point; the
    // model behind the cell must cost exactly one more question.
    const long asked = Asked("GetCommonPath");
    Run("click Cell 5 \n settle");
    EXPECT_EQ(Shown(), "Pupil");
    EXPECT_EQ(Asked("GetCommonPath"), asked + 1);
}

TEST_F(Host, TheLastRequestBeforeTheSceneOpensIsTheOneThatRunsAndTheEndOfInputEndsThePlayer) {
    // Everything is written in one go: three requests of which only the last may run, then two
    // answers without an id, the folder first and the list second, in the order the player asks.
    const std::string calls = fmt::format(R"({{"call":"ShowAR"}}
{{"call":"ShowModel","args":["{}"]}}
{{"call":"ShowModel","args":["{}"]}}
{{"result":"{}"}}
{{"result":"{}"}}
)",
                                          Sample("Eye"), Sample("Lens"), Sample(""), Sample("3dmodel.xml"));
    // Declared before the process, so it is destroyed after it and the player has its display
    // until the end.
    const VirtualDisplay display;
    Process player({ProgramPath("soma"), "host", "--log", "--home", home.Path()}, Process::Piped());
    player.Say(calls);
    // Input may close only once Lens has begun to load; closing it earlier could end the player
    // before the request that the test is about has run.
    ASSERT_TRUE(Eventually([&] { return player.Err().contains("bundle名称：Lens"); })) << player.Err();
    player.CloseInput();
    ASSERT_TRUE(Eventually([&] { return player.HasEnded(); }));
    const ProcessResult result = player.Wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.err.contains("ARStart") || result.err.contains("bundle名称：Eye"));
    // The scene has let go of the model before the player told the host that it quits.
    EXPECT_THAT(result.err, testing::ContainsRegex("closed the player's input(.|\n)*退出场景(.|\n)*清除model"));
    EXPECT_THAT(result.out, HasSubstr(QuitLine));
}

TEST_F(Host, ALateAnswerIsNotTakenForTheNextQuestion) {
    const VirtualDisplay display;
    Process player({ProgramPath("soma"), "host", "--log", "--home", home.Path()}, Process::Piped());
    // The list is asked for once the question for the folder has timed out.
    ASSERT_TRUE(Eventually([&] { return player.Out().contains(R"("call":"BookModelXML","args":[],"id":2)"); }));
    // Answer 1 arrives while question 2 is open. If it were taken for the list, the player would
    // try to read a folder as XML, which is what the last expectation rules out.
    player.Say(fmt::format(R"({{"result":"{}","id":1}}
{{"result":"{}","id":2}}
)",
                           Sample(""), Sample("3dmodel.xml")));
    ASSERT_TRUE(Eventually([&] { return player.Err().contains("BookXML内容:"); })) << player.Err();
    player.CloseInput();
    const ProcessResult result = player.Wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.err, HasSubstr("skipped an answer to question 1, while question 2 waits"));
    EXPECT_THAT(result.err, HasSubstr("<book>"));
    EXPECT_FALSE(result.err.contains("not a file") || result.err.contains("No document element")) << result.err;
}

TEST_F(Host, TheExitButtonLeavesAnEmptyViewAndTheHostMayAskForAnotherOne) {
    Start({"host"});
    Call("ShowModel", {Sample("Lens")});
    Run("settle \n click Button_Exit \n settle");
    EXPECT_EQ(std::ranges::count(Driver().host.heard, QuitLine), 1);
    for (const char* window : {"AnatomyToolBar", "AnatomyInfoPanel", "AnatomyModelButton", "Toggle_link Eye"})
        EXPECT_FALSE(IsVisible(window)) << window;
    Shot("quit");

    // The same player is still running: quitting only told the host and emptied the view, so a new
    // request must bring back both model and tool bar.
    Call("ShowModel", {Sample("Eye")});
    Run("settle");
    EXPECT_EQ(Shown(), "Eye");
    EXPECT_TRUE(IsVisible("Toggle_拆解"));
}

TEST_F(Host, ModelsStandOnTheirPages) {
    Start({"host", "--camera", FilmOf("Eye")});
    Call("ShowAR");
    Run("until WaitPage");
    // A second request while the wait page is up must not disturb the first; the page is still
    // found and the model placed.
    Call("ShowAR");
    Run("gone WaitPage");
    ExpectOnPage("Eye");
    // A pixel in the lower left corner, clear of the model. In AR it shows the film's reddish
    // desk; once AR is left, the same pixel must be dark.
    const Color desk = PixelAt({10, 700});
    EXPECT_GT(desk.r, desk.b + 0.15f);

    CutTo("EyeMuscles");
    ExpectOnPage("EyeMuscles");

    ExpectError("模型不存在:");
    CutTo("EyeCoats");
    // The page is searched for while frames go on.
    Run("until WarnnigText");
    EXPECT_EQ(TextOf("WarnnigText"), "眼球壁模型未下载，请您先下载模型");
    EXPECT_EQ(Shown(), "");
    Shot("missing");
    Run("click Button-取消");
    CutTo("Eye");
    ExpectOnPage("Eye");

    Run("click Button_AR \n settle");
    EXPECT_TRUE(IsVisible("Toggle_拆解"));
    // Tracking had moved the root. Leaving AR has to put it back to the identity pose, or the
    // orbit view would start from the page's place.
    EXPECT_EQ(Model()->Root->LocalPose(), Pose());
    EXPECT_LT(PixelAt({10, 700}).r, 0.25f);
    Shot("orbit");
    Run("click Button_画笔");
    Call("ShowAR");
    EXPECT_TRUE(IsVisible("ARSystemToolBar(Clone)/Button_退出"));
}

TEST_F(Host, WithTooSmallABudgetARStillOpensAndTheBarLeadsOutOfIt) {
    // Set before `Start`, because the scene reads the budget as it opens and a later change has no
    // effect.
    ReceiveMsg::initSize = 0.001f;
    Start({"host", "--camera", FilmOf("Eye")});
    Call("ShowAR");
    ExpectOnPage("Eye");
    EXPECT_TRUE(HasLogged("总大小超出"));
    // Once in the first frame, and once as AR opens.
    EXPECT_EQ(Asked("GetCommonPath"), 2);
    EXPECT_EQ(Asked("BookModelXML"), 2);

    Run("click Button_AR \n settle \n click Toggle_界面 \n settle");
    EXPECT_EQ(TextOf("SimpleNamePanel(Clone)/Text"), "眼");
    EXPECT_FALSE(IsVisible("Button_AR"));
    Run("click Toggle_界面 \n settle \n click Button_AR");
    ExpectOnPage("Eye");
    // Back in AR by its button, the player asks for the folder, as it does on ShowAR; the list is that of the folder.
    EXPECT_EQ(Asked("GetCommonPath"), 3);
    EXPECT_EQ(Asked("BookModelXML"), 2);

    Run("click ARSystemToolBar(Clone)/Button_退出 \n settle");
    EXPECT_EQ(std::ranges::count(Driver().host.heard, QuitLine), 1);
    EXPECT_EQ(Mode(), RUNMODEL::Null);
    EXPECT_FALSE(Model() || World::Find("SimpleNamePanel(Clone)"));
}

TEST_F(Host, AModelThatIsAskedForDuringTheBookLoadKeepsTheViewAndARFailsWithoutACamera) {
    Start({"host", "--camera", home / "none.mp4", "--log"});
    Call("ShowAR");
    Run("until WaitPage");
    // Asked for while the book is loading, this request replaces the pending AR: its start is
    // never logged, and the wait page goes.
    Call("ShowModel", {Sample("Lens")});
    Run("settle");
    EXPECT_FALSE(HasLogged("ARStart") || IsVisible("WaitPage"));
    EXPECT_EQ(Shown(), "Lens");

    ExpectError("[AR] open camera failed");
    Call("ShowAR");
    Run("settle");
    EXPECT_EQ(TextOf("WarnnigText"), "无法打开摄像头，AR 看不到书页");
    Shot("no camera");
    Run("click Button-确定 \n gone WarnnigText \n click Button_AR \n settle \n click Button_AR \n settle");
    EXPECT_EQ(Mode(), RUNMODEL::AR);
}

TEST_F(Host, ABookWithoutAListIsOneError) {
    Start({"host", "--library", home.Path()});
    ExpectError("the book has no model list");
    // This run has no camera.
    AllowError("AR camera device");
    Call("ShowAR");
    Run("settle");
}

TEST_F(Host, AHostThatStopsReadingIsNoError) {
    // Its input stays open for a while, but nothing reads what the player says.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // `true` exits at once, which breaks the pipe the player writes to, while `sleep` keeps its
    // input open for three seconds. The pipeline's exit code is that of `true`, so only the error
    // output tells how the player fared. Passing the paths as `$0` and `$1` spares them shell
    // quoting.
    const ProcessResult ended =
        Process({"sh", "-c", R"(sleep 3 | "$0" host --log --home "$1" | true)", ProgramPath("soma"), home.Path()})
            .Wait();
    EXPECT_THAT(ended.err, HasSubstr("the host has gone"));
    // `[^\n]*` keeps the match within one line, so an unrelated warning elsewhere in the log does
    // not fail the test.
    EXPECT_THAT(ended.err, testing::Not(testing::ContainsRegex("(error|warning): [^\n]*host has gone"))) << ended.err;
}

TEST_F(Host, TheExampleHostOpensTheSampleBookInRealTimeAndEndsWithThePlayer) {
    const VirtualDisplay display;
    setenv("SOMA_BUILD", (Folders::Executable() + "/..").c_str(), 1);
    Process host({"bash", Folders::Share() + "/examples/host.sh", "--log", "--home", home.Path()});
    ASSERT_TRUE(Eventually([&] { return host.Err().contains("============================True"); })) << host.Err();
    // The wait page covers the button while a page's model loads.
    const std::string window = display.FindWindow();
    // The click is repeated on every try, since one that lands on the wait page is lost.
    ASSERT_TRUE(Eventually([&] {
        display.Xdotool({"mousemove", "--window", window, "1228", "48", "click", "1"});
        return host.Out().contains(QuitLine);
    }));
    EXPECT_EQ(host.Wait().exitCode, 0);
}

TEST(Bench, TrackPrintsALineForEachFrame) {
    const auto track = [](std::string_view picture, std::string_view frames) {
        return RunProgram("soma-bench", {"track", Sample(picture), Sample(frames)});
    };
    // The page is searched for in its own picture, so it must be found with offsets near zero. A
    // still picture serves as ten frames, numbered 0 to 9.
    const std::string found = track("pages/Eye.jpg", "pages/Eye.jpg").out;
    EXPECT_EQ(std::ranges::count(found, '\n'), 10);
    EXPECT_THAT(found, testing::ContainsRegex(R"(9 -?0\.[0-9]+ -?0\.[0-9]+ 16(79|80)\.)"));
    EXPECT_THAT(track("pages/Eye.jpg", "Lens/model/preview.png").out, HasSubstr("8 lost\n9 lost\n"));
    // Exit code 1 stands for an input that cannot be opened, and 2 for missing arguments.
    EXPECT_EQ(track("pages/Eye.jpg", "none.mp4").exitCode, 1);
    EXPECT_EQ(RunProgram("soma-bench", {"track"}).exitCode, 2);
}

} // namespace
} // namespace soma::test
