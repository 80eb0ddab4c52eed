/*
 * Casts rays against boxes and spheres, and tells the physics lists when a collider comes, goes or
 * changes its trigger flag. The shared Raycast takes the ray into the object's space, lets the
 * shape's Intersect find the hit there and brings the normal back; the distance holds in both
 * spaces. Shapes may therefore return normals of any length and either sign.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace soma {
namespace {

/// The nearer of a ray's two crossings of a closed surface that lies ahead and within reach.
std::optional<float> FirstAhead(Crossing crossing, float maxDistance) {
    // A ray that starts inside hits the far side: crossings at -1 and 3 give 3, or nothing if the
    // reach is 2.
    const float distance = crossing.enter >= 0 ? crossing.enter : crossing.leave;
    return distance >= 0 && distance <= maxDistance ? std::optional(distance) : std::nullopt;
}

} // namespace

void Collider::SetTrigger(bool trigger) {
    // Set before the call, since Track reads the flag to place the collider among the triggers.
    mTrigger = trigger;
    Physics::Track(*this);
}

namespace {

std::uint64_t shapeChanges = 0;

} // namespace

std::uint64_t Collider::ShapeChanges() {
    return shapeChanges;
}

void Collider::ShapeChanged() {
    ++shapeChanges;
}

Bounds Collider::WorldBounds() const {
    return Owner().IsCollapsed() ? Bounds{} : LocalBounds().Transformed(Owner().WorldMatrix());
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (Owner().IsCollapsed())
        return std::nullopt;
    const glm::dmat4 toLocal = glm::inverse(glm::dmat4(Owner().WorldMatrix()));
    const Ray localRay{Vec3(toLocal * glm::dvec4(ray.origin, 1)), Vec3(toLocal * glm::dvec4(ray.direction, 0))};
    const auto hit = Intersect(localRay, maxDistance);
    if (!hit)
        return std::nullopt;
    // The transposed inverse keeps the normal upright on the surface when the object is scaled
    // unevenly.
    const Vec3 normal(glm::normalize(glm::transpose(glm::dmat3(toLocal)) * glm::dvec3(hit->normal)));
    return RayHit{this, Owner(), ray.At(hit->distance), glm::dot(normal, ray.direction) > 0 ? -normal : normal,
                  hit->distance};
}

void Collider::Describe(Fields& fields) {
    fields.Add("trigger", mTrigger);
}

void Collider::Enabled() {
    Physics::Track(*this);
}

void Collider::Disabled() {
    Physics::Track(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("size", size);
}

std::optional<Collider::LocalHit> BoxCollider::Intersect(const Ray& localRay, float maxDistance) {
    const auto crossing = Cross(localRay, LocalBounds());
    const auto distance = crossing ? FirstAhead(*crossing, maxDistance) : std::nullopt;
    if (!distance)
        return std::nullopt;
    const Vec3 toFaces = glm::abs(glm::abs(localRay.At(*distance) - center) - size / 2.f);
    Vec3 normal;
    // The hit lies on the face whose plane is nearest. For size 1 around the origin, a hit at
    // (0.5, 0.2, 0.1) is 0, 0.3 and 0.4 away, so x wins.
    normal[toFaces.x < std::min(toFaces.y, toFaces.z) ? 0 : toFaces.y < toFaces.z ? 1 : 2] = 1;
    return LocalHit{*distance, normal};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("radius", radius);
}

std::optional<Collider::LocalHit> SphereCollider::Intersect(const Ray& localRay, float maxDistance) {
    const float speedSquared = glm::dot(localRay.direction, localRay.direction);
    // Dividing by the squared length allows for a scaled ray. At scale 2, a sphere of radius 0.5
    // whose center is 5 ahead has a local offset of 2.5 and a direction of length 0.5: closest is
    // 1.25 / 0.25 = 5, the half chord 1, the hit at 4.
    const float closest = glm::dot(center - localRay.origin, localRay.direction) / speedSquared;
    const Vec3 miss = localRay.At(closest) - center;
    const float halfChordSquared = (radius * radius - glm::dot(miss, miss)) / speedSquared;
    // Written as a negation so that NaN counts as a miss too.
    if (!(halfChordSquared >= 0))
        return std::nullopt;
    const float halfChord = std::sqrt(halfChordSquared);
    const auto distance = FirstAhead({closest - halfChord, closest + halfChord}, maxDistance);
    return distance ? std::optional(LocalHit{*distance, localRay.At(*distance) - center}) : std::nullopt;
}

} // namespace soma
