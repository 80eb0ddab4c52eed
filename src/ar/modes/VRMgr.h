#pragma once

#include "ar/modes/RunModes.h"
#include "engine/scene/Component.h"

namespace soma {

/// The 3D side of the run-mode switch: it holds the orbit camera still while a target is tracked.
class VRMgr : public Object, public IVRSetup {
public:
    VRMgr();

    void VRStart() override;
    void VRStop() override;
    void Quit() override {}

private:
    void TrackingChanged(bool tracked);
};

class VRHandRay : public Component {};

} // namespace soma
