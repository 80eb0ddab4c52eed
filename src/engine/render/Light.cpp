/*
 * Keeps the lights that are running and picks the strongest of them.
 */
#include "engine/render/Light.h"

#include "engine/core/Fields.h"
#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<Light> running;

} // namespace

std::vector<Light*> Light::Strongest() {
    std::vector<Light*> lights = running.Items();
    // Stable, so that lights of equal intensity stay in the set's order and the same ones survive
    // the cut.
    std::ranges::stable_sort(lights, std::greater(), &Light::intensity);
    lights.resize(std::min(lights.size(), MostAtOnce));
    return lights;
}

void Light::Describe(Fields& fields) {
    fields.Add("color", tint);
    fields.Add("intensity", intensity);
}

void Light::Enabled() {
    running.Add(this);
}

void Light::Disabled() {
    running.Remove(this);
}

} // namespace soma
