#pragma once

#include "engine/scene/Component.h"

namespace soma {

/// `soma dev binding`: shows `MVVMTestWindow`. The keys 1 to 3 change the style that it is bound to.
class MVVMTestRoot : public Component {
private:
    void Created() override;
    void Update() override;
};

} // namespace soma
