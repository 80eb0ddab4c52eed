#pragma once

#include "engine/core/Math.h"

// The colour of each textured tissue, at the texture coordinates that its shape has.
namespace soma::samples::eye {

Color ScleraColor(Vec2 uv);
Color ChoroidColor(Vec2 uv);
Color CiliaryColor(Vec2 uv);
Color CiliaryCutColor(Vec2 uv);
Color IrisCutColor(Vec2 uv);
Color IrisColor(Vec2 uv);
Color FundusColor(Vec2 uv);
Color MuscleColor(Vec2 uv);
Color NerveColor(Vec2 uv);

} // namespace soma::samples::eye
