/*
 * Finds shaders by name, tells which materials are blended, and gives out a material's properties
 * as named fields and as a fingerprint that shows when its look has changed.
 */
#include "engine/render/Material.h"

#include "engine/core/Fields.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Texture.h"

namespace soma {

// The name must match exactly, case included; an unknown one gives nullopt and no default.
std::optional<Shader> FindShader(std::string_view name) {
    static constexpr std::pair<std::string_view, Shader> Names[] = {
        {"Standard", Shader::Standard},
        {"Scanline Highlight/Diffuse Bump", Shader::Highlight},
        {"Xray", Shader::Xray},
        {"Unlit", Shader::Unlit},
        {"Sprites/Default", Shader::Sprite},
        {"GUI/Text Shader", Shader::Overlay},
        {"Coloring3D", Shader::Coloring},
    };
    for (const auto& [known, shader] : Names)
        if (known == name)
            return shader;
    return std::nullopt;
}

Material::Material(Shader shader, Color color) : shader(shader), baseColor(color) {}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // Copying the members copies the owner too, which must not pass to the new material. The
    // textures stay shared between both.
    copy->mOwner = {};
    return copy;
}

bool Material::IsBlended() const {
    const bool always = shader == Shader::Xray || shader == Shader::Sprite || shader == Shader::Overlay;
    return always || baseColor.a < 1 || alpha == TextureAlpha::Blended;
}

void Material::Describe(Fields& fields) {
    fields.Add("shader", shader);
    fields.Add("color", baseColor);
    fields.Add("emission", emission);
    fields.Add("texture", mainTexture);
    fields.Add("normalTexture", normalTexture);
    fields.Add("alpha", alpha);
    fields.Add("gloss", gloss);
    fields.Add("doubleSided", doubleSided);
}

void Material::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(shader, baseColor, emission, alpha, gloss, doubleSided);
    // A missing texture still adds a 0, so that moving a picture from one slot to the other
    // changes the sequence.
    for (const Texture* texture : {mainTexture.get(), normalTexture.get()})
        fingerprint.Add(texture ? texture->Revision() : 0);
    // Moving the points changes the fingerprint for this shader alone.
    if (shader == Shader::Coloring)
        fingerprint.Add(uvPoints);
}

} // namespace soma
