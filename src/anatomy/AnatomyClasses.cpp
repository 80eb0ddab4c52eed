#include "anatomy/AnatomyClasses.h"

#include "anatomy/operations/PartViews.h"

namespace soma {

void RegisterAnatomyClasses() {
    using namespace anatomy;
    RegisterClasses<AnatomyModelLight>();
}

} // namespace soma
