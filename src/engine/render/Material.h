#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace soma {

class Fingerprint;
class Renderer;
class Texture;

enum class Shader {
    Standard,  ///< "Standard": lit.
    Highlight, ///< "Scanline Highlight/Diffuse Bump": lit, with glowing lines and a glowing rim.
    Xray,      ///< "Xray": a rim-lit ghost, the same in any draw order.
    Unlit,     ///< "Unlit": colour times texture times vertex colour.
    Sprite,    ///< "Sprites/Default": unlit, blended and two-sided.
    Overlay,   ///< "GUI/Text Shader": a sprite that nothing hides.
    Coloring,  ///< "Coloring3D": wears the patch of a camera image that lies between `uvPoints`.
};

/// By the names above.
std::optional<Shader> FindShader(std::string_view name);

/// What the main texture's alpha does. A colour with alpha below 1 is blended whatever this says.
enum class TextureAlpha { Ignored, Cutout, Blended };

/// The look of a surface. Every shader has every property, so changing the shader loses none.
class Material : public Asset {
public:
    explicit Material(Shader shader = Shader::Standard, Color color = colors::White);

    std::shared_ptr<Material> Copy() const;
    bool IsBlended() const;

    Shader shader;
    /// "_Color"
    Color baseColor;
    /// "_EmissionColor"
    Color emission = colors::Black;
    /// "_MainTex"
    std::shared_ptr<Texture> mainTexture;
    /// "_BumpTex", in tangent space. It takes a mesh with tangents.
    std::shared_ptr<Texture> normalTexture;
    TextureAlpha alpha = TextureAlpha::Ignored;
    /// From matt, 0, to wet, 1.
    float gloss = 0.45f;
    bool doubleSided = false;
    /// "_Uvpoint1" to "_Uvpoint4": a printed picture's top left, bottom left, top right and bottom right in the world.
    std::array<Vec3, 4> uvPoints{};

    void Describe(Fields& fields) override;
    void AddTo(Fingerprint& fingerprint) const;

private:
    friend class Renderer;
    /// The renderer whose own copy this is.
    Life mOwner;
};

} // namespace soma
