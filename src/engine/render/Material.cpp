#include "engine/render/Material.h"

#include "engine/core/Fields.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Texture.h"

namespace soma {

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

Material::Material(soma::Shader shader, Color color) : Shader(shader), BaseColor(color) {}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    copy->mOwner = {};
    return copy;
}

bool Material::IsBlended() const {
    const bool always = Shader == Shader::Xray || Shader == Shader::Sprite || Shader == Shader::Overlay;
    return always || BaseColor.a < 1 || Alpha == TextureAlpha::Blended;
}

void Material::Describe(Fields& fields) {
    fields.Add("shader", Shader);
    fields.Add("color", BaseColor);
    fields.Add("emission", Emission);
    fields.Add("texture", MainTexture);
    fields.Add("normalTexture", NormalTexture);
    fields.Add("alpha", Alpha);
    fields.Add("gloss", Gloss);
    fields.Add("doubleSided", DoubleSided);
}

void Material::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(Shader, BaseColor, Emission, Alpha, Gloss, DoubleSided);
    for (const Texture* texture : {MainTexture.get(), NormalTexture.get()})
        fingerprint.Add(texture ? texture->Revision() : 0);
    if (Shader == Shader::Coloring)
        fingerprint.Add(UvPoints);
}

} // namespace soma
