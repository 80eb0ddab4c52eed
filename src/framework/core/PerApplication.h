#pragma once

#include <utility>

#include "engine/scene/World.h"

namespace soma {

/// A static variable that is made on first use and released when the application ends, so that what it holds never
/// outlives the scene or the drawing context. While it is being released it already reads as new and empty.
template <class T>
class PerApplication {
public:
    T& operator*() {
        if (!mState) {
            mState = new T();
            World::AtShutdown([this] { delete std::exchange(mState, nullptr); });
        }
        return *mState;
    }
    T* operator->() { return &**this; }

private:
    // Not a smart pointer: nothing may run at exit, when the engine's own statics can be gone.
    T* mState = nullptr;
};

} // namespace soma
