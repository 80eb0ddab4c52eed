#pragma once

namespace soma {

/// The classes that lay out and draw a canvas.
void RegisterCanvasClasses();

} // namespace soma
