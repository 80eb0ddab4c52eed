/*
 * Starts the built programs as child processes and judges them from outside, by exit code,
 * standard output and standard error: 0 is success, 1 a run that failed, 2 bad usage. The command
 * line parser is also called directly, and one test compares a journey inside the test process
 * with the same steps in a fresh program. Temporary folders serve as home, as a copied checkout
 * and as TMPDIR. The last test opens a real window on a virtual display, after a scripted run has
 * told it where to click.
 */
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "apps/soma/CommandLine.h"
#include "engine/core/Strings.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"
#include "support/Journey.h"
#include "support/VirtualDisplay.h"

namespace soma::test {
namespace {

using testing::HasSubstr;

TEST(CommandLine, FillsTheOptions) {
    // The build name may stand between options, and a value may follow as the next word, as in
    // "--home h", or after an equals sign, as in "--library=l".
    const auto launch = ParseCommandLine({"--size", "720x1280", "review", "--log", "--home", "h", "--server",
                                          "http://s/", "--library=l", "--camera", "0"});
    ASSERT_TRUE(launch);
    EXPECT_EQ(std::tie(launch->build, launch->size, launch->log), std::tuple("review", Size(720, 1280), true));
    EXPECT_EQ(std::tie(launch->home, launch->server, launch->library, launch->camera),
              std::tuple("h", "http://s/", "l", "0"));

    // A lone path, web address or "." is no build name but becomes the player's argument. A plain
    // word that matches no build, such as "playr" in the table below, is refused with code 2
    // instead.
    for (const std::string model : {"模型/heart", "https://example.org/heart", "."}) {
        const LaunchOptions player = ParseCommandLine({model}).value();
        EXPECT_EQ(std::tie(player.build, player.argument), std::tuple("player", model));
    }
}

TEST(Programs, EndWithTheRightCodeAndOneClearLine) {
    // The programs started below inherit this environment. Without a display the valid "dev
    // engine" run has to fail, with the hint to use xvfb-run that the table expects.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // As for a service, where a library that looks for a display would also say that this is not set.
    unsetenv("XDG_RUNTIME_DIR");
    const TempFolder home;
    const struct {
        std::vector<std::string> arguments;
        int code;
        std::string says;
    } cases[] = {
        {{"--help"}, 0, "review-mobile"},
        {{"dev"}, 0, "engine\n"},
        {{"--size", "12"}, 2, "WxH"},
        {{"--size", "0x700"}, 2, "WxH"},
        {{"--sise"}, 2, "--sise"},
        {{"playr"}, 2, "playr"},
        {{"eye", "extra"}, 2, "no argument"},
        {{"dev", "nothing", "--home", home.Path()}, 1, "no developer scene \"nothing\""},
        {{"dev", "engine", "--home", home.Write("file", "")}, 1, "file"},
        {{"dev", "engine", "--home", home.Path()}, 1, "xvfb-run"},
        {{"offline", "--library", home / "nothing", "--home", home.Path()}, 1, home / "nothing"},
        {{"review", "--server", "notaurl"}, 2, "--server takes an http:// or https:// address"},
    };
    for (const auto& [arguments, code, says] : cases) {
        const ProcessResult result = RunProgram("soma", arguments);
        EXPECT_EQ(result.exitCode, code) << says;
        EXPECT_THAT(code == 0 ? result.out : result.err, HasSubstr(says));
        // Counting line ends holds a failure to exactly one line on standard error and a success
        // to none, so a usage text printed after the error would fail here.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), code == 0 ? 0 : 1) << result.err;
    }
}

TEST(Programs, EachSaysWhatItDoesAndRefusesBadUsage) {
    for (const char* program : {"soma-pack", "soma-drive", "soma-bench", "soma-samples", "soma-assets", "soma-book"}) {
        const ProcessResult help = RunProgram(program, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << program;
        EXPECT_THAT(help.out, HasSubstr(fmt::format("Usage: {}", program)));
        const ProcessResult wrong = RunProgram(program, {"--no-such-option"}, "");
        EXPECT_EQ(wrong.exitCode, 2) << program;
        EXPECT_THAT(wrong.err, testing::Not(testing::IsEmpty())) << program;
    }
    // What it writes besides its folder.
    EXPECT_THAT(RunProgram("soma-samples", {"--help"}).out, HasSubstr(Folders::Share() + "/streaming"));
}

TEST(Programs, HelpIsAtHandAndReadable) {
    // Without installing or building: that may take minutes, and goes to stderr.
    const ProcessResult run =
        Process({"bash", paths::Normalize(ProgramPath("soma") + "/../../../run"), "--help"}).Wait();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Usage:"));
    EXPECT_EQ(run.err, "");

    // A step's usage and what it does stand apart, however long the usage.
    const std::string steps = RunProgram("soma-drive", {"--help"}).out;
    // If the heading is missing, find gives npos and substr throws, so the test fails rather than
    // checking an empty list.
    const std::string list = steps.substr(steps.find("\nSteps"));
    // Usage words are one space apart and the description follows after two or more: "  click NAME
    // presses it" matches, "  click NAME presses it" does not.
    for (const std::string_view line : strings::Split(list, '\n'))
        if (line.starts_with("  "))
            EXPECT_THAT(std::string(line), testing::ContainsRegex("^  [^ ]( ?[^ ])*  +[^ ]")) << line;
}

TEST(Programs, RunSaysInOneLineThatTheBuildFolderCannotBeWritten) {
    // A checkout of the scripts alone, whose build folder is another account's.
    const std::string checkout = paths::Normalize(ProgramPath("soma") + "/../../..");
    // The checkout's path drops the program's own name with its first "..", so "/c/build/bin/soma"
    // gives "/c".
    const TempFolder copy;
    for (const char* file : {"run", "scripts/common.sh", "packages.txt"})
        copy.Write(file, Files::ReadText(paths::Join(checkout, file)).value());
    copy.Write("build/build.ninja", "rule touch\n  command = touch $out\nbuild programs: touch\n");
    namespace fs = std::filesystem;
    fs::permissions(copy.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(copy / "scripts", fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // Without perm_options::add this replaces the mode, leaving 0505: even the owner loses the
    // right to write.
    fs::permissions(copy / "build",
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> command{"bash", copy / "run", "dev", "engine"};
    // An administrator may write anywhere.
    if (geteuid() == 0)
        command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
    const ProcessResult ran = Process(command).Wait();
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_THAT(ran.err, HasSubstr(copy / "build"));
    EXPECT_EQ(std::ranges::count(ran.err, '\n'), 1) << ran.err;
    // Deleting a folder's entries needs the right to write into it, so the owner gets that back
    // before the copy is cleaned up. The checks above are EXPECTs, which let a failing run still
    // reach this line.
    fs::permissions(copy / "build", fs::perms::owner_all);
}

TEST(Programs, WithoutAnyHomeWriteNothingAndSaySo) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only an administrator can run a program as an account that has no entry";
    // setpriv takes plain numbers, so the account needs no entry in the user database, and thus
    // has no home folder to fall back on.
    const std::vector<std::string> asNobody{"setpriv", "--reuid=54321", "--regid=54321", "--clear-groups"};
    std::vector<std::string> reach = asNobody;
    reach.insert(reach.end(), {"test", "-x", ProgramPath("soma-drive")});
    if (Process(reach).Wait().exitCode != 0)
        GTEST_SKIP() << "the build lies in a folder that other accounts cannot enter";
    // As a service may be started, with a temporary folder that any account may write into.
    const TempFolder temporary;
    std::filesystem::permissions(temporary.Path(), std::filesystem::perms::all);
    std::vector<std::string> command = asNobody;
    command.insert(command.end(),
                   {"env", "-u", "HOME", "TMPDIR=" + temporary.Path(), ProgramPath("soma-drive"), "dev", "engine"});
    const ProcessResult ran = Process(command, "settle\n").Wait();
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.err, "soma-drive: HOME is not set, and the account has no home folder: --home names one\n");
    EXPECT_TRUE(Files::List(temporary.Path()).value().empty());
}

TEST_F(Journey, ARestartShowsTheSameAndStopsAtTheFirstFailingStep) {
    Start({"dev", "engine", "--size", "640x360"});
    EXPECT_EQ(Folders::Writable(), home.Path());
    EXPECT_TRUE(Files::IsFolder(Folders::StreamingAssets()));
    const std::string tree = Run("settle \n tree");

    const ProcessResult again = RunAfresh({"dev", "engine", "--size", "640x360"}, "settle\ntree\nclick Nothing\nclock");
    // Nothing but the tree is printed: "settle" is silent, and the "clock" step after the failing
    // third line is not run.
    EXPECT_EQ(again.out, tree + "\n");
    EXPECT_EQ(again.err, "soma-drive: line 3: click Nothing: there is no object \"Nothing\"\n");
    EXPECT_EQ(again.exitCode, 1);
}

/// The part of the display in a box given from its top left.
Picture Region(const VirtualDisplay& display, Size corner, Size size) {
    // Cropped counts y from the bottom: on a display 800 high, a box 640 high at the top left
    // starts at 800 - 0 - 640 = 160.
    const Picture all = display.Shot();
    return all.Cropped({corner.x, all.Height() - corner.y - size.y}, size);
}

TEST(RealWindow, DrawsTakesAClickFollowsAResizeAndEndsOnTermination) {
    const TempFolder home;
    const std::vector<std::string> arguments{"dev", "engine", "--size", "1024x640", "--home", home.Path()};
    // The scripted run has the same scene and size, so the button's place there holds for the real
    // window once that is moved to the corner 0,0.
    const auto rename = strings::Words(strings::Trim(RunProgram("soma-drive", arguments, "settle\nwhere Rename").out));
    ASSERT_EQ(rename.size(), 2u);

    const VirtualDisplay display({1280, 800});
    std::vector command{ProgramPath("soma")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process soma(command);
    const std::string window = display.FindWindow();
    const auto isDrawn = [](const Picture& picture) { return ShareOf(picture, colors::Black, 0) < 0.01f; };
    Picture before;
    // The last attempt leaves its picture in "before", which the dialog is then compared with.
    ASSERT_TRUE(Eventually([&] {
        // A window that is still being set up goes back to the middle.
        display.Xdotool({"windowmove", window, "0", "0"});
        return isDrawn(before = Region(display, {0, 0}, {1024, 640}));
    })) << soma.Err();

    // The dialog that this button opens darkens all else.
    display.Xdotool({"mousemove", rename[0], rename[1], "click", "1"});
    EXPECT_TRUE(Eventually([&] { return ChangedShare(before, Region(display, {0, 0}, {1024, 640})) > 0.6f; }));

    display.Xdotool({"windowsize", window, "1280", "800"});
    // The window now covers the whole 1280 x 800 display, so black left at the edges would show
    // that the drawing did not follow.
    EXPECT_TRUE(Eventually([&] { return isDrawn(display.Shot()); }));
    KeepPicture(display.Shot(), "resized");

    const ProcessResult ended = soma.Terminate();
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_THAT(ended.err, testing::Not(testing::ContainsRegex("error: |exception: ")));
}

} // namespace
} // namespace soma::test
