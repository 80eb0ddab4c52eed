#pragma once

#include <set>

#include <assimp/DefaultIOSystem.h>

#include "engine/core/Result.h"
#include "engine/import/GltfOutline.h"

namespace soma::import {

/// What the importer would misread or tell in its own words is found here first, and `Open` serves the importer the
/// model file as it should read it. Of the other files that the importer asks for, only those in the model's folder
/// are opened, links followed.
class ModelFile : public Assimp::DefaultIOSystem {
public:
    ModelFile() = default;
    ModelFile(const ModelFile&) = delete;
    /// Closes what the importer left open, as it does when a file is shorter than the model says.
    ~ModelFile() override;

    /// Fails for a file that the importer cannot read as it stands: one in UTF-16, a glTF 1.0 binary, glTF that is
    /// broken or nested deeper than a model may be, or a binary whose sizes are larger than the file.
    static Result<std::unique_ptr<ModelFile>> Load(const std::string& path);

    bool Exists(const char* file) const override;
    Assimp::IOStream* Open(const char* file, const char* mode) override;

    /// A name that the OBJ importer would have merged with an earlier object ends in this and a number, which
    /// `NameInFile` cuts off, so that the object keeps a part of its own.
    static constexpr char RepeatMark = '\x1f';
    /// Stands for a space in an OBJ object's name, which the importer would end there.
    static constexpr char SpaceMark = '\x1e';
    static std::string NameInFile(std::string_view name);

    /// Of a glTF file.
    const std::optional<GltfOutline>& Outline() const { return mOutline; }
    /// A file other than the model that was asked for and not opened.
    struct Missed {
        /// From the model's folder.
        std::string name;
        /// Whether it was refused, and not only absent or unreadable.
        bool isOutside = false;
    };
    /// In the order asked, each once.
    const std::vector<Missed>& MissedFiles() const { return mMissed; }

private:
    class Stream;
    bool MayOpen(const std::string& file) const;
    Assimp::IOStream* Tracked(Assimp::IOStream* stream);
    Assimp::IOStream* OpenAllowed(const char* file, const char* mode);

    std::string mPath, mFolder, mText;
    std::optional<GltfOutline> mOutline;
    std::vector<Missed> mMissed;
    std::set<Stream*> mOpen;
};

} // namespace soma::import
