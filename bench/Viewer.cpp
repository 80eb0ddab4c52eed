/*
 * Works the application offscreen as a user would and prints a line for each figure. The command's
 * callback enters MeasureAll(), which measures the viewer in this process and then starts the
 * program again for each other part, because start time and peak memory belong to a whole process.
 * ViewerBench drives one application through its steps in a fixed order, and each step leaves it
 * ready for the next. Times are wall time, and drawing is closed with glFinish() so that the GPU's
 * work is counted.
 */
#include <csignal>
#include <numeric>
#include <thread>

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "Commands.h"
#include "Must.h"
#include "Usage.h"
#include "anatomy/AnatomyViewModel.h"
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/operations/AnatomyCommands.h"
#include "anatomy/operations/IModelView.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/app/Screen.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/binding/ViewModelBinder.h"
#include "shell/StartUp.h"
#include "support/HttpServer.h"
#include "support/Pictures.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

// Pick() stops at this many hits, or earlier when its points run out.
constexpr std::size_t PickCount = 10;
// For each of the two ways of drawing, so the drag in Turn() has twice as many.
constexpr int TurningFrames = 40;
constexpr std::chrono::seconds StandingTime{3};
constexpr int ScrollingFrames = 60;

/// What a process of its own measures, so that it starts afresh.
enum class Part { Viewer, Size, EditorList, Waiting };

struct Options {
    std::string folder;
    int rounds = 100;
    std::vector<std::string> smaller;
    std::string pictures;
    Part part = Part::Viewer;
};

