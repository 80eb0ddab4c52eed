#include "apps/samples/SampleLibrary.h"

#include "apps/samples/eye/Eye.h"
#include "engine/io/Files.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma::samples {
namespace {

/// What the samples are made from.
struct Sources {
    eye::Eye eye;
    NameList eyeNames;
};

struct Sample {
    /// In the library. A sub-model lies in its parent's folder, and comes after it here.
    std::string_view folder;
    ModelFolder (*make)(const Sources&);
};

ModelFolder AnatomyEye(const Sources& sources) {
    ModelFolder content{.identifier = "Eye", .model = sources.eye.model, .view = sources.eye.view};
    content.AddNames(sources.eyeNames);
    return content;
}

/// The muscles that move the eye, under the bundle path that `soma dev model-load` asks for.
ModelFolder EyeMuscles(const Sources& sources) {
    const Model& eye = sources.eye.model;
    ModelFolder content{.identifier = "Muscle", .bundlePath = "Bundles/Muscle", .view = sources.eye.view};
    content.model.materials = eye.materials;
    content.model.pictures = eye.pictures;
    for (ModelNode node : eye.nodes) {
        if (!node.name.ends_with("Rectus") && !node.name.ends_with("Oblique"))
            continue;
        content.model.meshes.push_back(eye.meshes[node.mesh.value()]);
        node.mesh = static_cast<int>(content.model.nodes.size());
        content.model.nodes.push_back(node);
    }
    return content;
}

constexpr Sample Samples[] = {
    {"Eye", AnatomyEye},
    {"dev/Muscle", EyeMuscles},
};

} // namespace

Result<> WriteSampleLibrary(const std::string& sourceFolder, const std::string& folder) {
    const auto eyeNames = ReadNameList(paths::Join(sourceFolder, "eye/names.tsv"));
    if (!eyeNames)
        return Fail(eyeNames);
    const Sources sources{eye::Eye::Make(), *eyeNames};
    for (const Sample& sample : Samples) {
        const std::string path = paths::Join(folder, sample.folder);
        Files::RemoveAll(path);
        if (const auto written = WriteModelFolder(sample.make(sources), path); !written)
            return written;
    }
    return {};
}

} // namespace soma::samples
