/*
 * Keeps the enabled components that AnimateAll steps; overrides of Enabled and Disabled must call
 * these versions to join and leave.
 */
#include "engine/animation/Animated.h"

#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<Animated> running;

} // namespace

void Animated::AnimateAll() {
    for (Animated* component : running.Items())
        component->Animate();
}

void Animated::Enabled() {
    running.Add(this);
}

void Animated::Disabled() {
    running.Remove(this);
}

} // namespace soma
