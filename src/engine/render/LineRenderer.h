#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace soma {

/// Colours along a run from 0 to 1.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        void Describe(Fields& fields);
    };

    static Gradient Between(Color start, Color end) { return {{{0, start}, {1, end}}}; }
    /// White without keys.
    Color At(float time) const;
    void Describe(Fields& fields);

    std::vector<Key> keys; ///< By rising time.
};

/// A ribbon through some points that always faces the camera. It starts with a sprite material, which shows its
/// colours.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    std::vector<Vec3> points;
    /// In world space the object's pose means nothing, though a collapsed object is not drawn.
    bool useWorldSpace = true;
    /// In world units.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the first point to the last, times `tint`.
    Gradient colors;
    Color tint = colors::White;
    bool roundCaps = true;

    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;
    void AddTo(Fingerprint& fingerprint) const override;
    const Mesh& MeshFor(const View& view) const override;
    Mat4 MeshToWorld() const override { return Mat4(1); }

private:
    /// Without points that repeat their predecessor.
    std::vector<Vec3> WorldPoints() const;

    mutable Mesh mRibbon;
    mutable std::uint64_t mRibbonFingerprint = 0;
};

} // namespace soma
