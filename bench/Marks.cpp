/*
 * Measures how the number of marks on a model slows its turning, in the player and in the editor.
 * For each count the program copies the sample eye and starts itself twice on that copy, first as
 * the player and then as the editor. The player's run writes the table of marks into the folder
 * and the editor's run opens what it finds there, so their order matters. Each run prints three
 * numbers on one line, which the outer process reads by position.
 */
#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "Commands.h"
#include "Must.h"
#include "anatomy/AnatomyViewModel.h"
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/operations/IModelView.h"
#include "drive/Driver.h"
#include "engine/app/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "framework/binding/ViewModelBinder.h"
#include "shell/StartUp.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

constexpr int TurningFrames = 40;

// Takes a copy, so the caller's order survives. Of an even number of values it gives the upper of
// the middle two, the 21st of 40. There must be at least one value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    const double start = Clock::RealTime();
    work();
    // Drawing calls may return before their work is done; without this wait the time would cover
    // little more than handing it over.
    glFinish();
    return (Clock::RealTime() - start) * 1000;
}

/// `count` marks of type "MK" in styles 0 to 2, spread over the vertices of all parts of the shown model, each
/// standing along its vertex's normal. The table goes into `folder`.
void WriteMarks(int count, const std::string& folder) {
    struct Place {
        std::string part;
        Vec3 position, forward;
    };
    std::vector<std::vector<Place>> byPart;
    for (const auto& view : *ViewModelBinder::Add<anatomy::AnatomyViewModel>().CurrentAnatomyModelViews.Value()) {
        SceneObject& part = *view->Trans();
        const MeshRenderer* renderer = part.Get<MeshRenderer>();
        if (!renderer || !renderer->SharedMesh())
            continue;
        const MeshData& mesh = renderer->SharedMesh()->Data();
        const Mat4 toWorld = renderer->MeshToWorld();
        // The inverse transpose keeps normals at right angles to the surface when the mesh is
        // scaled unevenly, where the plain matrix would tilt them.
        const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
        // Parts without a mesh were skipped above and get no list, while a mesh without normals
        // gets an empty one. The position is kept in the part's own space, the direction in the
        // world's.
        auto& places = byPart.emplace_back();
        for (std::size_t i = 0; i < mesh.positions.size() && i < mesh.normals.size(); ++i)
            places.push_back({view->ID(), part.ToLocal(TransformPoint(toWorld, mesh.positions[i])),
                              Normalized(normalToWorld * mesh.normals[i].Direction())});
    }
    // Round the parts, and through the vertices of each with a stride that covers them.
    std::map<std::string, std::vector<std::string>> marks;
    // Every round offers each part one mark, so small parts get as many as large ones until the
    // count is reached. With 3 parts and 7 marks, the first gets three and the others two.
    for (int made = 0, round = 0; made < count; ++round)
        for (std::size_t part = 0; part < byPart.size() && made < count; ++part) {
            const auto& places = byPart[part];
            if (places.empty())
                continue;
            // Round 1 of part 2 with 1000 places gives (7919 + 209458) % 1000 = 377. As 7919 is
            // prime, the rounds reach every place of a part before repeating one, unless the
            // number of places is a multiple of it. The unsigned long factors keep the product
            // from overflowing an int.
            const Place& place = places[(round * 7919ul + part * 104729ul) % places.size()];
            const auto vector = [](Vec3 v) { return fmt::format("{:.4f},{:.4f},{:.4f}", v.x, v.y, v.z); };
            marks[place.part].push_back(
                fmt::format(R"({{"Id":"mark{}","Position":"{}","Forward":"{}","Style":"{}","Type":"MK"}})", made,
                            vector(place.position), vector(place.forward), made % 3));
            // Counted only when a mark was placed, so a part without places neither uses up the
            // count nor leaves a gap in the numbers.
            ++made;
        }
    // The records are joined by hand, one for each part that has marks. The text ends with '['
    // just before the first record, which is how the comma is left out there. No marks give an
    // empty list.
    std::string table = R"({"InfoList":[)";
    for (const auto& [part, records] : marks)
        table += fmt::format(R"({}{{"Id":"{}","Type":"","HotPointInfos":[{}]}})", table.ends_with('[') ? "" : ",", part,
                             fmt::join(records, ","));
    Must(Files::Write(paths::Join(folder, "table_HotPointInfo.dat"), table + "]}"));
}

/// The median frame of a drag across the middle of the screen, which turns the model.
double Turn(drive::Driver& driver) {
    Vec2 point = Vec2(Screen::Width(), Screen::Height()) / 2.f;
    driver.hand.OutwaitDoubleClick();
    driver.hand.Move(point);
    driver.hand.Press();
    std::vector<double> times;
    for (int frame = 0; frame < TurningFrames; ++frame) {
        // Steps of 4 over 40 frames move the hand by 160, from 640 to 800 on a screen 1280 wide.
        point.x += 4;
        times.push_back(Milliseconds([&] { driver.hand.Move(point); }));
    }
    driver.hand.Release();
    Must(driver.Settle());
    return Median(times);
}

