#pragma once

#include <map>

#include <assimp/scene.h>

#include "engine/import/Model.h"

namespace soma::import {

/// Converts the materials of one file, and gathers each of their pictures once.
class MaterialImport {
public:
    MaterialImport(const aiScene& scene, const std::string& path, std::vector<Bytes>& pictures);

    ModelMaterial Convert(const aiMaterial& source);
    /// Once for all the materials: what of them cannot be drawn as the file has it.
    void TellLosses() const;
    /// To sRGB, from whatever the file's format keeps.
    Color Convert(const aiColor4D& color) const;

private:
    void StandInForEmission(const aiMaterial& source, ModelMaterial& material);
    std::optional<int> PictureOf(const aiMaterial& source, aiTextureType type);
    Result<Bytes> ReadPicture(const std::string& name) const;

    const aiScene& mScene;
    std::string mFolder;
    bool mIsGltf;
    std::vector<Bytes>& mPictures;
    std::map<std::string, std::optional<int>> mPictureByName;
    std::vector<std::string> mLeftOut, mStoodIn;
};

} // namespace soma::import
