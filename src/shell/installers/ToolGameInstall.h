#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// What the installers of the two authoring builds share: the Ctrl-click caster.
class ToolGameInstall : public AnatomyGameInstall {
protected:
    void RegistRayCast() override;
};

} // namespace soma
