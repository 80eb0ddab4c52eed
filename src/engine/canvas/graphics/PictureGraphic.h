#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace soma {

/// A graphic whose content has a size and proportions of its own.
class PictureGraphic : public Graphic {
public:
    /// Shows the content as large as fits, centred.
    bool keepAspect = false;
    /// Of the corners; any large value gives a pill or a circle.
    float radius = 0;

    /// Zero without content.
    virtual Vec2 NativeSize() const = 0;
    /// Gives the rectangle the native size, if there is one.
    void SetNativeSize();

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeightAt(float width) const override;
    void Describe(Fields& fields) override;

protected:
    /// The part of the rectangle that the content covers.
    Rect ContentRect(const Rect& rect) const;
};

} // namespace soma
