#pragma once

#include <functional>
#include <ranges>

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

    /// Measures how far a place lies from the faces, or gives `atLeast` if that is more; `within` is the squared
    /// distance to a face that covers it, which no nearest face exceeds.
    using Measure = std::function<float(Vec3 place, float within, float atLeast)>;
    /// How far the surface it was made from lies from its faces, as `measure` finds it; or `atLeast` if that is more.
    /// The face that covers a place lies no nearer than the nearest face, so only the few places that their own face
    /// leaves farther than the farthest found so far are measured.
    float Farthest(const Measure& measure, float atLeast) const;
    /// The squared distance from `place` to the nearest face, or `atMost` if none is nearer.
    float SquaredDistanceTo(Vec3 place, float atMost) const;
    /// Of the corners of the faces.
    Bounds FaceBounds() const;

private:
    using Vertex = std::uint32_t;
    /// A place on the full surface: the middle of a face of it, and after the faces, a vertex.
    using Point = std::uint32_t;
    static constexpr Point NoPoint = ~0u;

    struct Face {
        std::array<Vertex, 3> corners;
        /// The first of the points of the full surface that this face must stay near, which link on by `mNextCovered`.
        Point firstCovered = NoPoint;
        std::uint32_t coveredCount = 0;
        bool isRemoved = false;

        bool Has(Vertex vertex) const { return std::ranges::count(corners, vertex) > 0; }
    };

    Vec3 PlaceOf(Point point) const {
        return point < mFaceMiddles.size() ? mFaceMiddles[point] : mPositions[point - mFaceMiddles.size()];
    }
    /// Calls `visit` with the place of each point that the face covers, until it gives false.
    template <class F>
    bool AllCovered(const Face& face, F visit) const {
        for (Point point = face.firstCovered; point != NoPoint; point = mNextCovered[point])
            if (!visit(PlaceOf(point)))
                return false;
        return true;
    }
    void Cover(Face& face, Point point);
    auto FanOf(Vertex vertex) {
        return mFans[vertex] | std::views::transform([this](std::uint32_t face) { return &mFaces[face]; });
    }
    std::uint32_t NumberOf(const Face* face) const { return face - mFaces.data(); }

    void TryToRemove(Vertex vertex, float tolerance);
    bool PlanMerge(Vertex from, Vertex to);
    bool IsPlanWithin(Vertex from, float tolerance);
    void Merge(Vertex from, Vertex to);
    /// With the corner `from` moved to `to`.
    Triangle Shape(const Face& face, Vertex from = 0, Vertex to = 0) const;

    std::span<const Vec3> mPositions;
    const SurfaceDistance& mFull;
    std::vector<Face> mFaces;
    /// Of the faces as they were first, and by point.
    std::vector<Vec3> mFaceMiddles;
    std::vector<Point> mNextCovered;
    std::size_t mFaceCount = 0;
    /// By vertex.
    /// Numbers of faces rather than pointers, which would take twice the memory.
    std::vector<std::vector<std::uint32_t>> mFans;
    std::vector<bool> mIsOnSeam;

    // The merge in hand: the faces around its target afterwards, the middles of those that move, and the vertices
    // that are no face's corner any more.
    std::vector<std::pair<Face*, Triangle>> mPlanned;
    std::vector<Vec3> mMiddles;
    std::vector<Point> mLoose;
    /// Of the planned faces, by `IsPlanWithin` for `Merge`: middle and radius.
    std::vector<std::pair<Vec3, float>> mSpheres;
    std::vector<Vertex> mNeighbours;
};

} // namespace soma
