#include "resources/ResourcesClasses.h"

#include "engine/core/Class.h"
#include "resources/tables/ModelAssetsInfo.h"

namespace soma {

void RegisterResourcesClasses() {
    RegisterClasses<ModelAssetsInfo>();
}

} // namespace soma
