#pragma once

#include <memory>

#include "media/notes/PencilDrawingCanvas.h"

namespace soma {

/// A texture canvas with a button for each of its tools.
class SketchPad : public Component {
protected:
    void Created() override;

private:
    void Save() const;

    std::unique_ptr<PencilDrawingCanvas> mCanvas;
};

} // namespace soma
