/*
 * Finds how far the farthest of many points lies from a set of triangles, by searching a tree of
 * boxes. The constructor sorts the triangles into the tree with `Split`; `Farthest` walks it with
 * `Visit` for each point, and `SquaredDistance` measures the triangles in the leaves it reaches.
 * `Split` and `Visit` must halve a run alike, as no box records which triangles it holds.
 * Distances stay squared until `Farthest` returns.
 */
#include "engine/import/SurfaceDistance.h"

#include <atomic>

#include <glm/gtx/norm.hpp>

#include "engine/core/Threads.h"

namespace soma {
namespace {

constexpr std::size_t TrianglesInLeaf = 8;
/// Enough points to be worth a worker.
constexpr std::size_t PointsInRun = 1 << 14;

float SquaredToEdge(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 edge = to - from;
    const float length = glm::length2(edge);
    const float along = length > 0 ? Clamp01(glm::dot(point - from, edge) / length) : 0;
    return glm::distance2(point, from + edge * along);
}

float SquaredToBox(Vec3 point, const Bounds& box) {
    return glm::distance2(point, glm::clamp(point, box.min, box.max));
}

} // namespace

float SquaredDistance(Vec3 point, const Triangle& corners, float beyond) {
    const auto& [a, b, c] = corners;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float height = glm::dot(point - a, normal);
    // The normal is not of unit length, so its squared length is divided out: for the corners
    // (0,0,0), (2,0,0), (0,2,0) and the point (0.5,0.5,3), `height` is 12 and the result 144 / 16
    // = 9. A triangle without area gives NaN, which fails the test below; its three edges are then
    // measured instead.
    const float toPlane = height * height / glm::length2(normal);
    // No place of the triangle is nearer than its plane. The margin outweighs rounding.
    if (toPlane > beyond * 1.0001f)
        return toPlane;
    // Beside the triangle, the nearest place lies on an edge that the point is beyond.
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const Vec3 &from = corners[i], &to = corners[(i + 1) % 3];
        if (glm::dot(glm::cross(to - from, point - from), normal) <= 0)
            nearest = std::min(nearest, SquaredToEdge(point, from, to));
    }
    // Still infinite if the point is beyond no edge: it lies over the triangle, and the plane is
    // nearest.
    return std::isinf(nearest) ? toPlane : nearest;
}

/// Distances are squared.
struct SurfaceDistance::Search {
    Vec3 point;
    /// A point that is this near cannot be the farthest, so the search for it may end.
    float nearEnough;
    float nearest;
    Triangle triangle;
};

SurfaceDistance::SurfaceDistance(std::span<const Vec3> positions, std::span<const std::uint32_t> indices)
    : mPositions(positions) {
    mTriangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        mTriangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    // Enough for the deepest level: 100 triangles are halved four times to reach the leaves, which
    // uses boxes 0 to 30 of 52.
    mBoxes.resize(4 * (mTriangles.size() / TrianglesInLeaf + 1));
    Split(0, mTriangles);
}

Triangle SurfaceDistance::Shape(const Corners& corners) const {
    return {mPositions[corners[0]], mPositions[corners[1]], mPositions[corners[2]]};
}

void SurfaceDistance::Split(std::size_t box, std::span<Corners> triangles) {
    for (const Corners& triangle : triangles)
        for (const std::uint32_t corner : triangle)
            mBoxes[box].Include(mPositions[corner]);
    if (triangles.size() <= TrianglesInLeaf)
        return;
    const Vec3 extent = mBoxes[box].Extent();
    const auto longest = std::max_element(&extent.x, &extent.x + 3) - &extent.x;
    const std::size_t half = triangles.size() / 2;
    // The sum of the corners orders triangles as their middles would, without dividing by three.
    std::ranges::nth_element(triangles, triangles.begin() + half, {}, [&](const Corners& t) {
        return mPositions[t[0]][longest] + mPositions[t[1]][longest] + mPositions[t[2]][longest];
    });
    const auto splitHalf = [&](std::size_t second) {
        Split(2 * box + 1 + second, second == 0 ? triangles.first(half) : triangles.subspan(half));
    };
    // The halves own boxes and triangles apart, so large ones are split on two threads.
    if (triangles.size() > PointsInRun)
        Workers::ForEach(2, splitHalf);
    else
        for (const std::size_t second : {0, 1})
            splitHalf(second);
}

void SurfaceDistance::Visit(std::size_t box, std::span<const Corners> triangles, Search& search) const {
    if (search.nearest <= search.nearEnough || SquaredToBox(search.point, mBoxes[box]) >= search.nearest)
        return;
    if (triangles.size() <= TrianglesInLeaf) {
        for (const Corners& corners : triangles) {
            const Triangle triangle = Shape(corners);
            // `SquaredDistance` may understate a distance beyond `nearest`, but not to below it,
            // so this test is not misled.
            if (const float distance = SquaredDistance(search.point, triangle, search.nearest);
                distance < search.nearest) {
                search.nearest = distance;
                search.triangle = triangle;
            }
        }
        return;
    }
    std::pair nearer{2 * box + 1, triangles.first(triangles.size() / 2)};
    std::pair farther{2 * box + 2, triangles.subspan(triangles.size() / 2)};
    // The nearer half goes first, since what it finds can rule out the other.
    if (SquaredToBox(search.point, mBoxes[farther.first]) < SquaredToBox(search.point, mBoxes[nearer.first]))
        std::swap(nearer, farther);
    Visit(nearer.first, nearer.second, search);
    Visit(farther.first, farther.second, search);
}

float SurfaceDistance::Farthest(std::span<const Vec3> points, float atLeast) const {
    // Each run of points starts from the farthest found so far in any run, so that runs prune as one search would.
    std::atomic<float> farthest = atLeast * atLeast;
    // Rounded up: 40,000 points make 3 runs, the last of 7,232. No points make none, and the
    // result is `atLeast`.
    const std::size_t runs = (points.size() + PointsInRun - 1) / PointsInRun;
    const auto measure = [&](std::size_t run) {
        Search search{.nearEnough = farthest, .triangle = Shape(mTriangles.front())};
        for (const Vec3& point :
             points.subspan(run * PointsInRun, std::min(PointsInRun, points.size() - run * PointsInRun))) {
            search.point = point;
            // Neighbouring points tend to share their nearest triangle, so starting from that of
            // the last point gives a tight bound that prunes much of the tree.
            search.nearest = SquaredDistance(point, search.triangle);
            Visit(0, mTriangles, search);
            // A search that ended early left `nearest` at or below `nearEnough`, so only a point
            // that is farther raises it.
            search.nearEnough = std::max(search.nearEnough, search.nearest);
        }
        for (float known = farthest;
             known < search.nearEnough && !farthest.compare_exchange_weak(known, search.nearEnough);)
            ;
    };
    if (runs > 1)
        Workers::ForEach(runs, measure);
    else if (runs == 1)
        measure(0);
    return std::sqrt(farthest.load());
}

} // namespace soma
