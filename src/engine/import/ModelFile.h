#pragma once

#include <assimp/DefaultIOSystem.h>

#include "engine/core/Result.h"

namespace soma::import {

/// What the importer would misread or tell in its own words is found here first, and `Open` serves the importer the
/// model file as it should read it.
class ModelFile : public Assimp::DefaultIOSystem {
public:
    /// Fails for a file that the importer cannot read as it stands: one in UTF-16, or a glTF 1.0 binary.
    static Result<std::unique_ptr<ModelFile>> Load(const std::string& path);

    Assimp::IOStream* Open(const char* file, const char* mode) override;

    /// A name that the OBJ importer would have merged with an earlier object ends in this and a number, which
    /// `NameInFile` cuts off, so that the object keeps a part of its own.
    static constexpr char RepeatMark = '\x1f';
    static std::string_view NameInFile(std::string_view name) { return name.substr(0, name.find(RepeatMark)); }

private:
    std::string mPath, mText;
};

} // namespace soma::import
