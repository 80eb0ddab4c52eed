#pragma once

#include "framework/core/IDisposable.h"

namespace soma {

class ISingleton : public virtual IDisposable {
public:
    /// Runs once, after the instance has been built.
    virtual void OnCreate() = 0;
};

} // namespace soma
