#include "engine/import/BoundedSimplifier.h"

#include <utility>

#include <glm/gtx/norm.hpp>

#include "engine/import/SamePlace.h"

namespace soma {
namespace {

/// The cosine of the most that one merge may turn a face.
constexpr float LeastAgreement = 0.3f;
// A merge weighs every point that the faces around the vertex cover against each face around its target. Without these
// bounds, a long thin shape, whose ends gather ever longer slivers, would cost the square of its vertices. The coarsest
// levels come from the quadric simplifier instead.
constexpr std::size_t MostFacesAround = 24;
constexpr std::size_t MostPointsMoved = 512;

Vec3 NormalOf(const Triangle& corners) {
    return glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
}

Vec3 MiddleOf(const Triangle& corners) {
    return (corners[0] + corners[1] + corners[2]) / 3.f;
}

} // namespace

BoundedSimplifier::BoundedSimplifier(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                                     const SurfaceDistance& full, const std::vector<bool>& pinned)
    : mPositions(positions), mFull(full), mFans(positions.size()), mIsOnSeam(positions.size()) {
    for (std::size_t i = 0; i < indices.size(); i += 3)
        if (indices[i] != indices[i + 1] && indices[i] != indices[i + 2] && indices[i + 1] != indices[i + 2])
            mFaces.push_back({{indices[i], indices[i + 1], indices[i + 2]}});
    mFaceCount = mFaces.size();
    mNextCovered.assign(mFaces.size() + positions.size(), NoPoint);
    mFaceMiddles.reserve(mFaces.size());
    for (Face& face : mFaces) {
        for (const Vertex corner : face.corners)
            mFans[corner].push_back(NumberOf(&face));
        mFaceMiddles.push_back(MiddleOf(Shape(face)));
        Cover(face, mFaceMiddles.size() - 1);
    }

    const std::vector<Vertex> order = OrderByPlace(positions);
    for (std::size_t i = 1; i < order.size(); ++i)
        if (positions[order[i]] == positions[order[i - 1]])
            mIsOnSeam[order[i]] = mIsOnSeam[order[i - 1]] = true;
    for (std::size_t vertex = 0; vertex < pinned.size(); ++vertex)
        if (pinned[vertex])
            mIsOnSeam[vertex] = true;
}

void BoundedSimplifier::Cover(Face& face, Point point) {
    mNextCovered[point] = std::exchange(face.firstCovered, point);
    ++face.coveredCount;
}

void BoundedSimplifier::Thin(float tolerance) {
    for (Vertex vertex = 0; vertex < mFans.size(); ++vertex)
        if (!mIsOnSeam[vertex])
            TryToRemove(vertex, tolerance);
}

std::vector<std::uint32_t> BoundedSimplifier::Indices() const {
    std::vector<std::uint32_t> indices;
    indices.reserve(IndexCount());
    for (const Face& face : mFaces)
        if (!face.isRemoved)
            indices.insert(indices.end(), face.corners.begin(), face.corners.end());
    return indices;
}

float BoundedSimplifier::Farthest(const Measure& measure, float atLeast) const {
    // The squared distance of each covered place to its face.
    const auto forEachBound = [&](const auto& visit) {
        for (const Face& face : mFaces) {
            if (face.firstCovered == NoPoint)
                continue;
            const Triangle shape = Shape(face);
            for (Point point = face.firstCovered; point != NoPoint; point = mNextCovered[point])
                visit(SquaredDistance(PlaceOf(point), shape), point);
        }
    };
    // The place farthest from its face most likely lies farthest from all, and once it is measured few others need be.
    std::vector<bool> isCovered(mFans.size());
    std::pair<float, Point> farthestBound{0, NoPoint};
    forEachBound([&](float bound, Point point) {
        if (point >= mFaceMiddles.size())
            isCovered[point - mFaceMiddles.size()] = true;
        farthestBound = std::max(farthestBound, {bound, point});
    });
    float farthest = atLeast;
    if (farthestBound.second != NoPoint)
        farthest = measure(PlaceOf(farthestBound.second), farthestBound.first, farthest);
    std::vector<std::pair<float, Point>> bounds;
    forEachBound([&](float bound, Point point) {
        if (bound > farthest * farthest)
            bounds.emplace_back(bound, point);
    });
    // A vertex that is neither a corner nor covered, as one of faces without area, has no bound.
    for (Vertex vertex = 0; vertex < mFans.size(); ++vertex)
        if (mFans[vertex].empty() && !isCovered[vertex])
            bounds.emplace_back(std::numeric_limits<float>::infinity(), Point(mFaceMiddles.size() + vertex));
    std::ranges::sort(bounds, std::greater());
    for (const auto& [bound, point] : bounds) {
        if (bound <= farthest * farthest)
            break;
        farthest = measure(PlaceOf(point), bound, farthest);
    }
    return farthest;
}

float BoundedSimplifier::SquaredDistanceTo(Vec3 place, float atMost) const {
    for (const Face& face : mFaces)
        if (!face.isRemoved)
            atMost = std::min(atMost, SquaredDistance(place, Shape(face), atMost));
    return atMost;
}

Bounds BoundedSimplifier::FaceBounds() const {
    Bounds bounds;
    for (const Face& face : mFaces)
        if (!face.isRemoved)
            for (const Vertex corner : face.corners)
                bounds.Include(mPositions[corner]);
    return bounds;
}

void BoundedSimplifier::TryToRemove(Vertex vertex, float tolerance) {
    mNeighbours.clear();
    for (const Face* face : FanOf(vertex))
        for (const Vertex corner : face->corners)
            if (corner != vertex && std::ranges::count(mNeighbours, corner) == 0)
                mNeighbours.push_back(corner);
    std::ranges::sort(mNeighbours, {},
                      [&](Vertex other) { return glm::distance2(mPositions[other], mPositions[vertex]); });
    for (const Vertex neighbour : mNeighbours)
        if (PlanMerge(vertex, neighbour) && IsPlanWithin(vertex, tolerance))
            return Merge(vertex, neighbour);
}

Triangle BoundedSimplifier::Shape(const Face& face, Vertex from, Vertex to) const {
    const auto place = [&](Vertex corner) { return mPositions[corner == from ? to : corner]; };
    return {place(face.corners[0]), place(face.corners[1]), place(face.corners[2])};
}

/// False if a face would fold over, or none would be left.
bool BoundedSimplifier::PlanMerge(Vertex from, Vertex to) {
    mPlanned.clear();
    mMiddles.clear();
    const auto vertexPoint = [&](Vertex vertex) { return Point(mFaceMiddles.size() + vertex); };
    mLoose.assign(1, vertexPoint(from));
    std::size_t moved = 0;
    for (const Face* face : FanOf(from))
        moved += face->coveredCount;
    if (moved > MostPointsMoved)
        return false;
    for (Face* face : FanOf(from)) {
        if (face->Has(to)) {
            // The target keeps the faces that move to it, so it is never left loose: covered while it is still a
            // corner, it would be covered again once removed, and the lists that it joins would run into each other.
            for (const Vertex corner : face->corners)
                if (corner != to && std::ranges::all_of(FanOf(corner), [&](const Face* other) {
                        return other->Has(from) && other->Has(to);
                    }))
                    mLoose.push_back(vertexPoint(corner));
            continue;
        }
        const Triangle moved = Shape(*face, from, to);
        const Vec3 before = NormalOf(Shape(*face)), after = NormalOf(moved);
        if (glm::dot(before, after) < LeastAgreement * glm::length(before) * glm::length(after))
            return false;
        mPlanned.emplace_back(face, moved);
        mMiddles.push_back(MiddleOf(moved));
    }
    for (Face* face : FanOf(to))
        if (!face->Has(from))
            mPlanned.emplace_back(face, Shape(*face));
    return !mPlanned.empty() && mPlanned.size() <= MostFacesAround;
}

bool BoundedSimplifier::IsPlanWithin(Vertex from, float tolerance) {
    mSpheres.clear();
    for (const auto& [face, shape] : mPlanned) {
        const Vec3 middle = MiddleOf(shape);
        mSpheres.emplace_back(middle,
                              std::sqrt(std::max({glm::distance2(middle, shape[0]), glm::distance2(middle, shape[1]),
                                                  glm::distance2(middle, shape[2])})));
    }
    // The face that covered the last point most likely covers the next. One whose bounding sphere lies farther than
    // the tolerance cannot.
    std::size_t likely = 0;
    const auto isCovered = [&](const Vec3& point) {
        for (std::size_t tried = 0; tried < mPlanned.size(); ++tried, likely = (likely + 1) % mPlanned.size())
            if (glm::distance(point, mSpheres[likely].first) <= mSpheres[likely].second + tolerance &&
                SquaredDistance(point, mPlanned[likely].second, tolerance * tolerance) <= tolerance * tolerance)
                return true;
        return false;
    };
    const auto staysCovered = [&](const Face* face) { return AllCovered(*face, isCovered); };
    return std::ranges::all_of(mLoose, [&](Point point) { return isCovered(PlaceOf(point)); }) &&
           std::ranges::all_of(FanOf(from), staysCovered) && mFull.Farthest(mMiddles, tolerance) <= tolerance * 1.001f;
}

void BoundedSimplifier::Merge(Vertex from, Vertex to) {
    for (const std::uint32_t number : std::vector(std::move(mFans[from]))) {
        Face* face = &mFaces[number];
        for (Point point = face->firstCovered; point != NoPoint; point = mNextCovered[point])
            mLoose.push_back(point);
        face->firstCovered = NoPoint;
        face->coveredCount = 0;
        if (face->Has(to)) {
            face->isRemoved = true;
            --mFaceCount;
            for (const Vertex corner : face->corners)
                std::erase(mFans[corner], number);
        } else {
            std::ranges::replace(face->corners, from, to);
            mFans[to].push_back(number);
        }
    }
    // A corner of two faces that go is loose once for each, and a point in two lists would join them into a ring.
    std::ranges::sort(mLoose);
    mLoose.erase(std::ranges::unique(mLoose).begin(), mLoose.end());
    // A face whose bounding sphere lies farther than the nearest face so far cannot be nearer.
    std::size_t likely = 0;
    for (const Point loose : mLoose) {
        const Vec3 point = PlaceOf(loose);
        float nearest = SquaredDistance(point, mPlanned[likely].second);
        for (std::size_t i = 0; i < mPlanned.size(); ++i) {
            const float beyond = std::max(0.f, glm::distance(point, mSpheres[i].first) - mSpheres[i].second);
            if (i == likely || beyond * beyond >= nearest)
                continue;
            if (const float distance = SquaredDistance(point, mPlanned[i].second, nearest); distance < nearest) {
                nearest = distance;
                likely = i;
            }
        }
        Cover(*mPlanned[likely].first, loose);
    }
}

} // namespace soma