// The flush shows a figure as soon as it is measured, even when the output goes to a pipe, where
// it would otherwise wait in the buffer.
void Report(std::string_view figure, const std::string& value) {
    fmt::print("{:<30}{}\n", figure, value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
    const double start = Clock::RealTime();
    work();
    return (Clock::RealTime() - start) * 1000;
}

// Sorts a copy, so the caller's values keep their order. There must be at least one value; of an
// even number the upper middle one is taken, so 1, 2, 3, 4 gives 3.
double Median(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

/// The line through the rounds after the first tenth, in which caches fill, from its first round to its last. A
/// machine whose pace wanders for minutes moves a line through all the rounds less than a few rounds at either end.
std::string Drift(std::span<const double> values, std::string_view unit) {
    // Of 100 rounds this drops 10 and keeps 90. Of 3 it drops 1 and keeps 2, the fewest through
    // which a line can be drawn: with a single value the variance below would be 0. The command's
    // lower limit for the rounds keeps to this.
    const auto kept = values.subspan(std::max<std::size_t>(values.size() / 10, 1));
    const double count = static_cast<double>(kept.size());
    const double meanX = (count - 1) / 2;
    const double meanY = std::accumulate(kept.begin(), kept.end(), 0.0) / count;
    double covariance = 0, variance = 0;
    // Least squares, with the rounds numbered from 0. For 10, 12, 14 the means are 1 and 12, the
    // covariance is 4 and the variance 2, so the slope is 2. The line then runs from 10 to 14,
    // which is printed as +40.0 %.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        covariance += (static_cast<double>(i) - meanX) * (kept[i] - meanY);
        variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    const double slope = covariance / variance;
    const double early = meanY - slope * meanX;
    const double late = meanY + slope * meanX;
    return fmt::format("{0:.0f} {2} early, {1:.0f} {2} late ({3:+.1f} %)", early, late, unit, (late / early - 1) * 100);
}

// Counts the objects below all roots of the world, so that objects left behind by a round of
// leaving and opening show up as growth.
std::size_t ObjectCount() {
    std::size_t count = 0;
    for (SceneObject* root : World::Roots())
        count += root->Subtree().size();
    return count;
}

anatomy::AnatomyViewModel& Viewed() {
    return ViewModelBinder::Add<anatomy::AnatomyViewModel>();
}

Vec2 ScreenMiddle() {
    return Vec2(Screen::Width(), Screen::Height()) / 2.f;
}

/// Runs the application's own loop, which rests between frames, for `StandingTime`, and then ends it. Gives how many
/// frames it drew and how much of a processor it took.
std::string RunAlone(Application& application) {
    // A reference to the running counters, which is read again after the run; the count before it
    // is therefore copied.
    const RenderCounters& counters = FrameRenderer::Current().Counters();
    const auto screensBefore = counters.screens;
    const double busyBefore = usage::ProcessorSeconds();
    // Run() holds this thread until the application ends, so the signal has to come from another
    // one. That thread sleeps until then and adds next to nothing to the processor time, and it is
    // joined when this function returns.
    const std::jthread alarm([] {
        std::this_thread::sleep_for(StandingTime);
        std::raise(SIGTERM);
    });
    const double seconds = Milliseconds([&] { application.Run(); }) / 1000;
    // Processor time is summed over all threads, so the share can pass 100 %. With 0.3 s of work
    // in 3 s it is 10 %.
    const double share = (usage::ProcessorSeconds() - busyBefore) / seconds;
    return fmt::format("{} frames drawn, {:.1f} % of one core", counters.screens - screensBefore, share * 100);
}

/// Works a player that has just been started, and prints a line for each figure.
class ViewerBench {
public:
    ViewerBench(Application& application, Options options)
        : mApplication(application), mDriver(application), mOptions(std::move(options)) {}

    void Run() {
        // Has to come first, as the figure counts from the start of the process and would take in
        // whatever ran before it.
        Report("first picture", fmt::format("{:.2f} s", Open()));
        const Picks picks = Pick();
        // The first pick is shown by itself, and the median needs one more at least, which Pick()
        // ensures by throwing below two.
        const auto later = std::span(picks.times).subspan(1);
        Report("a pick's ray", fmt::format("first {:.2f} ms, later {:.2f} ms (longest {:.2f} ms)", picks.times.front(),
                                           Median(later), std::ranges::max(later)));
        // The peak never falls again, so it is read before the steps below can raise it.
        Report(fmt::format("peak memory after {} picks", picks.times.size()),
               fmt::format("{:.0f} MiB", usage::PeakMiB()));
        MeasureOperations(picks.onPart);
        MeasureTurning();
        CompareLevelsOfDetail();
        MeasureMenuScrolling();
        MeasureRounds();
        MeasureStandingStill();
    }

    /// A row of the table in which models of different sizes are set side by side.
    void RunSize() {
        const double seconds = Open();
        const Picks picks = Pick();
        // Read ahead of the print, because Turn() runs among the print's arguments, whose order of
        // evaluation is not fixed, and could raise the peak.
        const double peak = usage::PeakMiB();
        fmt::print("{:<12}{:>7}{:>9.2f} M{:>9.2f} s{:>8.0f} MiB{:>8.1f} ms{:>8.2f} ms\n",
                   paths::FileName(mOptions.folder), Viewed().CurrentAnatomyModelViews.Value()->size(),
                   static_cast<double>(TriangleCount()) / 1e6, seconds, peak, Turn().levels,
                   Median(std::span(picks.times).subspan(1)));
    }

    void RunEditorList() {
        // The editor is started without a model, so the script opens one through the editor's own
        // switch before the list is scrolled.
        Must(mDriver.Run(fmt::format(
            "until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 \n settle", mOptions.folder)));
        Report("  the editor's list", fmt::format("{:.1f} ms a frame", Scroll("ModelListPanel")));
    }

private:
    // Loading must be over and the label with the name must be visible; either alone does not
    // count as a picture.
    static bool IsShown() {
        return !anatomy::AnatomyManager::Instance().IsLoading() && drive::sight::FindVisible("NameCN");
    }

    void AwaitPicture() {
        if (!mDriver.RunUntil(IsShown))
            throw std::runtime_error(fmt::format("\"{}\" does not open", mOptions.folder));
        // Waits until the GPU has finished what it was given, so that a time read after this
        // includes the drawing.
        glFinish();
    }

    /// Gives the seconds since the process started.
    double Open() {
        mDriver.Frames();
        AwaitPicture();
        // Taken before Settle(), so that what still moves after the first picture is not counted.
        const double seconds = usage::SecondsSinceStart();
        Must(mDriver.Settle());
        return seconds;
    }

    struct Picks {
        std::vector<double> times;
        /// A point at which there is a part.
        Vec2 onPart{};
    };

    /// Picks down the middle of the screen.
    Picks Pick() {
        // Tries up to 20 points. Those that hit nothing are passed over, and their times are
        // dropped.
        Picks picks;
        for (int step = 0; step < 20 && picks.times.size() < PickCount; ++step) {
            // The points spread from the middle to both sides by turns: the offsets are 0, -12,
            // 24, -36, 48 and so on.
            const Vec2 point = ScreenMiddle() + Vec2(3, step * (step % 2 ? -12 : 12));
            const SceneObject* hit = nullptr;
            const double time = Milliseconds([&] { hit = drive::sight::ObjectAt(point); });
            if (!hit)
                continue;
            // The time covers the ray alone, since the tap that selects the part follows it. The
            // last point that hit is the one that MeasureOperations() taps later.
            picks.times.push_back(time);
            picks.onPart = point;
            Tap(point);
        }
        if (picks.times.size() < 2)
            throw std::runtime_error("there is nothing to pick in the middle of the screen");
        return picks;
    }

    // Counts the first level of each submesh, three indices to a triangle, so the further levels
    // of the same surface do not add to it.
    static std::size_t TriangleCount() {
        std::size_t count = 0;
        for (const MeshRenderer* renderer : Shown().Root->GetAllInChildren<MeshRenderer>())
            for (const SubMesh& subMesh : renderer->SharedMesh()->Data().subMeshes)
                count += subMesh.levels.front().indexCount / 3;
        return count;
    }

    // The pointer is followed unchecked, so call this while a model is open.
    static anatomy::ModelShowerBase& Shown() { return *anatomy::AnatomyManager::Instance().CurrentModelControl(); }

    /// The median frame while a finger drags the list up and down.
    double Scroll(std::string_view list) {
        Vec2 point = Must(drive::sight::Where(list));
        // Without the wait, this press could pair with an earlier tap and count as a double click.
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Move(point);
        mDriver.hand.Press();
        std::vector<double> times;
        // 30 frames go 3 pixels one way and 30 go back, so the finger is lifted where it was put
        // down, after 90 pixels each way.
        for (int frame = 0; frame < ScrollingFrames; ++frame) {
            point.y += frame < ScrollingFrames / 2 ? -3 : 3;
            times.push_back(Milliseconds([&] {
                mDriver.hand.Move(point);
                glFinish();
            }));
        }
        mDriver.hand.Release();
        Must(mDriver.Settle());
        return Median(times);
    }

    /// Lists every part in the viewer's tree menu.
    void MeasureMenuScrolling() {
        // One row for each part of the open model, so the length of the list grows with the model.
        // The part's name serves for both arguments of a row.
        const auto rows = std::make_shared<anatomy::TreeMenuDataList>();
        for (const auto& view : *Viewed().CurrentAnatomyModelViews.Value())
            rows->InfoList.push_back(
                std::make_shared<anatomy::TreeMenuData>(view->Trans()->Name(), view->Trans()->Name()));
        anatomy::ModelMenuMsgControl::Instance().SendMsgBy(rows, nullptr);
        Must(mDriver.Settle());
        Report(fmt::format("scrolling a list of {} rows", rows->InfoList.size()),
               fmt::format("{:.1f} ms a frame in the viewer's tree menu",
                           Scroll("MobileTreeMenuPanel/Image/Scroll View")));
        Press("Button_重置");
    }

    void Tap(Vec2 point) {
        // Pick() taps points close together in quick succession, which would otherwise be taken
        // for double clicks. Settling afterwards keeps the effects of this tap out of the next
        // measurement.
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Tap(point);
        Must(mDriver.Settle());
    }

    /// How long the button's handlers take, without the frames that follow.
    double Press(std::string_view name) {
        // Takes the first visible object of that name; a name that is not found ends the run
        // through Must().
        Button& button = *Must(drive::sight::FindVisible(name)).front()->Get<Button>();
        // The handlers are called directly and not through the hand, so a disabled button would
        // run them all the same. The test keeps such a press from giving a figure.
        if (!button.IsInteractable())
            throw std::runtime_error(fmt::format("\"{}\" cannot be pressed", name));
        const double time = Milliseconds([&] { button.OnClick(); });
        Must(mDriver.Settle());
        return time;
    }

    void MeasureOperations(Vec2 onPart) {
        struct Operation {
            std::string_view figure, button, followedBy;
        };
        // "X-ray others" stands here twice so that both ways back from it, undo and reset, are
        // timed. Any value of `followedBy` other than "undo" presses the reset button.
        constexpr Operation Operations[] = {{"isolate", "Button_孤立选择", "undo"},
                                            {"X-ray others", "Button_透明其他", "undo"},
                                            {"X-ray others", "Button_透明其他", "reset"},
                                            {"invert", "Button_反选其他", "reset"}};
        // The picks have left a selection and perhaps a changed view, so the operations start from
        // a reset.
        Press("Button_重置");
        for (const auto& [figure, button, followedBy] : Operations) {
            // The count is -1 after a reset and 0 when nothing is selected, and in both cases a
            // part has to be selected again. A selection that outlasts an undo is kept, as another
            // tap could change it.
            if (Viewed().CurrentSelectedCount.Value() <= 0)
                Tap(onPart);
            const double done = Press(button);
            const double undone = Press(followedBy == "undo" ? "Button_撤销" : "Button_重置");
            // The first time is that of the operation, the second that of the way back.
            Report(fmt::format("{}, {}", figure, followedBy), fmt::format("{:.1f} ms, {:.1f} ms", done, undone));
        }
    }

    struct Turning {
        double levels = 0, all = 0;
    };

    /// The median frames of a drag that begins at the first view, drawn by turns with levels of detail and with all
    /// triangles, so that both meet the machine in the same state.
    Turning Turn() {
        FrameRenderer& renderer = FrameRenderer::Current();
        Vec2 point = ScreenMiddle();
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Move(point);
        mDriver.hand.Press();
        std::vector<double> levels, all;
        // 80 frames of 4 pixels make a drag of 320. Even frames use levels of detail and odd ones
        // all triangles, 40 of each. Two drags in a row would let a change in the machine's pace
        // fall on one side alone.
        for (int frame = 0; frame < 2 * TurningFrames; ++frame) {
            // Set before the timed move, so that the frame is drawn with it.
            renderer.settings.levelsOfDetail = frame % 2 == 0;
            point.x += 4;
            (frame % 2 == 0 ? levels : all).push_back(Milliseconds([&] {
                mDriver.hand.Move(point);
                glFinish();
            }));
        }
        mDriver.hand.Release();
        // The last frame was an odd one, which left the levels of detail off. The reset then
        // brings back the first view for whatever follows.
        renderer.settings.levelsOfDetail = true;
        Press("Button_重置");
        return {Median(levels), Median(all)};
    }

    void MeasureTurning() {
        // Medians of 4 ms with levels and 10 ms without print as "10.0 ms (2.5 times as long)".
        const auto [levels, all] = Turn();
        Report("a frame while turning", fmt::format("{:.1f} ms", levels));
        Report("  with all triangles", fmt::format("{:.1f} ms ({:.1f} times as long)", all, all / levels));
    }

    /// On the body turned a little, where the parts overlap most. `--pictures` keeps both pictures of each quality.
    void CompareLevelsOfDetail() {
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Drag(ScreenMiddle(), ScreenMiddle() + Vec2(120, 40), 4);
        Must(mDriver.Settle());
        FrameRenderer& renderer = FrameRenderer::Current();
        // A copy, since the comparison overwrites the renderer's settings; it is put back at the
        // end.
        const RenderSettings usual = renderer.settings;
        const auto changedPercent = [&](Quality quality) {
            // Replaces all settings, so nothing carries over from the other quality. Between the
            // two pictures just the levels of detail change, and any difference comes from them.
            renderer.settings = {.quality = quality, .levelsOfDetail = false};
            const Picture full = renderer.ReadScreen();
            renderer.settings.levelsOfDetail = true;
            const Picture coarse = renderer.ReadScreen();
            if (!mOptions.pictures.empty()) {
                const std::string name = paths::Join(mOptions.pictures, std::string(EnumName(quality)));
                Must(full.Save(name + "-all.png"));
                Must(coarse.Save(name + "-levels.png"));
            }
            return 100 * test::ChangedShare(full, coarse);
        };
        // Draft stands for the moving picture and Fine for the one at rest. The two calls may run
        // in either order, as each sets all that it needs.
        Report("  pixels that differ", fmt::format("{:.2f} % moving, {:.2f} % at rest", changedPercent(Quality::Draft),
                                                   changedPercent(Quality::Fine)));
        renderer.settings = usual;
        Press("Button_重置");
    }

    void MeasureRounds() {
        auto& manager = anatomy::AnatomyManager::Instance();
        // A copy, because the view model's path is state that loading may change, while every
        // round has to open the same folder.
        const std::string folder = Viewed().LoadModelPath;
        std::vector<double> times, memory;
        std::vector<std::size_t> objects;
        for (int round = 0; round < mOptions.rounds; ++round) {
            // One time covers leaving the model, loading it again and waiting until its picture is
            // drawn; AwaitPicture() closes it with glFinish().
            times.push_back(Milliseconds([&] {
                manager.Unload();
                manager.Unload(folder);
                mDriver.Frames();
                manager.Load(folder);
                AwaitPicture();
            }));
            // A visible label does not prove that there is a model, so this is checked before the
            // round's memory and objects are recorded.
            if (!manager.CurrentModelControl())
                throw std::runtime_error("the model does not open again");
            // Read after the timing and with the model open, so the rounds are compared in the
            // same state.
            memory.push_back(usage::ResidentMiB());
            objects.push_back(ObjectCount());
        }
        Report(fmt::format("{} rounds of leave and open", mOptions.rounds), Drift(times, "ms"));
        Report("  memory", Drift(memory, "MiB"));
        Report("  objects",
               fmt::format("{} after the first round, {} after the last", objects.front(), objects.back()));
    }

    /// This ends the application.
    void MeasureStandingStill() {
        // Frames caused by the last round would otherwise count as frames drawn while nothing
        // happens.
        Must(mDriver.Settle());
        Report("standing still", RunAlone(mApplication));
    }

    // Held by reference, so the application must outlive the bench.
    Application& mApplication;
    drive::Driver mDriver;
    Options mOptions;
};

/// The player opens the model from a server that sends all but the tables, on which it stays silent. Frames are not
/// stepped, so the wait page turns at its real pace. The figure is given for a small screen and a large one.
void MeasureWaiting(const Options& options, Size size) {
    // Declared before the server and the application, so the folders are removed after both are
    // gone.
    const test::TempFolder home, site;
    // The server hands out the whole site folder, so the copy's name, "model", is also the path
    // that the launch argument asks for.
    if (const Result<> copied = Files::Copy(options.folder, site / "model"); !copied)
        throw std::runtime_error(copied.error());
    test::HttpServer server(site.Path());
    // Set before the start, so that even the first request for the tables is left without an
    // answer.
    server.SetFault(test::HttpServer::Fault::Stall, "Info.dat");
    LaunchOptions launch;
    launch.argument = server.Address("model");
    launch.home = home.Path();
    launch.size = size;
    const auto application = Must(StartUp(launch, Display::Offscreen));
    drive::Driver driver(*application);
    // Counts the requests for tables that the server has had so far.
    const auto tablesAsked = [&server] {
        return std::ranges::count_if(server.Requests(),
                                     [](const std::string& path) { return path.ends_with("Info.dat"); });
    };
    // The measurement begins once a table has been asked for. Begun sooner, it would include the
    // start and the loading that comes before the wait.
    if (!driver.RunUntil([&] { return tablesAsked() > 0; }))
        throw std::runtime_error("the tables are never asked for");

    Report(fmt::format("waiting, {} x {}", size.x, size.y), RunAlone(*application));
}

void MeasureViewer(const Options& options) {
    const test::TempFolder home;
    LaunchOptions launch;
    // The editor list needs the editor, started empty, as RunEditorList() opens the model itself.
    // The other parts that come here start the player with the folder.
    launch.build = options.part == Part::EditorList ? "editor" : "player";
    launch.argument = options.part == Part::EditorList ? "" : options.folder;
    launch.home = home.Path();
    const auto application = Must(StartUp(launch, Display::Offscreen, drive::Driver::FrameSeconds));
    ViewerBench bench(*application, options);
    switch (options.part) {
    case Part::Viewer:
        return bench.Run();
    case Part::Size:
        return bench.RunSize();
    case Part::EditorList:
        return bench.RunEditorList();
    // MeasureAll() sends this part to MeasureWaiting(), so the case just completes the switch.
    case Part::Waiting:
        return;
    }
}

/// Runs this program again for one part of the figures, and prints what that prints.
void MeasureApart(std::string_view part, const std::string& folder) {
    // The run's output is collected and appears when it has ended. A failed run throws with its
    // error text, and its partial output is not printed.
    const test::ProcessResult run = test::RunProgram("soma-bench", {"viewer", folder, "--part", std::string(part)});
    if (run.exitCode != 0)
        throw std::runtime_error(fmt::format("measuring {} of \"{}\" failed: {}", part, folder, run.err));
    fmt::print("{}", run.out);
    std::fflush(stdout);
}

void MeasureAll(const Options& options) {
    // The comma runs the two sizes one after the other, each with its own server and application.
    if (options.part == Part::Waiting)
        return MeasureWaiting(options, {1280, 720}), MeasureWaiting(options, {3840, 2160});
    // A run started for one part ends here. Going on would make it start further runs, which would
    // do the same.
    if (options.part != Part::Viewer)
        return MeasureViewer(options);
    MeasureViewer(options);
    MeasureApart("editor-list", options.folder);
    MeasureApart("waiting", options.folder);
    // The widths match those in RunSize(), where the unit is part of the column: nine places and "
    // M" fill the eleven of "triangles".
    fmt::print("\n{:<12}{:>7}{:>11}{:>11}{:>12}{:>11}{:>11}\n", "model", "parts", "triangles", "first", "peak",
               "turning", "pick");
    // The smaller models come first and FOLDER last. It too is measured in a new process, since
    // the peak and start time of this one include the other figures.
    for (const std::string& folder : options.smaller)
        MeasureApart("size", folder);
    MeasureApart("size", options.folder);
}

} // namespace

void AddViewerCommand(CLI::App& program) {
    // The parser writes into these fields after this function has returned, and the callback reads
    // them later, so the callback shares ownership.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand("viewer", "Works the player at 1280 x 720 and prints its figures");
    command.add_option("FOLDER", options->folder, "A model made of parts, as soma-pack writes it")->required();
    // Fewer than 3 rounds would leave Drift() a single value and no slope.
    command.add_option("--rounds", options->rounds, "How often the model is left and opened again")
        ->check(CLI::Range(3, 10000))
        ->capture_default_str();
    command.add_option("--beside", options->smaller, "Smaller models, whose figures are set beside those of FOLDER")
        ->check(CLI::ExistingDirectory);
    command.add_option("--pictures", options->pictures, "Where to keep the pictures with and without levels of detail")
        ->check(CLI::ExistingDirectory);
    // Viewer has no name here, as it is what runs without the option. Names outside the map are
    // refused, and the empty group keeps the option out of the help.
    const std::map<std::string, Part> parts{
        {"size", Part::Size}, {"editor-list", Part::EditorList}, {"waiting", Part::Waiting}};
    // Each part runs in a process of its own, which this program starts.
    command.add_option("--part", options->part)->transform(CLI::CheckedTransformer(parts))->group("");
    command.callback([options] { MeasureAll(*options); });
}

} // namespace soma::bench
