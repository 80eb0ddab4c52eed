#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// What the installers of the two authoring builds share: the Ctrl-click caster and the packaging service.
class ToolGameInstall : public AnatomyGameInstall {
protected:
    void Created() override;
    void RegistRayCast() override;
};

} // namespace soma
