#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace soma {

/// Many round markers, drawn in one call: pins and balls. A pin is a ball flattened towards the eye and ringed in
/// white, at the tip of a stem that stands on a surface. A ball is half sunk into its surface, and has a flat white
/// collar round it there; it is drawn as a disc that faces the eye, shaded as the ball would be. Each is drawn with as
/// many corners as its size on the screen needs. Those outside the view, and those that stand on the far side of their
/// surface, which the surface hides, are left out. Stems, rings and collars are the first sub-mesh, and the balls of
/// pins and markers the second. It starts with an unlit material for the first, which shows their colours as they
/// are, and a glossy lit material for the balls: their colours tint it.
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

    /// Drawn in the place of a renderer, which is to be `drawnByBatch`, as it stands when the picture is drawn: its
    /// object gives the place, the way out of the surface along its y axis and the scale, and its first material the
    /// colour. At scale zero, or once the renderer is destroyed, it is not drawn.
    struct Ball {
        Handle<Renderer> renderer;
        /// At scale one.
        float radius = 0;
        /// Zero for none.
        float collarRadius = 0;
        /// Half the collar's height, at scale one: the ball shows above it.
        float collarHeight = 0;
    };

    PinBatch();

    /// Set by the owner as often as they move.
    std::vector<Pin> pins;
    /// Set by the owner as they come and go.
    std::vector<Ball> balls;

    Bounds WorldBounds() const override;
    void AddTo(Fingerprint& fingerprint) const override;
    const Mesh& MeshFor(const View& view) const override;
    Mat4 MeshToWorld() const override { return Mat4(1); }
    /// The ball of that renderer and its collar, as they are drawn.
    MeshData OutlineOf(const Renderer& drawn, const View& view) const override;

private:
    mutable Mesh mMesh;
    mutable std::uint64_t mMeshFingerprint = 0;
};

} // namespace soma
