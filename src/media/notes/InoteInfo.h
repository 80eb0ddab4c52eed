#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/core/IDisposable.h"

namespace soma {

/// One text note on the screen.
class InoteInfo : public virtual IDisposable {
public:
    std::string ID;
    std::string Content;
    Vec3 Position;
};

} // namespace soma
