#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace soma {

/// Many round markers on stems, drawn in one call. Each is a disc ringed in white that faces the eye, at the tip of a
/// stem that stands on a surface, with as many corners as its size on the screen needs. Those outside the view, and
/// those that stand on the far side of their surface, which the surface hides, are left out. It starts with a sprite
/// material, which shows the colours of the pins unlit.
class PinBatch : public Renderer {
public:
    /// In world units.
    struct Pin {
        Vec3 foot;
        /// The middle of the disc.
        Vec3 tip;
        /// Outwards from the surface.
        Vec3 up;
        /// Zero for a stem alone.
        float radius = 0;
        float stemRadius = 0;
        Color color;
    };

    PinBatch();

    /// Set by the owner as often as they move.
    std::vector<Pin> pins;

    Bounds WorldBounds() const override;
    void AddTo(Fingerprint& fingerprint) const override;
    const Mesh& MeshFor(const View& view) const override;
    Mat4 MeshToWorld() const override { return Mat4(1); }

private:
    mutable Mesh mMesh;
    mutable std::uint64_t mMeshFingerprint = 0;
};

} // namespace soma
