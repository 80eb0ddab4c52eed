/*
 * Builds a tree of numbered model folders under an account, and one JSON list that names them. The
 * first step that fails ends the work with an exception that carries its error text. The list is
 * written last, once every model it names is in place.
 */
#include "support/AccountLibrary.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::test {
namespace {

void Must(const Result<>& done) {
    if (!done)
        throw std::runtime_error(done.error());
}

} // namespace

void WriteAccountLibrary(const std::string& library, const std::string& account, int count,
                         const std::string& preview) {
    const std::string folder = paths::Join(library, account);
    Must(Files::CreateFolder(folder));
    // Linked to a copy in the library, as a link across file systems fails.
    const std::string shared = paths::Join(library, "preview.png");
    Must(Files::Copy(preview, shared));
    std::string list = R"({"InfoList":[)";
    // The separating comma stands before each entry but the first, so a count of 0 leaves an
    // empty, still valid array.
    for (int i = 0; i < count; ++i) {
        const std::string model = paths::Join(folder, fmt::format("m{}/model", i));
        Must(Files::CreateFolder(model));
        std::error_code failed;
        // Given an error code, this reports a failure instead of throwing, so the loop can fall
        // back to a full copy.
        std::filesystem::create_hard_link(shared, paths::Join(model, "preview.png"), failed);
        if (failed)
            Must(Files::Copy(shared, paths::Join(model, "preview.png")));
        list += fmt::format(R"({}{{"Id":"m{}","Name":"模型 {}"}})", i == 0 ? "" : ",", i, i);
    }
    Must(Files::Write(paths::Join(folder, "table_AssetList.dat"), list + "]}"));
}

std::string SamplePreview() {
    return Folders::Share() + "/samples/Eye/model/preview.png";
}

} // namespace soma::test
