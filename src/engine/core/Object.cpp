/*
 * Creates an object's shared life flag on first request, and clears it when the object ends.
 */
#include "engine/core/Object.h"

namespace soma {

Object::~Object() {
    if (mLife.mAlive)
        *mLife.mAlive = false;
}

const Life& Object::GetLife() const {
    if (!mLife.mAlive)
        mLife.mAlive = std::make_shared<bool>(true);
    return mLife;
}

void Object::EndLife() {
    *GetLife().mAlive = false;
}

} // namespace soma
