/*
 * Keeps the one list of world drawables that registering, removing and listing share, as plain
 * pointers that own nothing.
 */
#include "engine/render/Drawables.h"

#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<IWorldDrawable> drawables;

} // namespace

void IWorldDrawable::Add(IWorldDrawable& drawable) {
    drawables.Add(&drawable);
}

void IWorldDrawable::Remove(IWorldDrawable& drawable) {
    drawables.Remove(&drawable);
}

const std::vector<IWorldDrawable*>& IWorldDrawable::All() {
    return drawables.Items();
}

} // namespace soma
