#pragma once

#include <vector>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"

namespace soma {

/// A button that gives all its images the highlighted colour while the pointer is over it.
class UIButton : public Button {
public:
    std::vector<Handle<Image>> ChildSprites;

    void Receive(EventKind kind, const PointerEvent& event) override;

protected:
    void Created() override;
};

} // namespace soma
