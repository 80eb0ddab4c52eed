#pragma once

#include "engine/import/SurfaceDistance.h"

namespace soma {

/// Thins a surface by merging vertices into their neighbours for as long as it stays within a tolerance of the full
/// one. Since it bounds the worst error and not the mean, it needs far fewer triangles for a given error in pixels than
/// a simplifier that works by quadrics. Vertices on a seam, where several share one place, are never removed.
class BoundedSimplifier {
public:
    /// `positions` and `full`, which measures to these same triangles, outlive it. A vertex that is `pinned` stays,
    /// as one on a seam does.
    BoundedSimplifier(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                      const SurfaceDistance& full, const std::vector<bool>& pinned = {});

    /// Tries each vertex once. Slowly rising tolerances give the best result.
    void Thin(float tolerance);

    std::size_t IndexCount() const { return 3 * mFaceCount; }
    std::vector<std::uint32_t> Indices() const;

private:
    using Vertex = std::uint32_t;
    struct Face {
        std::array<Vertex, 3> corners;
        /// Points of the full surface that this face must stay near: removed vertices, and the middles of faces.
        std::vector<Vec3> covered;
        bool isRemoved = false;

        bool Has(Vertex vertex) const { return std::ranges::count(corners, vertex) > 0; }
    };

    void TryToRemove(Vertex vertex, float tolerance);
    bool PlanMerge(Vertex from, Vertex to);
    bool IsPlanWithin(Vertex from, float tolerance);
    void Merge(Vertex from, Vertex to);
    /// With the corner `from` moved to `to`.
    Triangle Shape(const Face& face, Vertex from = 0, Vertex to = 0) const;

    std::span<const Vec3> mPositions;
    const SurfaceDistance& mFull;
    std::vector<Face> mFaces;
    std::size_t mFaceCount = 0;
    /// By vertex.
    std::vector<std::vector<Face*>> mFans;
    std::vector<bool> mIsOnSeam;

    // The merge in hand: the faces around its target afterwards, the middles of those that move, and the vertices
    // that are no face's corner any more.
    std::vector<std::pair<Face*, Triangle>> mPlanned;
    std::vector<Vec3> mMiddles, mLoose;
    /// Of the planned faces: middle and radius.
    std::vector<std::pair<Vec3, float>> mSpheres;
    std::vector<Vertex> mNeighbours;
};

} // namespace soma
