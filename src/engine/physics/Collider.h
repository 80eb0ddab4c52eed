#pragma once

#include <optional>

#include "engine/core/Action.h"
#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

namespace soma {

class Collider;

struct RayHit {
    Handle<Collider> collider;
    Handle<SceneObject> object;
    Vec3 point;
    /// Of length 1, on the side that the ray came from.
    Vec3 normal;
    float distance = 0;
};

/// A shape that rays can hit. It follows its object; disabled, inactive or at scale zero it is not there.
class Collider : public Component {
public:
    /// The direction of a ray in the object's space is not of length 1, so that distances stay those of the world.
    struct LocalHit {
        float distance;
        Vec3 normal;
    };

    /// Raised when the box of another collider comes to overlap this one's, if either is a trigger.
    Action<Collider&> OnTriggerEnter;

    bool IsTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);

    /// Along the world's axes. Empty for a collapsed object.
    Bounds WorldBounds() const;
    /// Whether the world bounds change only with what the engine counts: poses, layers, mesh data, renderers, and
    /// `ShapeChanges`. Then the bounds can be kept from one ray to the next.
    virtual bool HasCountedBounds() const { return false; }
    /// Grows when a collider comes or goes, or a mesh collider is given another mesh.
    static std::uint64_t ShapeChanges();
    static void ShapeChanged();
    /// Surfaces count from both sides.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

    void Describe(Fields& fields) override;

protected:
    virtual Bounds LocalBounds() const = 0;
    virtual std::optional<LocalHit> Intersect(const Ray& localRay, float maxDistance) = 0;
    void Enabled() override;
    void Disabled() override;

private:
    bool mTrigger = false;
};

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

    void Describe(Fields& fields) override;

protected:
    Bounds LocalBounds() const override { return {center - size / 2.f, center + size / 2.f}; }
    std::optional<LocalHit> Intersect(const Ray& localRay, float maxDistance) override;
};

class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    void Describe(Fields& fields) override;

protected:
    Bounds LocalBounds() const override { return {center - radius, center + radius}; }
    std::optional<LocalHit> Intersect(const Ray& localRay, float maxDistance) override;
};

} // namespace soma
