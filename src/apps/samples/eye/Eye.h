#pragma once

#include "tools/pipeline/ModelFraming.h"

namespace soma::samples::eye {

/// The cut-away eye, fitted to the view, with each part's origin in its middle. Making it takes a moment; a sample
/// copies it, and adds clips or drops nodes as it needs.
struct Eye {
    Model model;
    /// From the millimetres of Landmarks.h to the model's units.
    ModelFit fit;
    /// Looks into the opening.
    OpeningView view;

    static Eye Make();
};

} // namespace soma::samples::eye
