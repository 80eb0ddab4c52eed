#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Gl.h"

namespace soma {

class GlyphPage;
class Texture;

/// Quads in the order they are seen, gathered into as few draw calls as that order allows.
class QuadList {
public:
    enum class Shader { Flat, Box, Shadow, Picture, Glyph };

    struct Brush {
        Shader shader = Shader::Flat;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<GlyphPage> page;

        bool operator==(const Brush&) const = default;
    };

    /// See assets/shaders/canvas.frag.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec2 fromCenter;
        Vec4 shape;
        glm::u8vec4 color;
        glm::u8vec4 borderColor;
    };
    /// In order around its edge.
    using Quad = std::array<Vertex, 4>;

    void Clear();
    void Add(const Brush& brush, const Quad& quad);
    /// Expects blending for premultiplied alpha.
    void Draw(const Mat4& toClip);

private:
    struct Batch {
        Brush brush;
        std::vector<Quad> quads;
        std::vector<Rect> boxes;
    };

    Batch& BatchFor(const Brush& brush, const Rect& box);
    void Upload();

    std::vector<Batch> mBatches;
    gl::Geometry mGeometry;
    bool mIsUploaded = false;
};

} // namespace soma
