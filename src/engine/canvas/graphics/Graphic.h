#pragma once

#include "engine/canvas/RectTransform.h"

namespace soma {

class Painter;

/// Something drawn in its object's rectangle on a canvas. Set its fields freely: each frame finds out by itself whether
/// the picture has changed.
class Graphic : public Component {
public:
    Color color;
    /// Multiplies `color`. It belongs to the control that shows hover and press with it, and is not stored.
    Color tint;
    bool takesPointer = true;

    RectTransform& Transform() const { return RectTransform::Of(Owner()); }

    /// What the content would like, in canvas units. Right at once, also on an inactive object.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeightAt(float /*width*/) const { return 0; }
    /// At the width that the rectangle has now.
    float PreferredHeight() const;

    /// `rect` is the object's rectangle in its own space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    void Describe(Fields& fields) override;
};

} // namespace soma
