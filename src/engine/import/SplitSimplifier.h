#pragma once

#include <memory>

#include "engine/import/BoundedSimplifier.h"
#include "engine/import/MeshPiece.h"

namespace soma {

/// A `BoundedSimplifier` for each of a few neighbouring pieces of a large surface, which thin at once on the workers.
/// The vertices where pieces meet stay, so the thinning stops earlier than it would on the whole surface.
class SplitSimplifier {
public:
    /// As for `BoundedSimplifier`; `middles` are those of the faces of `indices`, in their order.
    SplitSimplifier(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                    std::span<const Vec3> middles, const SurfaceDistance& full);
    ~SplitSimplifier();

    void Thin(float tolerance);
    std::size_t IndexCount() const;
    std::vector<std::uint32_t> Indices() const;
    /// As for `BoundedSimplifier`, of the faces of all pieces: measured by `toFaces`, made on them, if given, and else
    /// face by face in the pieces that lie near enough, which is quicker than making a tree for the few places
    /// measured. Either way, the middles of faces with a corner twice are left out.
    float Farthest(const SurfaceDistance* toFaces, float atLeast) const;

    /// So that each piece is worth a worker.
    static constexpr std::size_t FacesInPiece = 1 << 16;
    static constexpr std::size_t MostPieces = 16;

private:
    struct Part {
        MeshPiece piece;
        std::unique_ptr<BoundedSimplifier> simplifier;
    };

    std::vector<Part> mParts;
};

} // namespace soma
