#pragma once

#include <string>

#include "anatomy/showers/ModelShowerBase.h"

namespace soma::anatomy {

/// The model on top of the stack, or null.
ModelShowerBase* ShownModel();
/// The object of that part of it, or null.
SceneObject* FindShownPart(const std::string& id);

} // namespace soma::anatomy
