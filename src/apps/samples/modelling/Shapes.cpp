/*
 * Makes surfaces by giving grids a function from texture coordinates to points. Shell revolves a
 * wall profile about the z axis and leaves out a wedge, closing the opening with faces of their
 * own; Tube sweeps a circle along a path, and Ring turns an ellipse about an axis. Revolve is
 * shared by Shell and Ring.
 */
#include "apps/samples/modelling/Shapes.h"

#include "apps/samples/modelling/Curves.h"

namespace soma::samples {

// Azimuth 0 points along +y and 90 along -x; the profile's second coordinate becomes z.
Vec3 Revolve(Vec2 profile, float azimuth) {
    const Vec2 heading = Heading(azimuth);
    return {-profile.x * heading.y, profile.x * heading.x, profile.y};
}

Shell Shell::Make(Size cells, const Wall& wall, const Wedge& wedge) {
    const Vec2 size((wedge.toAzimuth - wedge.fromAzimuth) / 360, wedge.depth);
    // Rounded to whole cells, so that the cut faces meet the edges of the cells left out. With 40
    // cells around, a wedge of 85 degrees takes 9.44 cells, hence 9, and opens 81 degrees.
    const Vec2 opening = glm::round(size * Vec2(cells)) / Vec2(cells);
    const auto pointAt = [&](Vec2 uv, float inward) {
        const float azimuth = wedge.fromAzimuth + 360 * uv.x;
        const Section section = wall(uv.y, azimuth);
        return Revolve(glm::mix(section.outer, section.inner, inward), azimuth);
    };
    const auto remains = [&](Vec2 uv) { return uv.x > opening.x || uv.y > opening.y; };

    Shell shell;
    shell.outer.Add({cells, [&](Vec2 uv) { return pointAt(uv, 0); }, false, remains});
    shell.inner.Add({cells, [&](Vec2 uv) { return pointAt(uv, 1); }, true, remains});

    const auto addSide = [&](float turn, bool flipped) {
        // Across the strip uv.x goes through the wall from outer to inner, while uv.y keeps its
        // place along the profile.
        const auto point = [&](Vec2 uv) { return pointAt({turn, uv.y}, uv.x); };
        shell.cut.Add({{1, cells.y}, point, flipped, [&](Vec2 uv) { return uv.y < opening.y; }});
    };
    addSide(0, false);
    // Flipped, as the two sides of the opening face each other.
    addSide(opening.x, true);

    const auto addRim = [&](Surface& surface, float along, const std::function<bool(Vec2)>& keep) {
        Surface rim;
        rim.Add({{cells.x, 1}, [&](Vec2 uv) { return pointAt({uv.x, along}, uv.y); }, along < 1, keep});
        for (Vec2& uv : rim.uvs)
            uv.y = glm::clamp(along, 0.01f, 0.99f);
        surface.Add(rim);
    };
    addRim(shell.outer, 0, [&](Vec2 uv) { return remains({uv.x, 0}); });
    addRim(shell.outer, 1, [&](Vec2 uv) { return remains({uv.x, 1}); });
    // A wedge as deep as the whole profile has no end face to close.
    if (opening.y < 1)
        addRim(shell.cut, opening.y, [&](Vec2 uv) { return uv.x < opening.x; });
    return shell;
}

Surface Tube(std::span<const TubePoint> path, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    // Each frame is the one before it turned as little as possible, so the tube never twists.
    std::vector<Quat> frames;
    Quat frame;
    for (int i = 0; i <= last; ++i) {
        // Runs between both neighbours, or from the point itself at an end. They must not
        // coincide, as a zero length has no direction.
        const Vec3 tangent = path[std::min(i + 1, last)].position - path[std::max(i - 1, 0)].position;
        frame = RotationBetween(frame * axis::Forward, Normalized(tangent)) * frame;
        frames.push_back(frame);
    }
    const auto pointAt = [&](int i, float turn, float outward) {
        return path[i].position + frames[i] * Vec3(Heading(360 * turn) * path[i].radius * outward, 0);
    };

    Surface tube;
    // Rounding brings each grid row back to its exact path point, despite the division in uv.y.
    tube.Add({{sides, last}, [&](Vec2 uv) { return pointAt(std::lround(uv.y * last), uv.x, 1); }});
    tube.Add({{sides, 1}, [&](Vec2 uv) { return pointAt(0, uv.x, uv.y); }});
    // Runs from rim to centre, opposite to the first cap, so that both face outwards.
    tube.Add({{sides, 1}, [&](Vec2 uv) { return pointAt(last, uv.x, 1 - uv.y); }});
    return tube;
}

Surface Tube(std::span<const Vec3> path, float radius, int sides) {
    std::vector<TubePoint> points;
    for (const Vec3& position : path)
        points.push_back({position, radius});
    return Tube(points, sides);
}

Surface Ring(Vec3 centre, Vec3 axis, float radius, Vec2 section) {
    const Quat turn = LookRotation(axis);
    const auto point = [&](Vec2 uv) {
        // The section holds the ellipse's half axes: radius 5 with (1, 0.5) spans 4 to 6 outwards
        // and 0.5 to either side.
        return centre + turn * Revolve(Vec2(radius, 0) + section * Heading(360 * uv.y), 360 * uv.x);
    };
    Surface ring;
    ring.Add({{48, 20}, point});
    return ring;
}

} // namespace soma::samples
