#pragma once

#include "engine/physics/Collider.h"

namespace soma {

/// The distances along a ray at which it enters and leaves a box. `enter` is negative when it starts inside.
struct Crossing {
    float enter, leave;
};
std::optional<Crossing> Cross(const Ray& ray, const Bounds& box);

/// Ray casts against all colliders. Nothing is simulated.
class Physics {
public:
    /// The nearest hit. Only meshes whose boxes lie on the way to it get a search tree.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask layers = AllLayers);
    /// One hit for each collider on the ray, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                          LayerMask layers = AllLayers);
    /// Those that are enabled on active objects.
    static const std::vector<Collider*>& Colliders();

    /// For the frame loop.
    static void ReportContacts();

private:
    friend class Collider;
    static void Track(Collider& collider);
};

} // namespace soma
