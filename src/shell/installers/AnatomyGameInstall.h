#pragma once

#include "display/raycast/RayCast.h"
#include "shell/installers/GameInstallBase.h"

namespace soma {

/// The installer of the anatomy and tool builds.
class AnatomyGameInstall : public GameInstallBase {
protected:
    void Created() override;
    void Update() override;
    void InstallResLoad() override;

    virtual void RegistRayCast();

private:
    Handle<RayCast> mRayCast;
};

} // namespace soma
