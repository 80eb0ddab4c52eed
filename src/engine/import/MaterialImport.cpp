/*
 * Turns an Assimp material into the engine's stored one and fills a picture list that the caller
 * owns. Textures go through a lookup by name, which reads the file, shrinks it if it is too large,
 * and answers with its index in that list. A picture that fails costs a warning, not the import.
 * Names of materials with emissive textures gather during conversion, so the losses can be told
 * after the last one.
 */
#include "engine/import/MaterialImport.h"

#include <assimp/GltfMaterial.h>
#include <glm/gtc/color_space.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"

namespace soma::import {
namespace {

/// What every phone can upload.
constexpr int LargestPictureSide = 4096;

// `Get` leaves its last argument alone when the material lacks the key, so `fallback` is both
// default and result. Its type picks the type that is asked for: pass `1.f`, not `1`, for a float.
template <class T>
T Property(const aiMaterial& material, const char* key, unsigned type, unsigned index, T fallback) {
    material.Get(key, type, index, fallback);
    return fallback;
}

// Decodes even a picture that is returned as it came, so a damaged file fails here. A failed read
// passes through with its own error.
Result<Bytes> Playable(Result<Bytes> file) {
    const auto picture = file ? Picture::Decode(*file) : Fail(file);
    if (!picture)
        return Fail(picture);
    if (picture->Width() <= LargestPictureSide && picture->Height() <= LargestPictureSide)
        return file;
    // Each side is limited on its own: 8192 x 2048 becomes 4096 x 2048. Texture coordinates are
    // shares of a side, so the picture still covers the same surface.
    const Picture smaller = picture->Resized(glm::min(picture->GetSize(), LargestPictureSide));
    // JPEG has no alpha, so only plain RGB may go that way.
    return smaller.Format() == PixelFormat::RGB24 ? smaller.EncodeJpeg(95) : smaller.EncodePng();
}

} // namespace

// Keeps references to `scene` and `pictures`, so both must outlive this object.
MaterialImport::MaterialImport(const aiScene& scene, const std::string& path, std::vector<Bytes>& pictures)
    : mScene(scene),
      mFolder(paths::Parent(path)),
      mIsGltf(strings::Lower(paths::Extension(path)).starts_with(".gl")),
      mPictures(pictures) {}

Color MaterialImport::Convert(const aiColor4D& color) const {
    Vec4 value = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    // glTF keeps colours linear: a grey of 0.5 becomes about 0.735. Alpha passes through
    // unchanged.
    if (mIsGltf)
        value = glm::convertLinearToSRGB(value);
    return {value.r, value.g, value.b, value.a};
}

// The order matters: `StandInForEmission` decides by the colour and texture set before it and may
// replace both, and the alpha rules at the end work on what it leaves.
ModelMaterial MaterialImport::Convert(const aiMaterial& source) {
    ModelMaterial material;
    material.color = Convert(Property(source, AI_MATKEY_COLOR_DIFFUSE, aiColor4D(1)));
    material.texture = PictureOf(source, aiTextureType_DIFFUSE);
    material.normalTexture = PictureOf(source, aiTextureType_NORMALS);
    material.doubleSided = Property(source, AI_MATKEY_TWOSIDED, 0) != 0;
    // Without its mask, the colour of an emissive texture would make the whole surface glow.
    if (source.GetTextureCount(aiTextureType_EMISSIVE) == 0)
        material.emission = Convert(Property(source, AI_MATKEY_COLOR_EMISSIVE, aiColor4D(0))).WithAlpha(1);
    else
        StandInForEmission(source, material);

    if (!mIsGltf) {
        // Here a texture stands in place of the colour.
        const Color color = material.texture ? colors::White : material.color;
        material.color = color.WithAlpha(Clamp01(Property(source, AI_MATKEY_OPACITY, 1.f)));
        return material;
    }
    // Roughness is gloss turned round: 0.2 gives 0.8. Without the property, the default gloss goes
    // in and comes out unchanged.
    material.gloss = Clamp01(1 - Property(source, AI_MATKEY_ROUGHNESS_FACTOR, 1 - material.gloss));
    const std::string alphaMode = Property(source, AI_MATKEY_GLTF_ALPHAMODE, aiString()).C_Str();
    if (alphaMode != "BLEND")
        material.color.a = 1;
    if (material.texture && alphaMode != "OPAQUE")
        material.alpha = alphaMode == "MASK" ? TextureAlpha::Cutout : TextureAlpha::Blended;
    return material;
}

/// The renderer draws no emissive texture. On a surface that has no colour of its own, such as a label whose text is
/// all in that texture, it is drawn as the colour, lit; elsewhere it is left out.
void MaterialImport::StandInForEmission(const aiMaterial& source, ModelMaterial& material) {
    const std::string name = source.GetName().C_Str();
    // The colour is already in sRGB here, so the limit of 0.05 applies to sRGB values.
    const bool isDark = std::max({material.color.r, material.color.g, material.color.b}) < 0.05f;
    if (material.texture || !isDark) {
        mLeftOut.push_back(name);
        return;
    }
    material.texture = PictureOf(source, aiTextureType_EMISSIVE);
    material.color = colors::White.WithAlpha(material.color.a);
    mStoodIn.push_back(name);
}

void MaterialImport::TellLosses() const {
    const auto quoted = [](const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& name : names)
            list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", name);
        return list;
    };
    if (!mLeftOut.empty())
        Log::Warning("emissive textures are not drawn, and those of {} are left out", quoted(mLeftOut));
    if (!mStoodIn.empty())
        Log::Warning("emissive textures are not drawn: those of {}, which have no other colour, are drawn as their "
                     "colour, lit",
                     quoted(mStoodIn));
}

