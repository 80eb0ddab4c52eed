/*
 * Builds a model of three cubes in memory, derives a scaled variant from it, and writes either one
 * to disk. The variant starts from a finished `SmallModel`, so a change there shows in both. A
 * failed write becomes an exception, so a test cannot go on with half a model.
 */
#include "support/ModelFolders.h"

#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace soma::test {
namespace {

AnimationClip MoveMiddle(std::string name, float height) {
    AnimationClip clip;
    clip.clipName = std::move(name);
    // Two keys, at 0 and 1, with three values each: (0, 0, 0), then (0, height, 0). A height of -1
    // moves it down.
    clip.tracks = {{"Middle", TrackKind::Position, {0, 1}, {0, 0, 0, 0, height, 0}}};
    return clip;
}

} // namespace

ModelFolder SmallModel(ModelType kind) {
    MeshData cube = PrimitiveMesh(Shape::Cube)->Data();
    for (Vec3& position : cube.positions)
        position *= 0.8f;

    ModelFolder content{.identifier = "Small", .kind = kind};
    Model& model = content.model;
    model.meshes = {cube};
    model.materials = {{{0.8f, 0.2f, 0.2f}}, {{0.2f, 0.7f, 0.3f}}, {{0.2f, 0.4f, 0.9f}}};
    for (int index = 0; const char* name : {"Left", "Middle", "Right"}) {
        // The x positions are 1.1 * (0 - 1) = -1.1, then 0, then 1.1. All three nodes share mesh 0
        // and differ by material alone.
        model.nodes.push_back({.name = name, .pose = {{1.1f * (index - 1), 0, 0}}, .mesh = 0, .materials = {index}});
        ++index;
    }
    if (kind == ModelType::ANIMATION || kind == ModelType::ANIMATION_SINGLE)
        model.clips = {MoveMiddle("Lift", 1), MoveMiddle("Drop", -1)};
    content.AddNames({{"Small", {"小模型", "Small model", "三个方块。"}},
                      {"Left", {"左块", "Left cube", "红色的方块。"}},
                      {"Middle", {"中块", "Middle cube", "绿色的方块。"}},
                      {"Right", {"右块", "Right cube", "蓝色的方块。"}}});
    return content;
}

ModelFolder ScaledSmallModel() {
    ModelFolder content = SmallModel();
    MeshData small = content.model.meshes.front();
    for (Vec3& position : small.positions)
        position /= 100;
    // Added as mesh 1, not put in place of mesh 0, which "Middle" and "Right" still draw.
    content.model.meshes.push_back(std::move(small));
    content.model.nodes.front().mesh = 1;
    content.model.nodes.front().pose.scale = Vec3(100);
    return content;
}

std::string WriteModel(std::string path, ModelFolder content) {
    if (const auto written = WriteModelFolder(std::move(content), path); !written)
        throw std::runtime_error(written.error());
    return path;
}

std::string SampleEye() {
    return paths::Join(Folders::Share(), "samples/Eye");
}

std::optional<std::string> PackedHeart() {
    const std::string folder = paths::Normalize(Folders::Executable() + "/../tests/models/heart");
    return Files::IsFolder(folder) ? std::optional(folder) : std::nullopt;
}

} // namespace soma::test
