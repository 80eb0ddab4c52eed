#pragma once

#include <functional>
#include <map>

#include "resources/tables/BundleInfoData.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "tools/pipeline/ModelFraming.h"
#include "tools/pipeline/NameList.h"

namespace soma {

/// All that goes into a model folder; see docs/model-folder.md.
struct ModelFolder {
    std::string identifier;
    /// When empty, a random one. Two folders that are opened in one run must not share it.
    std::string bundlePath;
    ModelType kind = ModelType::ANATOMY;
    /// The model's own names and description.
    Names names;
    /// It is written where it stands: see `FitToView`.
    Model model;
    OpeningView view;

    ModelRealtaionInfoList relations;
    ModelExtensionInfoList extensions;
    /// Further files by their place in the folder, such as thumbnails. They go before those that the writer makes.
    std::map<std::string, std::string> files;

    /// `name` is one of `table_names`.
    template <Record Table>
    void AddTable(std::string_view name, const Table& table) {
        files.try_emplace(std::string(name) + table_names::Extension, ToJson(table));
    }
    /// Names the model, and adds a row to both tables for each part. A part that is not listed goes by its node's name.
    void AddNames(const NameList& list);
    /// Adds the rows that make a click on the object `id`, a part or a mark, show these names.
    void AddNames(const std::string& id, const Names& shown);
};

/// How far the meshes have come. The triangles of a mesh under way count in part, so that they move while one large
/// mesh is packed, and end at `triangles`.
struct PackStep {
    std::size_t meshesReady = 0, meshes = 0;
    std::size_t trianglesDone = 0, triangles = 0;
};

/// Told as each mesh, and each step of a mesh, is done; from any thread, but never from two at once.
using PackProgress = std::function<void(const PackStep& step)>;

/// The folder appears whole or not at all. If it is a model folder already, the model is replaced and its other files
/// are kept; any other folder must be empty.
[[nodiscard]] Result<> WriteModelFolder(ModelFolder content, const std::string& path,
                                        const PackProgress& progress = {});

} // namespace soma
