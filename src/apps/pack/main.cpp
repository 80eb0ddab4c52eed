/*
 * Packs one model file into a model folder. Pack checks the display kind and reads the names
 * before the import, so that a wrong argument fails early; then it fits and centres the model,
 * moves it into a ModelFolder, adds the names and writes the folder. A closure given to the writer
 * prints the progress. Ids that match no part only cause warnings, while failures travel up as
 * results to ParseAndRun, which prints them.
 */
#include <set>

#include "apps/Program.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Strings.h"
#include "engine/import/ModelImport.h"
#include "engine/io/Paths.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma {
namespace {

constexpr const char* Kinds = "ANATOMY, ANIMATION, SINGLE, SINGLE_LIGHT, SINGLE_ANATOMY, ANIMATION_SINGLE or SCENE";

struct Options {
    std::string model, folder, names, kind;
};

/// A line a second, so a short run prints none. While the count of meshes stands still, as it does for one large mesh,
/// the line tells the share of the triangles done too.
PackProgress ProgressLines() {
    // The time and count of the last line live in the closure, hence mutable. The clock starts
    // when the closure is made, which Pack does before the import, so a slow import lets the very
    // first step print.
    return [lastLine = Clock::RealTime(), lastReady = std::size_t(0)](const PackStep& step) mutable {
        if (Clock::RealTime() < lastLine + 1)
            return;
        lastLine = Clock::RealTime();
        // Having triangles at all is part of the test because their number is the divisor below.
        // 150 of 400 gives 37%, rounded down.
        const bool standsStill = step.meshesReady == lastReady && step.triangles > 0;
        lastReady = step.meshesReady;
        fmt::print("{} of {} meshes{}\n", step.meshesReady, step.meshes,
                   standsStill ? fmt::format(", {}% of the triangles", 100 * step.trianglesDone / step.triangles) : "");
        // Without this, lines sent to a pipe or file could wait in the buffer until the end.
        std::fflush(stdout);
    };
}

/// A mistyped id would otherwise name nothing, unseen. A names file for many models names many parts that are not in
/// this one, and those are told in one line; an id with a "/" is likely a name as the file has it, and is told alone.
void WarnOfUnknownIds(const NameList& names, const ModelFolder& content, const std::string& path) {
    constexpr std::size_t MostLines = 3;
    // The model's own id may be named as well as its parts. A node without a mesh is no part, so
    // its name counts as unknown.
    std::set<std::string> known{content.identifier};
    for (const ModelNode& node : content.model.nodes)
        if (node.mesh)
            known.insert(node.name);
    std::vector<std::pair<int, std::string>> unknown, slashed;
    for (const auto& [id, entry] : names)
        if (!known.contains(id))
            (id.contains('/') ? slashed : unknown).emplace_back(entry.line, id);
    std::ranges::sort(unknown);
    std::ranges::sort(slashed);
    for (const auto& [line, id] : slashed)
        Log::Warning("{}, line {}: the model has no part \"{}\"; a \"/\" in a name becomes \"_\", so write \"{}\"",
                     path, line, id, strings::Replace(id, "/", "_"));
    // Up to three ids get a line each; four or more are summed up in one line that quotes the
    // first three.
    if (unknown.size() <= MostLines) {
        for (const auto& [line, id] : unknown)
            Log::Warning("{}, line {}: the model has no part \"{}\"", path, line, id);
        return;
    }
    std::vector<std::string> first;
    // Taking the first three is valid only because the return above leaves more than three here.
    for (const auto& [line, id] : std::span(unknown).first(MostLines))
        first.push_back(fmt::format("\"{}\" (line {})", id, line));
    Log::Warning("{}: {} ids name no part of the model, among them {}", path, unknown.size(),
                 fmt::format("{}", fmt::join(first, ", ")));
}

Result<> Pack(const Options& options) {
    const PackProgress progress = ProgressLines();
    const auto chosenKind = ParseEnum<ModelType>(options.kind);
    // An empty kind means that the option wasn't given, and passes; only a word that is no kind is
    // refused.
    if (!options.kind.empty() && !chosenKind)
        return Fail("\"{}\" is no display kind: expected {}", options.kind, Kinds);
    // Without a names file the list is empty and counts as read, so the check below passes.
    const auto names = options.names.empty() ? NameList() : ReadNameList(options.names);
    if (!names)
        return Fail(names);
    auto model = ImportModel(options.model);
    if (!model)
        return Fail(model);
    if (const auto fit = FitToView(*model); !fit)
        return Fail(fit);
    CentrePivots(*model);

    // Counted now, because the model is moved away below and the count is printed after the
    // writing.
    const auto parts = std::ranges::count_if(model->nodes, [](const ModelNode& node) { return node.mesh.has_value(); });
    // A model without clips is ANATOMY and one with clips ANIMATION, unless --kind says otherwise.
    // This too must be read before the move.
    const ModelType usualKind = model->clips.empty() ? ModelType::ANATOMY : ModelType::ANIMATION;
    const ModelType kind = chosenKind.value_or(usualKind);
    ModelFolder content{.identifier = paths::Stem(options.model), .kind = kind, .model = std::move(*model)};
    if (!options.names.empty()) {
        WarnOfUnknownIds(*names, content, options.names);
        content.AddNames(*names);
    }
    // The content is given away here, so the summary uses only values kept outside it.
    const auto written = WriteModelFolder(std::move(content), options.folder, progress);
    if (written)
        fmt::print("{}: {} {}, {}\n", options.folder, parts, parts == 1 ? "part" : "parts", EnumName(kind));
    return written;
}

} // namespace
} // namespace soma

int main(int argc, char** argv) {
    using namespace soma;
    // Called before anything else, so that it is in force for the import and the packing.
    memory::GiveBackLargeBlocksAtOnce(1 << 20);
    Options options;
    CLI::App app("Packs a glTF, FBX or OBJ file into a model folder.", "soma-pack");
    app.add_option("MODEL", options.model, "A .glb, .gltf, .fbx or .obj file")->required();
    app.add_option("FOLDER", options.folder, "A new or empty folder, or a model folder to update")->required();
    app.add_option("--names", options.names, "Lines of Id, NameCN, NameEN and description, separated by tabs")
        ->type_name("TSV");
    app.add_option("--kind", options.kind, fmt::format("{}; by default one of the first two", Kinds))
        ->type_name("KIND");
    // Options is filled by the parsing, which ParseAndRun finishes before it calls Pack.
    return ParseAndRun(app, argc, argv, [&] { return Pack(options); });
}
