#pragma once

#include <span>

#include "apps/samples/modelling/Surface.h"

namespace soma::samples {

/// Turns a (radius, z) pair about the z axis. Azimuth 0 is +y and 90 is -x.
Vec3 Revolve(Vec2 profile, float azimuth);

/// A wall's two faces at one place, each as (radius, z).
struct Section {
    Vec2 outer, inner;
};

/// A wedge taken out of a shell, from the front up to `depth` of the way along its wall.
struct Wedge {
    float fromAzimuth = 0, toAzimuth = 0;
    float depth = 1;
};

/// A closed wall about the z axis. Its faces have the texture coordinates (turn from the wedge's start, `along`).
struct Shell {
    /// The outer face takes in the rims at both ends.
    Surface outer, inner;
    /// What the wedge lays open. Its two sides have the texture coordinates (depth into the wall, `along`).
    Surface cut;

    /// `along` runs from 0 at the front to 1. The wedge is rounded to whole cells.
    using Wall = std::function<Section(float along, float azimuth)>;
    static Shell Make(Size cells, const Wall& wall, const Wedge& wedge);
};

struct TubePoint {
    Vec3 position;
    float radius = 0;
};

/// A round tube with flat ends, along two or more points. The texture coordinates are (around, along).
Surface Tube(std::span<const TubePoint> path, int sides);
Surface Tube(std::span<const Vec3> path, float radius, int sides);

/// A ring whose section is an ellipse with the half axes `section`: across the ring, and along `axis`.
Surface Ring(Vec3 centre, Vec3 axis, float radius, Vec2 section);

} // namespace soma::samples
