/*
 * Keeps the list of enabled MouseEvents, which lets MouseChannel try the listeners without a walk
 * through the scene.
 */
#include "engine/canvas/events/MouseEvents.h"

#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<MouseEvents> running;

} // namespace

const std::vector<MouseEvents*>& MouseEvents::Running() {
    return running.Items();
}

void MouseEvents::Enabled() {
    running.Add(this);
}

void MouseEvents::Disabled() {
    running.Remove(this);
}

} // namespace soma
