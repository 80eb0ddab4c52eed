#include "tools/scrambler/ScramblerClasses.h"

#include "tools/scrambler/ModelAssetEncry.h"

namespace soma {

void RegisterScramblerClasses() {
    RegisterClasses<ModelAssetEncry>();
}

} // namespace soma
