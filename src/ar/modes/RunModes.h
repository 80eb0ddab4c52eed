#pragma once

#include <string>

#include "ar/ARCardInfo.h"

namespace soma {

/// VR is the ordinary 3D view. The last one holds after a quit.
enum class RUNMODEL { VR, AR, Null };

/// The run-mode switch, as the locator holds it.
class IVRARSetup {
public:
    virtual ~IVRARSetup() = default;

    /// Asking for the current mode does nothing.
    virtual void SetVRAR(RUNMODEL run) = 0;
    virtual RUNMODEL GetState() const = 0;
    virtual void Quit() = 0;
};

class IVRSetup {
public:
    virtual ~IVRSetup() = default;

    virtual void VRStart() = 0;
    virtual void VRStop() = 0;
    virtual void Quit() = 0;
};

class IARSetup {
public:
    virtual ~IARSetup() = default;

    /// Takes the scene's camera.
    virtual void ARinit() = 0;
    /// Makes the card's target, and gives the card the pose that is stored in `modelPath`.
    virtual void InitImageTargets(const std::string& modelPath, ARCardInfo& aRCardInfo) = 0;
    virtual void ARStart() = 0;
    virtual void SetARCameraBackGround(bool open) = 0;
    virtual void SetARTracker(bool tracker) = 0;
    /// Changes to the other camera, whatever the index.
    virtual void SetARCamera(int index) = 0;
    virtual void ARStop() = 0;
    virtual void Quit() = 0;
};

} // namespace soma
