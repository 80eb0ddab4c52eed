/*
 * Builds the blood vessels of the eye as tube surfaces, one function per kind.
 */
#pragma once

#include "apps/samples/modelling/Surface.h"

namespace soma::samples::eye {

Surface RetinalArteries();
Surface RetinalVeins();
Surface AnteriorCiliaryArteries();
Surface PosteriorCiliaryArteries();
Surface VorticoseVeins();
Surface ScleralVenousSinus();

} // namespace soma::samples::eye