// A run fills either `player` or the two editor figures; the others stay 0 but are printed too, so
// that positions hold.
struct Row {
    double player = 0, editorOpen = 0, editor = 0;
};

/// In the player, the marks are put on the model and shown with "标识"; in the editor, with its tab of marks.
Row MeasureMarks(int count, const std::string& folder, bool editor) {
    const test::TempFolder home;
    LaunchOptions launch;
    launch.build = editor ? "editor" : "player";
    launch.argument = editor ? "" : folder;
    launch.home = home.Path();
    const auto application = Must(StartUp(launch, Display::Offscreen, drive::Driver::FrameSeconds));
    drive::Driver driver(*application);
    Row row;
    // `count` is not used on this path: the marks are those already in the folder.
    if (editor) {
        Must(driver.Run(
            fmt::format("until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 \n settle", folder)));
        row.editorOpen = Milliseconds([&] { Must(driver.Run("click Toggle_标注编辑")); });
        Must(driver.Settle());
        row.editor = Turn(driver);
        return row;
    }
    // The model has to be shown before the marks are written, since their places come from its
    // loaded meshes.
    Must(driver.Run("until NameCN \n settle"));
    WriteMarks(count, folder);
    auto& manager = anatomy::AnatomyManager::Instance();
    // The model was loaded without the new table, so it is dropped and loaded again from the same
    // folder.
    manager.Unload();
    manager.Unload(folder);
    driver.Frames();
    manager.Load(folder);
    // Without marks the toggle is hidden.
    Must(driver.Run(count > 0 ? "until NameCN \n settle \n click Toggle_标识 \n settle" : "until NameCN \n settle"));
    row.player = Turn(driver);
    return row;
}

void MeasureApart(const std::vector<int>& counts) {
    fmt::print("{:<10}{:>20}{:>20}{:>20}\n", "marks", "player turning", "editor's tab opens", "editor turning");
    std::optional<std::pair<double, double>> first;
    for (const int count : counts) {
        // A new copy for each count, so that the marks are written beside the copy and not into
        // the shared sample.
        const test::TempFolder site;
        Must(Files::Copy(Folders::Share() + "/samples/Eye", site / "Eye"));
        std::vector<double> values;
        for (const char* build : {"player", "editor"}) {
            const test::ProcessResult run = test::RunProgram(
                "soma-bench", {"marks", "--one", std::to_string(count), "--folder", site / "Eye", "--build", build});
            if (run.exitCode != 0)
                throw std::runtime_error(fmt::format("measuring {} marks failed: {}", count, run.err));
            // The player's three numbers land at 0 to 2 and the editor's at 3 to 5. Used below are
            // 0, the player's turning, 4, the opening of the tab, and 5, the editor's turning.
            for (const std::string& value : strings::Split(strings::Trim(run.out), ' '))
                values.push_back(strings::Parse<double>(value).value());
        }
        // Beside each frame, how many times as long as that of the first row, the fewest marks.
        if (!first)
            first = {values.at(0), values.at(5)};
        // With 4 ms in the first row, a frame of 10 ms prints as 2.5x. The first row itself prints
        // as 1.0x.
        fmt::print("{:<10}{:>11.1f} ms {:>4.1f}x{:>17.0f} ms{:>11.1f} ms {:>4.1f}x\n", count, values.at(0),
                   values.at(0) / first->first, values.at(4), values.at(5), values.at(5) / first->second);
        std::fflush(stdout);
    }
}

} // namespace

void AddMarksCommand(CLI::App& program) {
    struct Options {
        std::vector<int> counts{0, 100, 1000, 3000, 10000};
        // Negative means not given, because 0 marks is a count that is measured.
        int one = -1;
        std::string folder, build;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand(
        "marks", "Turns the sample eye with many marks shown, in the player and in the editor, at 1280 x 720");
    command.add_option("MARKS", options->counts, "How many marks the model has")->capture_default_str();
    // Each build is measured in a process of its own, which this program starts.
    command.add_option("--one", options->one)->group("");
    command.add_option("--folder", options->folder)->group("");
    command.add_option("--build", options->build)->group("");
    command.callback([options] {
        if (options->one < 0)
            return MeasureApart(options->counts);
        const Row row = MeasureMarks(options->one, options->folder, options->build == "editor");
        // The outer process splits this line at single spaces and reads the numbers by place, so
        // their order and number must match its indices.
        fmt::print("{} {} {}\n", row.player, row.editorOpen, row.editor);
    });
}

} // namespace soma::bench
