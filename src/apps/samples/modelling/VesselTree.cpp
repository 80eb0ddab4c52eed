#include "apps/samples/modelling/VesselTree.h"

#include "apps/samples/modelling/Noise.h"

namespace soma::samples {

namespace {

constexpr float StepLength = 0.3f, UnbranchedLength = 1.8f;
/// Where a new branch is tested, as shares of its way.
constexpr float Probes[] = {0.2f, 0.4f, 0.6f, 0.8f};

/// The same for neighbouring points, so that a branch stays joined to its parent.
Vec3 Meander(Vec3 point) {
    const Vec3 at = point * 0.55f;
    return 0.26f * Vec3(Noise(at), Noise(at + 17.f), Noise(at + 41.f));
}

} // namespace

void VesselTree::AddTrunk(const Spline<Vec3>& course) {
    AddCourse(course, -1);
}

void VesselTree::AddCourse(const Spline<Vec3>& course, int parent) {
    float length = 0;
    for (std::size_t i = 1; i < course.values.size(); ++i)
        length += glm::distance(course.values[i - 1], course.values[i]);
    const auto points = course.Sampled(std::max(2, static_cast<int>(length / StepLength)));

    for (std::size_t i = parent < 0 ? 0 : 1; i < points.size(); ++i) {
        Node node{.position = OnSphere(points[i]), .parent = parent};
        if (parent >= 0) {
            const Vec3 step = node.position - mNodes[parent].position;
            node.heading = Normalized(step);
            node.fromRoot = mNodes[parent].fromRoot + glm::length(step);
        }
        parent = static_cast<int>(mNodes.size());
        mNodes.push_back(node);
    }
}

void VesselTree::Supply(Vec3 point, float spacing, const std::function<bool(Vec3)>& forbidden) {
    point = OnSphere(point);
    const auto distanceTo = [&](const Node& node) { return glm::distance(node.position, point); };
    if (std::ranges::any_of(mNodes, [&](const Node& node) { return distanceTo(node) < spacing; }))
        return;

    const auto isBlocked = [&](const Node& node) {
        const auto isForbiddenAt = [&](float share) { return forbidden(glm::mix(node.position, point, share)); };
        return node.fromRoot < UnbranchedLength || (forbidden && std::ranges::any_of(Probes, isForbiddenAt));
    };
    // Counting the way from the root as well makes branches leave upstream, at a sharp angle, as real ones do.
    const auto cost = [&](const Node& node) {
        return distanceTo(node) + 0.45f * node.fromRoot + (isBlocked(node) ? 1e3f : 0);
    };
    const auto fork = std::ranges::min_element(mNodes, {}, cost);
    const Vec3 bend = glm::mix(fork->position, point, 0.45f) + fork->heading * (0.08f * distanceTo(*fork));
    AddCourse({{fork->position, bend, point}}, static_cast<int>(fork - mNodes.begin()));
}

Surface VesselTree::Tubes(float tipRadius, const std::function<bool(Vec3)>& remains) const {
    const int count = static_cast<int>(mNodes.size());
    std::vector<float> fedLength(count, 1);
    for (int i = count - 1; i >= 0; --i)
        if (mNodes[i].parent >= 0)
            fedLength[mNodes[i].parent] += fedLength[i];

    Surface tubes;
    std::vector<TubePoint> run;
    const auto endRun = [&] {
        if (run.size() > 1)
            tubes.Add(Tube(run, run.front().radius > 2.5f * tipRadius ? 8 : 5));
        run.clear();
    };
    const auto extendRun = [&](int node, float radius) {
        const Vec3 position = OnSphere(mNodes[node].position + Meander(mNodes[node].position));
        if (remains(position))
            run.push_back({position, radius});
        else
            endRun();
    };
    for (int i = 0; i < count; ++i) {
        const float radius = tipRadius * std::pow(fedLength[i], 0.3f);
        const int parent = mNodes[i].parent;
        if (parent != i - 1) {
            endRun();
            if (parent >= 0)
                extendRun(parent, radius);
        }
        extendRun(i, radius);
    }
    endRun();
    return tubes;
}

} // namespace soma::samples
