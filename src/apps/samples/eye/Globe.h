#pragma once

#include "apps/samples/modelling/Shapes.h"

// The shapes of the eyeball.
namespace soma::samples::eye {

Shell Sclera();
Shell Cornea();
Shell Choroid();
Shell CiliaryBody();
/// Its outer face is the front.
Shell Iris();
Shell Retina();
Surface Macula();
Surface OpticDisc();
Surface Lens();
Surface Zonules();
/// The lower half.
Shell VitreousBody();

} // namespace soma::samples::eye
