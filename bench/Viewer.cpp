#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "Commands.h"
#include "Must.h"
#include "Usage.h"
#include "anatomy/AnatomyViewModel.h"
#include "anatomy/manager/AnatomyManager.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/app/Screen.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Clock.h"
#include "engine/render/FrameRenderer.h"
#include "framework/binding/ViewModelBinder.h"
#include "shell/StartUp.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

constexpr std::size_t Picks = 10;
constexpr int TurningFrames = 40;
constexpr std::chrono::seconds StandingTime{3};

struct Options {
    std::string folder;
    int rounds = 100;
};

void Report(std::string_view figure, const std::string& value) {
    fmt::print("{:<30}{}\n", figure, value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
    const double start = Clock::RealTime();
    work();
    return (Clock::RealTime() - start) * 1000;
}

double Median(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

/// The second tenth of the rounds against the last; in the first, caches fill.
std::string Drift(std::span<const double> values, std::string_view unit) {
    const std::size_t tenth = std::max<std::size_t>(values.size() / 10, 1);
    const double early = Median(values.subspan(tenth, tenth));
    const double late = Median(values.last(tenth));
    return fmt::format("{0:.0f} {2} early, {1:.0f} {2} late ({3:+.1f} %)", early, late, unit, (late / early - 1) * 100);
}

anatomy::AnatomyViewModel& Viewed() {
    return ViewModelBinder::Add<anatomy::AnatomyViewModel>();
}

Vec2 ScreenMiddle() {
    return Vec2(Screen::Width(), Screen::Height()) / 2.f;
}

/// Works a player that has just been started, and prints a line for each figure.
class ViewerBench {
public:
    ViewerBench(Application& application, Options options)
        : mApplication(application), mDriver(application), mOptions(std::move(options)) {}

    void Run() {
        MeasureOpening();
        const Vec2 onPart = MeasurePicks();
        MeasureOperations(onPart);
        MeasureTurning();
        CompareLevelsOfDetail();
        MeasureRounds();
        MeasureStandingStill();
    }

private:
    static bool IsShown() {
        return !anatomy::AnatomyManager::Instance().IsLoading() && drive::sight::FindVisible("NameCN");
    }

    void AwaitPicture() {
        if (!mDriver.RunUntil(IsShown))
            throw std::runtime_error(fmt::format("\"{}\" does not open", mOptions.folder));
        glFinish();
    }

    void MeasureOpening() {
        mDriver.Frames();
        AwaitPicture();
        Report("first picture", fmt::format("{:.2f} s", usage::SecondsSinceStart()));
        Must(mDriver.Settle());
    }

    /// Picks down the middle of the screen, and gives a point at which there is a part.
    Vec2 MeasurePicks() {
        std::vector<double> times;
        Vec2 onPart{};
        for (int step = 0; step < 20 && times.size() < Picks; ++step) {
            const Vec2 point = ScreenMiddle() + Vec2(3, step * (step % 2 ? -12 : 12));
            const SceneObject* hit = nullptr;
            const double time = Milliseconds([&] { hit = drive::sight::ObjectAt(point); });
            if (!hit)
                continue;
            times.push_back(time);
            onPart = point;
            Tap(point);
        }
        if (times.size() < 2)
            throw std::runtime_error("there is nothing to pick in the middle of the screen");
        const auto later = std::span(times).subspan(1);
        Report("a pick's ray", fmt::format("first {:.2f} ms, later {:.2f} ms (longest {:.2f} ms)", times.front(),
                                           Median(later), std::ranges::max(later)));
        Report(fmt::format("peak memory after {} picks", times.size()), fmt::format("{:.0f} MiB", usage::PeakMiB()));
        return onPart;
    }

    void Tap(Vec2 point) {
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Tap(point);
        Must(mDriver.Settle());
    }

    /// How long the button's handlers take, without the frames that follow.
    double Press(std::string_view name) {
        Button& button = *Must(drive::sight::FindVisible(name)).front()->Get<Button>();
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
        constexpr Operation Operations[] = {{"isolate", "Button_孤立选择", "undo"},
                                            {"X-ray others", "Button_透明其他", "undo"},
                                            {"X-ray others", "Button_透明其他", "reset"},
                                            {"invert", "Button_反选其他", "reset"}};
        Press("Button_重置");
        for (const auto& [figure, button, followedBy] : Operations) {
            if (Viewed().CurrentSelectedCount.Value() <= 0)
                Tap(onPart);
            const double done = Press(button);
            const double undone = Press(followedBy == "undo" ? "Button_撤销" : "Button_重置");
            Report(fmt::format("{}, {}", figure, followedBy), fmt::format("{:.1f} ms, {:.1f} ms", done, undone));
        }
    }

    /// The median frame of a drag that begins at the first view.
    double Turn(bool levelsOfDetail) {
        FrameRenderer::Current().settings.levelsOfDetail = levelsOfDetail;
        Vec2 point = ScreenMiddle();
        mDriver.hand.OutwaitDoubleClick();
        mDriver.hand.Move(point);
        mDriver.hand.Press();
        std::vector<double> times;
        for (int frame = 0; frame < TurningFrames; ++frame) {
            point.x += 8;
            times.push_back(Milliseconds([&] {
                mDriver.hand.Move(point);
                glFinish();
            }));
        }
        mDriver.hand.Release();
        FrameRenderer::Current().settings.levelsOfDetail = true;
        Press("Button_重置");
        return Median(times);
    }

    void MeasureTurning() {
        const double with = Turn(true);
        const double without = Turn(false);
        Report("a frame while turning", fmt::format("{:.1f} ms", with));
        Report("  with all triangles", fmt::format("{:.1f} ms ({:.1f} times as long)", without, without / with));
    }

    void CompareLevelsOfDetail() {
        FrameRenderer& renderer = FrameRenderer::Current();
        const RenderSettings usual = renderer.settings;
        const auto changedPercent = [&](Quality quality) {
            renderer.settings = {.quality = quality, .levelsOfDetail = false};
            const Picture full = renderer.ReadScreen();
            renderer.settings.levelsOfDetail = true;
            return 100 * test::ChangedShare(full, renderer.ReadScreen());
        };
        Report("  pixels that differ", fmt::format("{:.2f} % moving, {:.2f} % at rest", changedPercent(Quality::Draft),
                                                   changedPercent(Quality::Fine)));
        renderer.settings = usual;
    }

    void MeasureRounds() {
        auto& manager = anatomy::AnatomyManager::Instance();
        const std::string folder = Viewed().LoadModelPath;
        std::vector<double> times, memory;
        for (int round = 0; round < mOptions.rounds; ++round) {
            times.push_back(Milliseconds([&] {
                manager.Unload();
                manager.Unload(folder);
                mDriver.Frames();
                manager.Load(folder);
                AwaitPicture();
            }));
            if (!manager.CurrentModelControl())
                throw std::runtime_error("the model does not open again");
            memory.push_back(usage::ResidentMiB());
        }
        Report(fmt::format("{} rounds of leave and open", mOptions.rounds), Drift(times, "ms"));
        Report("  memory", Drift(memory, "MiB"));
    }

    /// In the application's own loop, which rests between frames; so this ends it.
    void MeasureStandingStill() {
        Must(mDriver.Settle());
        const RenderCounters& counters = FrameRenderer::Current().Counters();
        const auto screensBefore = counters.screens;
        const double busyBefore = usage::ProcessorSeconds();
        const std::jthread alarm([] {
            std::this_thread::sleep_for(StandingTime);
            std::raise(SIGTERM);
        });
        const double seconds = Milliseconds([&] { mApplication.Run(); }) / 1000;
        const double share = (usage::ProcessorSeconds() - busyBefore) / seconds;
        Report("standing still",
               fmt::format("{} frames drawn, {:.1f} % of one core", counters.screens - screensBefore, share * 100));
    }

    Application& mApplication;
    drive::Driver mDriver;
    Options mOptions;
};

void MeasureViewer(const Options& options) {
    const test::TempFolder home;
    LaunchOptions launch;
    launch.argument = options.folder;
    launch.home = home.Path();
    const auto application = Must(StartUp(launch, Display::Offscreen, drive::Driver::FrameSeconds));
    ViewerBench(*application, options).Run();
}

} // namespace

void AddViewerCommand(CLI::App& program) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand("viewer", "Works the player at 1280 x 720 and prints its figures");
    command.add_option("FOLDER", options->folder, "A model made of parts, as soma-pack writes it")->required();
    command.add_option("--rounds", options->rounds, "How often the model is left and opened again")
        ->check(CLI::Range(2, 10000))
        ->capture_default_str();
    command.callback([options] { MeasureViewer(*options); });
}

} // namespace soma::bench
