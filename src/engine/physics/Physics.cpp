/*
 * Answers ray casts against the running colliders and reports when triggers begin to overlap
 * others. Colliders enter and leave the lists through Track, which also raises the count that
 * makes the kept bounds stale. A cast first sorts the colliders by where the ray enters their
 * boxes, and only then asks the shapes themselves. Contacts are compared with those of the call
 * before, so ReportContacts depends on being called regularly.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace soma {
namespace {

using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

OrderedSet<Collider> colliders;
OrderedSet<Collider> triggers;
std::vector<Contact> contacts;

struct Candidate {
    float enter;
    Collider* collider;
};

/// The colliders with their layers and, where they are counted, their world bounds, as they stood at these counts.
/// The colliders, their objects and their meshes lie all over the memory: for a model of two thousand parts, walking
/// them took longer than the ray tests of a pick.
struct KeptBounds {
    struct Entry {
        Collider* collider;
        int layer;
        bool isCounted;
        /// Only where `isCounted`.
        Bounds bounds;
    };

    // Without a value at first, which equals no set of counts, so the first ray fills the entries.
    std::optional<std::array<std::uint64_t, 4>> counts;
    std::vector<Entry> entries;
};

KeptBounds kept;

const std::vector<KeptBounds::Entry>& Recall() {
    const std::array<std::uint64_t, 4> counts{SceneObject::PlacementChanges(), Mesh::Changes(), Renderer::AllChanges(),
                                              Collider::ShapeChanges()};
    // Any difference rebuilds the whole list; the new counts are stored in the same step.
    if (std::exchange(kept.counts, counts) == counts)
        return kept.entries;
    kept.entries.clear();
    for (Collider* collider : colliders.Items()) {
        const bool isCounted = collider->HasCountedBounds();
        kept.entries.push_back(
            {collider, collider->Owner().Layer(), isCounted, isCounted ? collider->WorldBounds() : Bounds{}});
    }
    return kept.entries;
}

/// The colliders whose boxes the ray crosses, in the order it reaches them.
std::vector<Candidate> CandidatesOn(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<Candidate> candidates;
    for (const auto& [collider, layer, isCounted, bounds] : Recall()) {
        if (!IsLayerIn(layer, layers))
            continue;
        // Uncounted bounds may have changed without any count growing, so they are worked out for
        // every ray.
        const Bounds box = isCounted ? bounds : collider->WorldBounds();
        if (const auto crossing = Cross(ray, box); crossing && crossing->enter <= maxDistance)
            candidates.push_back({crossing->enter, collider});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::enter);
    return candidates;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    // Boxes that merely touch overlap: for 0 to 1 and 1 to 2, the larger minimum and the smaller
    // maximum are both 1.
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

// The trigger comes first in a pair, and of two triggers the one that std::less orders first.
// While the flags stay the same, a pair thus compares equal from call to call, as ReportContacts
// needs.
std::vector<Contact> FindContacts() {
    std::vector<Contact> found;
    for (Collider* trigger : triggers.Items())
        for (Collider* other : colliders.Items()) {
            // Two triggers meet twice in this walk; the pair counts once.
            const bool isNewPair = other->IsTrigger() ? std::less()(trigger, other) : true;
            if (isNewPair && &other->Owner() != &trigger->Owner() &&
                Overlap(trigger->WorldBounds(), other->WorldBounds()))
                found.emplace_back(trigger, other);
        }
    return found;
}

} // namespace

// Narrows the ray's whole line by one pair of faces after another. For a box from -1 to 1 on each
// axis, a ray from (-3, 0, 0) along x enters at 2 and leaves at 4; from the origin it enters at -1
// and leaves at 1.
std::optional<Crossing> Cross(const Ray& ray, const Bounds& box) {
    if (box.IsEmpty())
        return std::nullopt;
    Crossing crossing{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it only has to start between them.
        // Dividing would give NaN for an origin exactly on a face.
        if (ray.direction[i] == 0) {
            if (ray.origin[i] < box.min[i] || ray.origin[i] > box.max[i])
                return std::nullopt;
            continue;
        }
        const float a = (box.min[i] - ray.origin[i]) / ray.direction[i];
        const float b = (box.max[i] - ray.origin[i]) / ray.direction[i];
        // For a ray that runs backwards along the axis, a is the far face; hence the minimum and
        // maximum of the two.
        crossing = {std::max(crossing.enter, std::min(a, b)), std::min(crossing.leave, std::max(a, b))};
    }
    return crossing.enter <= crossing.leave && crossing.leave >= 0 ? std::optional(crossing) : std::nullopt;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const auto& [enter, collider] : CandidatesOn(ray, maxDistance, layers)) {
        // No surface is hit before its box is entered, and the candidates are sorted by entry.
        // After a hit at 4, a box entered at 3 is still tried, but one entered at 5 ends the
        // search.
        if (enter > maxDistance)
            break;
        if (auto hit = collider->Raycast(ray, maxDistance)) {
            maxDistance = hit->distance;
            nearest = std::move(hit);
        }
    }
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Candidate& candidate : CandidatesOn(ray, maxDistance, layers))
        if (auto hit = candidate.collider->Raycast(ray, maxDistance))
            hits.push_back(std::move(*hit));
    // The order of the boxes is not that of the surfaces: a ray may enter a large box first and
    // hit its shape last.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

const std::vector<Collider*>& Physics::Colliders() {
    return colliders.Items();
}

void Physics::ReportContacts() {
    const auto before = std::exchange(contacts, FindContacts());
    for (const Contact& contact : contacts) {
        Collider* first = contact.first;
        Collider* second = contact.second;
        // Only pairs that the call before did not find are announced; a pair that parts and meets
        // again is announced anew.
        if (first && second && std::ranges::find(before, contact) == before.end()) {
            Guarded([&] { first->OnTriggerEnter(*second); });
            Guarded([&] { second->OnTriggerEnter(*first); });
        }
    }
}

void Physics::Track(Collider& collider) {
    // The kept entries hold plain pointers, so a collider that leaves must make the next ray
    // rebuild them.
    Collider::ShapeChanged();
    collider.IsRunning() ? colliders.Add(&collider) : colliders.Remove(&collider);
    collider.IsRunning() && collider.IsTrigger() ? triggers.Add(&collider) : triggers.Remove(&collider);
}

} // namespace soma
