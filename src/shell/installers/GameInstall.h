#pragma once

#include "shell/installers/GameInstallBase.h"

namespace soma {

/// The installer of the general builds.
class GameInstall : public GameInstallBase {
public:
    bool audioAssetInstall = false;
    /// Stored, and has no effect.
    bool avideoAssetInstall = false;

    void Describe(Fields& fields) override;

protected:
    void Created() override;

    virtual void InstallAudio();
    virtual void InstallImageOperation();
    virtual void InstallVideoController();
};

} // namespace soma