std::optional<int> MaterialImport::PictureOf(const aiMaterial& source, aiTextureType type) {
    aiString name;
    if (source.GetTexture(type, 0, &name) != aiReturn_SUCCESS)
        return std::nullopt;
    // The entry is made before the file is read and stays empty if that fails, so a bad picture
    // used by ten materials is read, and warned of, once.
    const auto [entry, isNew] = mPictureByName.try_emplace(name.C_Str());
    if (!isNew)
        return entry->second;
    if (auto file = Playable(ReadPicture(entry->first))) {
        // The index must be taken before the picture is added: with three in the list, the new one
        // is number 3.
        entry->second = mPictures.size();
        mPictures.push_back(std::move(*file));
    } else {
        Log::Warning("the texture \"{}\" is left out: {}", entry->first, file.error());
    }
    return entry->second;
}

Result<Bytes> MaterialImport::ReadPicture(const std::string& name) const {
    if (const aiTexture* embedded = mScene.GetEmbeddedTexture(name.c_str())) {
        // A height of 0 marks a compressed file kept whole, whose width is then its size in bytes.
        // Any other height means raw pixels.
        if (embedded->mHeight != 0)
            return Fail("it is neither PNG nor JPEG");
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(embedded->pcData);
        return Bytes(bytes, bytes + embedded->mWidth);
    }
    // A path that leaves the model's folder is from the author's machine: look for the file beside the model.
    const auto inside = Files::Inside(mFolder, strings::Replace(name, "\\", "/"));
    if (inside && Files::IsFile(*inside))
        return Files::Read(*inside);
    const auto beside = Files::Inside(mFolder, paths::FileName(name));
    if (!beside)
        return Fail(beside);
    // With no path inside the folder there is nothing further to try, so this read also supplies
    // the error.
    if (Files::IsFile(*beside) || !inside)
        return Files::Read(*beside);
    // Last, the name is tried with its escaped spaces undone: "old%20wood.png" is looked for as
    // "old wood.png".
    const auto spaced = Files::Inside(mFolder, strings::Replace(strings::Replace(name, "\\", "/"), "%20", " "));
    return spaced ? Files::Read(*spaced) : Fail(spaced);
}

} // namespace soma::import
