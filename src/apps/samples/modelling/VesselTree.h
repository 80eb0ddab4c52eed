#pragma once

#include "apps/samples/modelling/Curves.h"
#include "apps/samples/modelling/Shapes.h"

namespace soma::samples {

/// Vessels that branch over a sphere about the origin. Every point given is first moved onto that sphere.
class VesselTree {
public:
    explicit VesselTree(float sphereRadius) : mSphereRadius(sphereRadius) {}

    void AddTrunk(const Spline<Vec3>& course);
    /// Grows a branch to the point, unless a vessel already passes within `spacing` of it. It heads straight there,
    /// and not through a place that is `forbidden`. Needs a trunk.
    void Supply(Vec3 point, float spacing, const std::function<bool(Vec3)>& forbidden = {});

    /// A vessel is the thicker the more length of vessel it feeds. It is cut off wherever `remains` is false.
    Surface Tubes(float tipRadius, const std::function<bool(Vec3)>& remains) const;

private:
    struct Node {
        Vec3 position;
        Vec3 heading;
        float fromRoot = 0;
        int parent = -1; ///< Always an earlier node.
    };

    void AddCourse(const Spline<Vec3>& course, int parent);
    Vec3 OnSphere(Vec3 point) const { return Normalized(point) * mSphereRadius; }

    float mSphereRadius;
    std::vector<Node> mNodes;
};

} // namespace soma::samples
